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

Interval rankKey(DesignOrder order, const RankValues& exact, std::size_t index)
{
    // Ranked by what the list shows: springs that show the same value are tied, and the next
    // value decides.
    enum Key
    {
        Ratio,
        LoadError,
        Mass,
        Outer,
        Length,
        None,
    };
    static constexpr Key kKeys[][3] = {
        {Ratio, Mass, None},      // StressRatio
        {LoadError, Ratio, Mass}, // LoadError
        {Mass, Ratio, None},      // Mass
        {Outer, Length, Ratio},   // Size
    };
    switch (kKeys[static_cast<std::size_t>(order)][index]) {
    case Ratio:
        return exact.ratio;
    case LoadError:
        return listed(exact.loadError, loadErrorText);
    case Mass:
        return listed(exact.mass, massText);
    case Outer:
        return exact.outer;
    case Length:
        return exact.length;
    case None:
        break;
    }
    return Interval::exactly(0);
}

std::array<Interval, 3> rankSequence(DesignOrder order, const RankValues& exact)
{
    return {rankKey(order, exact, 0), rankKey(order, exact, 1), rankKey(order, exact, 2)};
}

} // namespace helmaro
