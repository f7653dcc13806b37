#include "core/design/DesignRanking.h"

namespace helmaro {

namespace {

// A value as the list shows it; rounding keeps the order, so bounds stay bounds.
Interval listed(Interval value, std::string (*text)(Extended))
{
    const auto shown = [&](Extended v) { return parseNumberText(text(v)).value_or(v); };
    return {shown(value.low), shown(value.high)};
}

} // namespace

std::array<Interval, 3> rankSequence(DesignOrder order, const RankValues& exact)
{
    // Ranked by what the list shows: springs that show the same value are tied, and the next
    // value decides.
    RankValues v = exact;
    v.loadError = listed(exact.loadError, loadErrorText);
    v.mass = listed(exact.mass, massText);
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
