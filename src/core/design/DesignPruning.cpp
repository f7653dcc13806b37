#include "core/design/DesignPruning.h"

#include "core/calc/SpringFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace helmaro {

namespace {

// The relative margin of every estimate (see DesignPruning.h).
constexpr Extended kMargin = 1e-6L;
// Half the last shown digit of a length or a load, which the tolerance is judged on.
constexpr Extended kHalfDigit = 5e-5L;
// The largest value a result field can show: Round(v × 10000) must fit 32 bits.
constexpr Extended kLargestShown = 2147483647.0L / 10000;
// Beyond this many quarter turns (a million turns) no spring is made.
constexpr Extended kMostQuarters = 4e6L;

// Whole quarters below and above a count of quarters. The bounds carry a quarter of slack, so
// the double's rounding, far faster than the extended format's, costs nothing.
long quartersBelow(Extended quarters)
{
    return saturatedSteps(std::floor(static_cast<double>(quarters)));
}
long quartersAbove(Extended quarters)
{
    return saturatedSteps(std::ceil(static_cast<double>(quarters)));
}

// The quarter range [lowest, highest] of Na, a quarter more on either side; none beyond a
// million turns.
Expected<QuarterRange, Rejection> quartersBetween(Extended lowest, Extended highest)
{
    if (lowest * 4 >= kMostQuarters) {
        return Unexpected(Rejection{Rejection::Kind::TooManyCoils, {}});
    }
    if (!(lowest <= highest)) {
        return Unexpected(Rejection{Rejection::Kind::LoadsOutOfReach, {}});
    }
    const Extended top = std::min(highest * 4, kMostQuarters);
    return QuarterRange{std::max(1L, quartersBelow(lowest * 4) - 1), quartersAbove(top) + 1,
                        quartersAbove(lowest * 4), quartersBelow(top)};
}

// Where a shown value can lie, given an estimate of the value behind it.
Interval shownAround(Extended estimate)
{
    const Extended spread = std::fabs(estimate) * kMargin + kHalfDigit;
    return {estimate - spread, estimate + spread};
}

Within loadWithin(Interval shown, Extended wanted, Extended tolerance)
{
    const Extended bound = tolerance * std::fabs(wanted) + 1e-12L;
    if (shown.low > wanted + bound || shown.high < wanted - bound) {
        return Within::SurelyNot;
    }
    if (shown.low >= wanted - bound && shown.high <= wanted + bound) {
        return Within::Surely;
    }
    return Within::Either;
}

// Where |shown − wanted| / wanted in per cent can lie.
Interval errorBetween(Interval shown, Extended wanted)
{
    const Extended nearest =
        shown.low > wanted ? shown.low - wanted : (shown.high < wanted ? wanted - shown.high : 0);
    const Extended farthest = std::max(std::fabs(shown.low - wanted), std::fabs(shown.high - wanted));
    return {nearest / wanted * 100, farthest / wanted * 100};
}

// The verdict of the rules on values known within kMargin: the first rule broken at both ends,
// or whether every rule surely passes.
template <class Check>
struct RulesVerdict
{
    std::optional<Check> broken;
    bool allPass = false;
};

// The computed values that the margin applies to.
std::array<Extended*, 12> computedOf(CompressionValues& v)
{
    return {&v.Dm, &v.D1, &v.Ta, &v.c, &v.k, &v.P1, &v.x2, &v.T, &v.TRatio, &v.a, &v.p, &v.pDm};
}
std::array<Extended*, 10> computedOf(TensionValues& v)
{
    return {&v.Dm, &v.Ta, &v.c, &v.x0, &v.k, &v.P0, &v.P1, &v.P2, &v.T, &v.TRatio};
}

template <class Values, class Check, class Field, std::size_t N>
RulesVerdict<Check> judgeRules(Values values, const std::array<DesignRule<Values, Check, Field>, N>& rules)
{
    const auto scale = [&](Extended factor) {
        for (Extended* computed : computedOf(values)) {
            *computed *= factor;
        }
    };
    std::array<bool, N> brokenLow{};
    scale(1 - kMargin);
    for (std::size_t i = 0; i < N; ++i) {
        brokenLow[i] = rules[i].broken(values);
    }
    scale((1 + kMargin) / (1 - kMargin));
    RulesVerdict<Check> verdict{std::nullopt, true};
    for (std::size_t i = 0; i < N; ++i) {
        const bool brokenHigh = rules[i].broken(values);
        if (brokenLow[i] && brokenHigh) {
            return {rules[i].check, false};
        }
        // A rule's broken set is a half-line or two in its one computed value: passing at both
        // ends means passing everywhere between.
        verdict.allPass = verdict.allPass && !brokenLow[i] && !brokenHigh;
    }
    return verdict;
}

// Whether a value is surely too large to show (the recomputation stops), or may be.
struct ShownSize
{
    bool tooLarge = false;
    bool mayBe = false;
};
ShownSize shownSize(std::initializer_list<Extended> values)
{
    ShownSize size;
    for (const Extended shown : values) {
        const Extended magnitude = std::fabs(shown);
        size.tooLarge = size.tooLarge || !(magnitude * (1 - kMargin) < kLargestShown);
        size.mayBe = size.mayBe || !(magnitude * (1 + kMargin) < kLargestShown);
    }
    return size;
}

// Both loads within the tolerance: surely, surely not, or either.
Within bothWithin(Within a, Within b)
{
    return a == Within::SurelyNot || b == Within::SurelyNot ? Within::SurelyNot
           : a == Within::Surely && b == Within::Surely     ? Within::Surely
                                                            : Within::Either;
}

// Whether a rule is broken whatever the value of `member`, known within kMargin of `value`.
bool surelyBreaks(CompressionCheck check, Extended CompressionValues::*member, Extended value)
{
    const CompressionRule& rule = *std::find_if(kCompressionRules.begin(), kCompressionRules.end(),
                                                [&](const CompressionRule& r) { return r.check == check; });
    CompressionValues low{};
    low.*member = value * (1 - kMargin);
    CompressionValues high{};
    high.*member = value * (1 + kMargin);
    return rule.broken(low) && rule.broken(high);
}

} // namespace

Expected<QuarterRange, Rejection> tensionQuarters(const TensionCoil& coil, const TensionNeeds& needs)
{
    // A load at length x is P = P0 + (x − x0)·k with x0 = d·(Na + 2) + U1 + U2 and k = C / Na,
    // C = d⁴G / (8 Dm³), while P0 does not depend on Na: so P = P0 − d·C + (x − 2d − U)·C / Na
    // falls as Na grows, and each load's tolerance is an interval of Na.
    const Extended C = coil.d * coil.d * coil.d * coil.d * coil.G / (8 * coil.Dm * coil.Dm * coil.Dm);
    const Extended P0 = coil.d * coil.d * coil.d * coil.d * coil.G / (255 * coil.Dm * coil.Dm);
    const Extended base = P0 - coil.d * C;
    // Beyond this the free length passes the installed length, which no rule allows.
    const Extended most = (needs.x1 - 2 * coil.d - coil.hooks) / coil.d;
    if (!(most > 0)) {
        return Unexpected(Rejection::rule(TensionCheck::FreeLength));
    }
    Extended lowest = 0;
    Extended highest = most;
    const Extended slack = needs.space.tolerance + 1e-9L;
    // A load at a length no shorter than the free length is at least the initial tension, which
    // no number of coils changes.
    if (P0 > needs.P1 * (1 + slack) + kHalfDigit) {
        return Unexpected(Rejection{Rejection::Kind::InitialTension, {}});
    }
    for (const auto& [x, P] : {std::pair{needs.x1, needs.P1}, std::pair{needs.x2, needs.P2}}) {
        const Extended A = (x - 2 * coil.d - coil.hooks) * C;
        // A load shows within the tolerance while it lies half a shown digit beyond it.
        const Extended above = P * (1 + slack) + kHalfDigit - base; // A / Na may be at most this
        const Extended below = P * (1 - slack) - kHalfDigit - base; // and at least this
        if (!(above > 0)) {
            return Unexpected(Rejection{Rejection::Kind::LoadsOutOfReach, {}});
        }
        lowest = std::max(lowest, A / above);
        if (below > 0) {
            highest = std::min(highest, A / below);
        }
    }
    return quartersBetween(lowest, highest);
}

Expected<QuarterRange, Rejection> CompressionEstimate::quarters(Extended x0) const
{
    const CompressionNeeds& needs = m_needs;
    const Extended C = m_C;
    const Extended slack = needs.space.tolerance + 1e-9L;
    Extended lowest = 0;
    Extended highest = std::numeric_limits<Extended>::max();
    const auto bound = [&](Extended x, Extended P) {
        // P = (x0 − x)·C / Na within P·(1 ± slack), and half a shown digit beyond, which still
        // shows within it.
        const Extended A = (x0 - x) * C;
        lowest = std::max(lowest, A / (P * (1 + slack) + kHalfDigit));
        if (const Extended least = P * (1 - slack) - kHalfDigit; least > 0) {
            highest = std::min(highest, A / least);
        }
    };
    bound(needs.x1, needs.P1);
    if (needs.second) {
        bound(needs.second->first, needs.second->second);
    }
    if (!(highest * 4 >= 0.5L)) {
        // Less than a quarter turn gives the loads.
        return Unexpected(Rejection::rule(CompressionCheck::ActiveCoils));
    }
    return quartersBetween(lowest, highest);
}

CompressionEstimate::CompressionEstimate(Extended d, Extended Dm, const CompressionNeeds& needs)
    : m_d(d), m_Dm(Dm), m_c(Dm / d), m_d4G(detail::fourthPowerTimesModulus(d, needs.space.G)),
      m_Ta(detail::allowableStress(d)), m_C(d * d * d * d * needs.space.G / (8 * Dm * Dm * Dm)),
      m_needs(needs)
{
    // The solid height d·(2·Nt + Na − 1) within the shortest working length, less the margin.
    const Extended room = needs.shortestLength() - needs.solidMargin;
    const Extended mostNa = room / d * (1 + kMargin) - 2 * needs.Nt + 1;
    m_mostQuarters = std::max(0L, quartersAbove(std::min(mostNa * 4, kMostQuarters)) + 1);
}

Extended CompressionEstimate::stressAt(Extended P) const
{
    // The spring index rule keeps c ≥ 4 here, so no denominator is zero.
    return detail::wahlCorrectedStress(quantityOf(CompressionResult::T), P, m_Dm, m_d, m_c);
}

bool CompressionEstimate::overstressed() const
{
    // The least load shown within the tolerance, less the rounding of the shown digits.
    const auto least = [&](Extended wanted) {
        return wanted * (1 - m_needs.space.tolerance) - kHalfDigit - 1e-12L;
    };
    Extended load = least(m_needs.P1);
    if (m_needs.second) {
        load = std::max(load, least(m_needs.second->second));
    }
    return load > 0 &&
           surelyBreaks(CompressionCheck::StressRatio, &CompressionValues::TRatio, stressAt(load) / m_Ta);
}

std::optional<Rejection> CompressionEstimate::outsideAspectRatio(Extended x0) const
{
    if (surelyBreaks(CompressionCheck::AspectRatio, &CompressionValues::a, x0 / m_Dm)) {
        return Rejection::rule(CompressionCheck::AspectRatio);
    }
    return std::nullopt;
}

QuarterRange CompressionEstimate::narrowed(QuarterRange loads, Extended x0, RejectionTally& tally) const
{
    QuarterRange range = loads;
    // The springs cut off break the rule; as everywhere the loads come first, so those beyond
    // where the loads are met on paper only say that no coils give them.
    const auto tallyCut = [&](long first, long last, Rejection why) {
        const QuarterRange cut{first, last, 1, 0};
        const QuarterRange inside{std::max(first, range.insideFirst), std::min(last, range.insideLast), 1, 0};
        tally.add(why, inside.size());
        tally.add(range.missedOutside(), cut.size() - inside.size());
    };
    const auto cutBelow = [&](long first, Rejection why) {
        if (first > range.first) {
            tallyCut(range.first, std::min(first - 1, range.last), why);
            range.first = first;
        }
    };
    const auto cutAbove = [&](Extended last, Rejection why) {
        if (last < static_cast<Extended>(range.last)) {
            const long kept = saturatedSteps(std::max(last, static_cast<Extended>(range.first - 1)));
            tallyCut(kept + 1, range.last, why);
            range.last = kept;
        }
    };
    // At least three active coils.
    cutBelow(12, Rejection::rule(CompressionCheck::ActiveCoils));
    // The pitch at most half the mean diameter: Na ≥ 2·x0 / Dm.
    cutBelow(quartersBelow(8 * x0 / m_Dm * (1 - kMargin)) - 1, Rejection::rule(CompressionCheck::Pitch));
    cutAbove(static_cast<Extended>(m_mostQuarters), solidRejection());
    return range;
}

Rejection CompressionEstimate::solidRejection() const
{
    return m_needs.solidMargin > 0 ? Rejection{Rejection::Kind::SolidMargin, {}}
                                   : Rejection::rule(CompressionCheck::SolidHeight);
}

bool CompressionEstimate::loadsSurelyMissed(Extended x0, long quarters) const
{
    // Decided in double arithmetic, whose error is far inside the margin.
    const double k = static_cast<double>(m_C) / (quarters / 4.0);
    const double tolerance = static_cast<double>(m_needs.space.tolerance);
    const auto surelyMissed = [&](Extended x, Extended wanted) {
        const double P = static_cast<double>(x0 - x) * k;
        const double spread =
            std::fabs(P) * 2 * static_cast<double>(kMargin) + static_cast<double>(kHalfDigit);
        const double bound = tolerance * static_cast<double>(wanted) * (1 - 1e-9);
        return std::fabs(P - static_cast<double>(wanted)) - spread > bound;
    };
    return surelyMissed(m_needs.x1, m_needs.P1) ||
           (m_needs.second && surelyMissed(m_needs.second->first, m_needs.second->second));
}

CompressionValues CompressionEstimate::valuesAt(Extended x0, long quarters, Extended outer) const
{
    const Extended Na = quarters / 4.0L;
    CompressionValues v{};
    v.d = m_d;
    v.D2 = outer;
    v.Na = Na;
    v.Nt = m_needs.Nt;
    v.x0 = x0;
    v.x1 = m_needs.x1;
    v.G = m_needs.space.G;
    v.Dm = m_Dm;
    v.D1 = m_Dm - m_d;
    v.Ta = m_Ta;
    v.c = m_c;
    v.k = m_d4G / (m_Dm * (m_Dm * (m_Dm * (Na * 8))));
    v.P1 = (x0 - m_needs.x1) * v.k;
    v.x2 = m_d * ((m_needs.Nt + (m_needs.Nt + Na)) - 1);
    v.T = stressAt(v.P1);
    v.TRatio = v.T / v.Ta;
    v.a = x0 / m_Dm;
    v.p = x0 / Na;
    v.pDm = v.p / m_Dm;
    return v;
}

std::optional<CompressionValues> CompressionEstimate::atSecondPoint(const CompressionValues& v) const
{
    if (!m_needs.second) {
        return std::nullopt;
    }
    CompressionValues second = v;
    second.x1 = m_needs.second->first;
    second.P1 = (v.x0 - second.x1) * v.k;
    second.T = stressAt(second.P1);
    second.TRatio = second.T / second.Ta;
    return second;
}

CompressionEstimate::Loads CompressionEstimate::loadsOf(const CompressionValues& v,
                                                        const std::optional<CompressionValues>& second) const
{
    const Interval load = shownAround(v.P1);
    Loads loads{loadWithin(load, m_needs.P1, m_needs.space.tolerance), errorBetween(load, m_needs.P1)};
    if (second) {
        const Interval secondLoad = shownAround(second->P1);
        loads.within =
            bothWithin(loads.within, loadWithin(secondLoad, m_needs.second->second, m_needs.space.tolerance));
        const Interval secondError = errorBetween(secondLoad, m_needs.second->second);
        loads.error = {std::max(loads.error.low, secondError.low),
                       std::max(loads.error.high, secondError.high)};
    }
    return loads;
}

CompressionEstimate::Judged CompressionEstimate::rulesAt(const CompressionValues& v,
                                                         const std::optional<CompressionValues>& second) const
{
    Judged judged;
    for (const CompressionValues* values : {&v, second ? &*second : nullptr}) {
        if (!values) {
            continue;
        }
        const RulesVerdict rules = judgeRules(*values, kCompressionRules);
        if (rules.broken) {
            judged.rejection = Rejection::rule(*rules.broken);
            return judged;
        }
        judged.sure = judged.sure && rules.allPass;
    }
    // Hs and Hs + Sa by the end form, coiling and loading, as the search after the
    // recomputation judges them from its stored values.
    const Extended shortest = m_needs.shortestLength() + 1e-12L;
    const Extended Hs = solidHeightOf(v, m_needs.ends.endForm);
    const Extended working = Hs + coilGapsOf(v, m_needs.ends);
    if (working * (1 - kMargin) > shortest) {
        judged.rejection = Rejection{Rejection::Kind::CoilBound, {}};
        return judged;
    }
    judged.sure = judged.sure && working * (1 + kMargin) <= shortest;
    if (m_needs.solidMargin > 0) {
        const Extended most = shortest - m_needs.solidMargin;
        if (Hs * (1 - kMargin) > most) {
            judged.rejection = Rejection{Rejection::Kind::SolidMargin, {}};
            return judged;
        }
        judged.sure = judged.sure && Hs * (1 + kMargin) <= most;
    }
    return judged;
}

Estimate CompressionEstimate::judge(Extended x0, long quarters, Extended mass, Extended outer) const
{
    Estimate estimate;
    const auto fails = [&](Rejection why) {
        estimate.verdict = Estimate::Verdict::Fails;
        estimate.rejection = why;
        return estimate;
    };
    // Most springs tried near the ends of the range miss the loads: that is decided first.
    if (loadsSurelyMissed(x0, quarters)) {
        return fails(Rejection{Rejection::Kind::Loads, {}});
    }
    const CompressionValues v = valuesAt(x0, quarters, outer);
    const std::optional<CompressionValues> second = atSecondPoint(v);

    // The loads first: they are what was asked for.
    const Loads loads = loadsOf(v, second);
    if (loads.within == Within::SurelyNot) {
        return fails(Rejection{Rejection::Kind::Loads, {}});
    }
    // A value too large to show stops the recomputation.
    bool mayStop = false;
    for (const CompressionValues* values : {&v, second ? &*second : nullptr}) {
        if (!values) {
            continue;
        }
        const ShownSize size =
            shownSize({values->Dm, values->D1, values->Ta, values->c, values->k, values->P1, values->x2,
                       values->T, values->TRatio, values->a, values->p});
        if (size.tooLarge) {
            return fails(Rejection{Rejection::Kind::Stopped, {}});
        }
        mayStop = mayStop || size.mayBe;
    }
    // Then the rules in the window's order, and the lengths by the end form.
    const Judged judged = rulesAt(v, second);
    if (judged.rejection) {
        return fails(*judged.rejection);
    }
    if (loads.within != Within::Surely || mayStop || !judged.sure) {
        return estimate;
    }
    estimate.verdict = Estimate::Verdict::Passes;
    const Interval ratio = shownAround(v.TRatio * 100);
    estimate.rank = {{ratio.low - 0.005L, ratio.high + 0.005L}, // the ratio shows two decimals
                     loads.error,
                     Interval::exactly(mass),
                     Interval::exactly(outer),
                     Interval::exactly(x0)};
    return estimate;
}

TensionEstimate::TensionEstimate(const TensionCoil& coil, const TensionNeeds& needs)
    : m_coil(coil), m_c(coil.Dm / coil.d), m_d4G(detail::fourthPowerTimesModulus(coil.d, coil.G)),
      m_Ta(detail::allowableStress(coil.d)), m_P0(m_d4G / (coil.Dm * (coil.Dm * 255))), m_needs(needs)
{
}

Estimate TensionEstimate::judge(long quarters, Extended mass, Extended outer) const
{
    const TensionNeeds& needs = m_needs;
    const Extended Na = quarters / 4.0L;
    TensionValues v{};
    v.d = m_coil.d;
    v.D2 = outer;
    v.Na = Na;
    v.x1 = needs.x1;
    v.x2 = needs.x2;
    v.G = m_coil.G;
    v.Dm = m_coil.Dm;
    v.Ta = m_Ta;
    v.c = m_c;
    v.x0 = m_coil.d * (Na + 2) + m_coil.hooks;
    v.k = m_d4G / (m_coil.Dm * (m_coil.Dm * (m_coil.Dm * (Na * 8))));
    v.P0 = m_P0;
    v.P1 = v.P0 + (v.x1 - v.x0) * v.k;
    v.P2 = v.P0 + (v.x2 - v.x0) * v.k;
    Estimate estimate;
    const auto fails = [&](Rejection why) {
        estimate.verdict = Estimate::Verdict::Fails;
        estimate.rejection = why;
        return estimate;
    };

    // The loads first, as the search judges them; each is a difference whose terms are known
    // within the margin, so its spread is that of the larger term.
    const auto shownLoad = [&](Extended x, Extended P) {
        const Extended spread = (std::fabs(v.P0) + std::fabs((x - v.x0) * v.k)) * kMargin + kHalfDigit;
        return Interval{P - spread, P + spread};
    };
    const Interval first = shownLoad(v.x1, v.P1);
    const Interval second = shownLoad(v.x2, v.P2);
    const Within within = bothWithin(loadWithin(first, needs.P1, needs.space.tolerance),
                                     loadWithin(second, needs.P2, needs.space.tolerance));
    if (within == Within::SurelyNot) {
        return fails(Rejection{Rejection::Kind::Loads, {}});
    }
    const Interval firstError = errorBetween(first, needs.P1);
    const Interval secondError = errorBetween(second, needs.P2);

    v.T = detail::wahlCorrectedStress(quantityOf(TensionResult::T), v.P2, v.Dm, v.d, v.c);
    v.TRatio = v.T / v.Ta;
    const ShownSize size = shownSize({v.Dm, v.Ta, v.c, v.x0, v.k, v.P0, v.P1, v.P2, v.T, v.TRatio});
    if (size.tooLarge) {
        return fails(Rejection{Rejection::Kind::Stopped, {}});
    }
    // P2 is known within the margin wherever the free length rule may pass (x0 ≤ x2: both its
    // terms are positive); where it surely breaks, that rule comes first.
    const RulesVerdict rules = judgeRules(v, kTensionRules);
    if (rules.broken) {
        return fails(Rejection::rule(*rules.broken));
    }
    const Interval length = shownAround(v.x0);
    if (needs.space.x0Max) {
        const Extended most = *needs.space.x0Max + 1e-12L;
        if (length.low > most) {
            return fails(Rejection{Rejection::Kind::FreeLengthLimit, {}});
        }
        if (length.high > most) {
            return estimate;
        }
    }
    if (within != Within::Surely || size.mayBe || !rules.allPass) {
        return estimate;
    }
    estimate.verdict = Estimate::Verdict::Passes;
    const Interval ratio = shownAround(v.TRatio * 100);
    estimate.rank = {{ratio.low - 0.005L, ratio.high + 0.005L},
                     {std::max(firstError.low, secondError.low), std::max(firstError.high, secondError.high)},
                     Interval::exactly(mass),
                     Interval::exactly(outer),
                     length};
    return estimate;
}

} // namespace helmaro
