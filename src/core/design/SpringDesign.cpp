#include "core/design/SpringDesign.h"

#include "core/checks/EngineeringChecks.h"
#include "core/design/DesignPruning.h"
#include "core/design/DesignRanking.h"
#include "core/design/RejectionTally.h"
#include "core/text/Translation.h"

#include <cmath>
#include <span>

namespace helmaro {

namespace {

// A shown result as a number; 0 when it was not reached.
template <class Result>
Extended shownValue(const std::vector<ResultText<Result>>& results, Result result)
{
    return parseNumberText(reachedText(results, result)).value_or(0);
}

// A load a spring shows and the load asked for there.
struct WorkingLoad
{
    std::string_view shown; // empty when the recomputation stopped before it
    Extended wanted;
};

// A search that would judge more springs than it may; it never leaves this file.
struct TooManySprings
{
};

DesignProblem tooManySprings()
{
    return {
        RequirementField::Tolerance,
        Message("SpringDesign",
                QT_TRANSLATE_NOOP("SpringDesign", "当てはまりうるばねが多すぎて調べきれません。荷重の許容差を"
                                                  "狭めるか、線径・外径・有効巻数・自然長を限ってください"))};
}

// Every spring recomputed is judged here: a candidate, or a rejection tallied. The loads come
// first, as they are what was asked for; then a stop, then the rules in the window's order.
template <class Result>
class Search
{
public:
    explicit Search(const SearchSpace& space)
        : m_tolerance(space.tolerance), m_massKnown(space.density.has_value()), m_best(space.order),
          m_listedKeys(space.order == DesignOrder::LoadError || space.order == DesignOrder::Mass ? 3 : 1)
    {
    }

    // The largest load error in per cent, or none when a load is outside the tolerance.
    std::optional<Extended> loadError(std::span<const WorkingLoad> loads) const
    {
        Extended largest = 0;
        for (const WorkingLoad& load : loads) {
            if (load.shown.empty()) {
                continue;
            }
            const Extended gap = std::fabs(parseNumberText(load.shown).value_or(0) - load.wanted);
            if (gap > m_tolerance * std::fabs(load.wanted) + 1e-12L) {
                return std::nullopt;
            }
            largest = std::max(largest, gap / load.wanted * 100);
        }
        return largest;
    }

    // A spring that misses the loads: beyond where they are met on paper it only says that no
    // coils give them.
    void tallyLoads(const QuarterRange& range, long quarters) { tally.add(range.missedLoads(quarters)); }

    // Whether an estimate decides a spring: one that surely fails is tallied, one that surely
    // passes but ranks after every one listed is counted; true for either. `inputs` are the
    // spring's d, D2, Na and x0, its last tie-breaker.
    bool decided(const Estimate& estimated, const QuarterRange& range, long quarters,
                 const std::array<Extended, 4>& inputs)
    {
        if (estimated.verdict == Estimate::Verdict::Fails) {
            if (estimated.rejection.kind == Rejection::Kind::Loads) {
                tallyLoads(range, quarters);
            } else {
                tally.add(estimated.rejection);
            }
            return true;
        }
        if (estimated.verdict == Estimate::Verdict::Passes &&
            m_best.surelyOutranked(estimated.rank, inputs)) {
            m_best.countUnlisted();
            return true;
        }
        return false;
    }

    // Whether an outcome stopped or broke a rule: tallied, and true.
    template <class Outcome>
    bool excluded(const Outcome& outcome)
    {
        using Check = typename decltype(outcome.check)::value_type;
        if (outcome.stop) {
            tally.add(Rejection::Kind::Stopped);
            return true;
        }
        if (*outcome.check != Check::Passed) {
            tally.add(Rejection::rule(*outcome.check));
            return true;
        }
        return false;
    }

    // Counts the work of judging (kTensionEstimateWork and the others); beyond the most one
    // search does, ends the search.
    void judging(std::size_t work)
    {
        m_judged += work;
        if (m_judged > kMostJudgingWork) {
            throw TooManySprings{};
        }
    }
    // The same for an estimate, whose cost grows with the rounded keys its order compares.
    void estimating(std::size_t work) { judging(work * m_listedKeys); }

    void add(Candidate<Result> candidate) { m_best.add(std::move(candidate)); }

    // The best found, or when none, why most springs failed.
    DesignReport<Result> report()
    {
        DesignReport<Result> report;
        report.massKnown = m_massKnown;
        m_best.report(report);
        if (report.candidates.empty()) {
            report.reason = tally.mostFrequent();
        }
        return report;
    }

    RejectionTally tally;

private:
    Extended m_tolerance;
    bool m_massKnown;
    BestCandidates<Result> m_best;
    std::size_t m_judged = 0;
    // An estimate ranked by a value the list rounds (the load error, the mass) costs this many
    // times more: the rounding is the list's own text.
    std::size_t m_listedKeys;
};

// Calls `compute` for each quarter of a range on the step and within the most active coils asked
// for.
template <class Compute>
void forEachQuarter(QuarterRange range, const SearchSpace& space, Compute compute)
{
    if (space.NaMax) {
        range.last = std::min(range.last, saturatedSteps(std::floor(*space.NaMax * 4 + 1e-9L)));
    }
    range.first = (range.first + space.quarterStep - 1) / space.quarterStep * space.quarterStep;
    for (long quarters = range.first; quarters <= range.last; quarters += space.quarterStep) {
        compute(quarters);
    }
}

// Calls `visit(wire, outer diameter, mean diameter)` for every coil of the wires and outer
// diameters tried.
template <class Visit>
void forEachCoil(const SearchSpace& space, Visit visit)
{
    for (const TriedSize& wire : space.wires) {
        for (const TriedSize& outer : space.outerDiameters(wire.value)) {
            visit(wire, outer, outer.value - wire.value);
        }
    }
}

// A tension coil: one wire and outer diameter, and its estimate.
struct TensionCoilTried
{
    const TriedSize& wire;
    const TriedSize& outer;
    Extended Dm;
    const TensionEstimate& estimate;
};

// One tension spring: left out or counted by its estimate where that is sure, else recomputed
// and judged.
void tryTension(const TensionRequirement& requirement, const TensionNeeds& needs,
                const TensionCoilTried& coil, const QuarterRange& range, long quarters,
                Search<TensionResult>& search)
{
    search.estimating(kTensionEstimateWork);
    const SearchSpace& space = needs.space;
    const Extended d = coil.wire.value;
    const Extended mass =
        wireMass(d, coil.Dm, quarters / 4.0L + 2, space.density.value_or(1)); // the hooks as a turn each
    if (search.decided(coil.estimate.judge(quarters, mass, coil.outer.value), range, quarters,
                       {d, coil.outer.value, quarters / 4.0L, 0})) {
        return;
    }
    search.judging(kRecomputeWork);
    Candidate<TensionResult> candidate;
    candidate.d = coil.wire.text;
    candidate.D2 = coil.outer.text;
    candidate.Na = decimalText(quarters, 4);
    TensionOutcome outcome = recomputeTension({.hook = requirement.hooks,
                                               .d = candidate.d,
                                               .D2 = candidate.D2,
                                               .U1 = requirement.U1,
                                               .U2 = requirement.U2,
                                               .Na = candidate.Na,
                                               .x1 = requirement.x1,
                                               .x2 = requirement.x2,
                                               .G = requirement.space.G});
    const WorkingLoad loads[] = {{reachedText(outcome.texts, TensionResult::P1), needs.P1},
                                 {reachedText(outcome.texts, TensionResult::P2), needs.P2}};
    const std::optional<Extended> error = search.loadError(loads);
    if (!error) {
        search.tallyLoads(range, quarters);
        return;
    }
    if (search.excluded(outcome)) {
        return;
    }
    candidate.length = shownValue(outcome.texts, TensionResult::x0);
    if (space.x0Max && candidate.length > *space.x0Max + 1e-12L) {
        search.tally.add(Rejection::Kind::FreeLengthLimit);
        return;
    }
    candidate.loadError = *error;
    candidate.ratio = shownValue(outcome.texts, TensionResult::TRatio);
    candidate.mass = mass;
    candidate.results = std::move(outcome.texts);
    search.add(std::move(candidate));
}

void searchTension(const TensionRequirement& requirement, const TensionNeeds& needs,
                   Search<TensionResult>& search)
{
    const SearchSpace& space = needs.space;
    forEachCoil(space, [&](const TriedSize& wire, const TriedSize& outer, Extended Dm) {
        const Extended d = wire.value;
        const Extended U = requirement.hooks == HookKind::Round ? 2 * (Dm - d) : needs.hookLengths;
        Expected<QuarterRange, Rejection> found = tensionQuarters({d, Dm, space.G, U}, needs);
        if (!found) {
            search.tally.add(found.error());
            return;
        }
        QuarterRange& range = found.value();
        if (space.x0Max) {
            // The free length d·(Na + 2) + U1 + U2 within the longest asked for.
            const Extended mostNa = (*space.x0Max - U) / d * (1 + 1e-6L) - 2;
            const long last = std::max(range.first - 1, saturatedSteps(std::ceil(mostNa * 4)) + 1);
            if (last < range.last) {
                search.tally.add(Rejection::Kind::FreeLengthLimit,
                                 QuarterRange{last + 1, range.last, 1, 0}.size());
                range.last = last;
            }
        }
        const TensionEstimate estimate({d, Dm, space.G, U}, needs);
        forEachQuarter(range, space, [&](long quarters) {
            tryTension(requirement, needs, {wire, outer, Dm, estimate}, range, quarters, search);
        });
    });
}

// One compression spring, recomputed at the working point (and at the second, where asked) and
// judged.
void judgeCompression(const CompressionRequirement& requirement, const CompressionNeeds& needs,
                      Candidate<CompressionResult> candidate, const QuarterRange& range, long quarters,
                      Search<CompressionResult>& search)
{
    CompressionInputs inputs{.d = candidate.d,
                             .D2 = candidate.D2,
                             .Na = candidate.Na,
                             .Nt = requirement.Nt,
                             .x0 = candidate.x0,
                             .x1 = requirement.x1,
                             .G = requirement.space.G};
    CompressionOutcome outcome = recomputeCompression(inputs);
    // At the second working point the window shows the load as P1 with x1 set to that length.
    std::optional<CompressionOutcome> second;
    if (needs.second) {
        inputs.x1 = requirement.xs;
        second = recomputeCompression(inputs);
    }
    const WorkingLoad loads[] = {
        {reachedText(outcome.texts, CompressionResult::P1), needs.P1},
        {second ? reachedText(second->texts, CompressionResult::P1) : std::string_view(),
         needs.second ? needs.second->second : 0}};
    const std::optional<Extended> error = search.loadError(loads);
    if (!error) {
        search.tallyLoads(range, quarters);
        return;
    }
    if (search.excluded(outcome) || (second && search.excluded(*second))) {
        return;
    }
    // The solid height and the shortest working length by the end form, coiling and loading,
    // as the engineering checks judge them, against the shortest length the spring works at.
    const Extended shortest = needs.shortestLength();
    const Extended Hs = solidHeightOf(*outcome.values, needs.ends.endForm);
    if (Hs + coilGapsOf(*outcome.values, needs.ends) > shortest + 1e-12L) {
        search.tally.add(Rejection::Kind::CoilBound);
        return;
    }
    if (needs.solidMargin > 0 && Hs > shortest - needs.solidMargin + 1e-12L) {
        search.tally.add(Rejection::Kind::SolidMargin);
        return;
    }
    if (second) {
        candidate.secondLoad = reachedText(second->texts, CompressionResult::P1);
    }
    candidate.loadError = *error;
    candidate.ratio = shownValue(outcome.texts, CompressionResult::TRatio);
    candidate.results = std::move(outcome.texts);
    search.add(std::move(candidate));
}

// A compression coil: one wire and outer diameter, and its estimate.
struct CompressionCoil
{
    const TriedSize& wire;
    const TriedSize& outer;
    Extended Dm;
    const CompressionEstimate& estimate;
    bool overstressed; // even at the least load allowed, whatever the free length
};

// The coils to try at one free length, none (the springs left out tallied), or none for this
// and every longer free length, `longer` of them in all.
std::optional<QuarterRange> coilsToTry(const CompressionCoil& coil, Extended x0, std::size_t longer,
                                       Search<CompressionResult>& search, bool& noLonger)
{
    search.judging(kCoilWork);
    const Expected<QuarterRange, Rejection> reach = coil.estimate.quarters(x0);
    if (!reach) {
        search.tally.add(reach.error());
        return std::nullopt;
    }
    // The loads of a longer spring need still more coils: the rest pass solid.
    const bool onPaper = reach.value().insideFirst <= reach.value().insideLast;
    if (reach.value().first > coil.estimate.mostQuarters()) {
        search.tally.add(onPaper ? coil.estimate.solidRejection() : Rejection{Rejection::Kind::Loads, {}},
                         longer);
        noLonger = true;
        return std::nullopt;
    }
    // Springs that surely break a rule whatever their coils; as elsewhere the loads come first,
    // so where no quarter turn meets them on paper it is they that exclude the springs.
    const std::optional<Rejection> aspect = coil.estimate.outsideAspectRatio(x0);
    if (coil.overstressed || aspect) {
        search.tally.add(!onPaper            ? Rejection{Rejection::Kind::Loads, {}}
                         : coil.overstressed ? Rejection::rule(CompressionCheck::StressRatio)
                                             : *aspect);
        return std::nullopt;
    }
    return coil.estimate.narrowed(reach.value(), x0, search.tally);
}

// One compression spring: left out or counted by its estimate where that is sure, else
// recomputed and judged.
void tryCompression(const CompressionRequirement& requirement, const CompressionNeeds& needs,
                    const CompressionCoil& coil, const TriedSize& freeLength, const QuarterRange& range,
                    long quarters, Search<CompressionResult>& search)
{
    search.estimating(kCompressionEstimateWork);
    const Extended d = coil.wire.value;
    const Extended x0 = freeLength.value;
    const Extended mass =
        wireMass(d, coil.Dm, quarters / 4.0L + 2 * needs.Nt, needs.space.density.value_or(1));
    if (search.decided(coil.estimate.judge(x0, quarters, mass, coil.outer.value), range, quarters,
                       {d, coil.outer.value, quarters / 4.0L, x0})) {
        return;
    }
    search.judging(kRecomputeWork);
    Candidate<CompressionResult> candidate;
    candidate.d = coil.wire.text;
    candidate.D2 = coil.outer.text;
    candidate.Na = decimalText(quarters, 4);
    candidate.x0 = freeLength.text;
    candidate.mass = mass;
    candidate.length = x0;
    judgeCompression(requirement, needs, std::move(candidate), range, quarters, search);
}

void searchCompression(const CompressionRequirement& requirement, const CompressionNeeds& needs,
                       Search<CompressionResult>& search)
{
    forEachCoil(needs.space, [&](const TriedSize& wire, const TriedSize& outer, Extended Dm) {
        const CompressionEstimate estimate(wire.value, Dm, needs);
        const CompressionCoil coil{wire, outer, Dm, estimate, estimate.overstressed()};
        bool noLonger = false;
        for (std::size_t i = 0; i < needs.freeLengths.size() && !noLonger; ++i) {
            const TriedSize& freeLength = needs.freeLengths[i];
            const std::optional<QuarterRange> range =
                coilsToTry(coil, freeLength.value, needs.freeLengths.size() - i, search, noLonger);
            if (range) {
                forEachQuarter(*range, needs.space, [&](long quarters) {
                    tryCompression(requirement, needs, coil, freeLength, *range, quarters, search);
                });
            }
        }
    });
}

} // namespace

Expected<DesignReport<TensionResult>, DesignProblem> designTension(const TensionRequirement& requirement)
{
    const Expected<TensionNeeds, DesignProblem> needs = readRequirement(requirement);
    if (!needs) {
        return Unexpected(needs.error());
    }
    Search<TensionResult> search(needs.value().space);
    try {
        searchTension(requirement, needs.value(), search);
    } catch (const TooManySprings&) {
        return Unexpected(tooManySprings());
    }
    return search.report();
}

Expected<DesignReport<CompressionResult>, DesignProblem>
designCompression(const CompressionRequirement& requirement)
{
    const Expected<CompressionNeeds, DesignProblem> needs = readRequirement(requirement);
    if (!needs) {
        return Unexpected(needs.error());
    }
    Search<CompressionResult> search(needs.value().space);
    try {
        searchCompression(requirement, needs.value(), search);
    } catch (const TooManySprings&) {
        return Unexpected(tooManySprings());
    }
    return search.report();
}

} // namespace helmaro
