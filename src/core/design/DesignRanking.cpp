#include "core/design/DesignRanking.h"

namespace helmaro {

std::array<Interval, 3> rankSequence(DesignOrder order, const RankValues& v)
{
    switch (order) {
    case DesignOrder::StressRatio:
        return {v.ratio, v.mass, Interval::exactly(0)};
    case DesignOrder::LoadError:
        return {v.loadError, v.ratio, v.mass};
    case DesignOrder::Mass:
        return {v.mass, v.ratio, Interval::exactly(0)};
    case DesignOrder::Size:
        break;
    }
    return {v.outer, v.length, v.ratio};
}

} // namespace helmaro
