#pragma once

// The part of the design search that can lose springs: what it decides without the
// recomputation. Every decision here holds with a margin far beyond any difference in the last
// bits between these estimates, in extended precision without intermediate stores, and the
// recomputation's stored values (a relative 1e-6 against differences near 1e-11); a spring
// whose verdict the margin leaves open is recomputed. `SpringDesignTest` and the design fuzz
// target compare the search with a recomputation of every spring.

#include "core/design/DesignRanking.h"
#include "core/design/DesignRequirement.h"
#include "core/design/RejectionTally.h"

#include <optional>

namespace helmaro {

// Active coils as a range of quarter turns, the ends included; empty when first > last. A
// range found from the loads reaches a quarter turn beyond where the loads are met on paper, for
// the rounding of stored and shown values. How a spring that misses the loads is tallied: where
// some quarter of the range meets them on paper, the springs there say what stands in the way,
// and one beyond counts only when nothing else does; where none does (a tolerance too tight for
// quarter turns), the loads are what excludes them.
struct QuarterRange
{
    long first = 1;
    long last = 0;
    long insideFirst = 1; // the quarters whose loads are within the tolerance on paper
    long insideLast = 0;
    bool empty() const { return first > last; }
    bool inside(long quarters) const { return quarters >= insideFirst && quarters <= insideLast; }
    Rejection::Kind missedLoads(long quarters) const
    {
        return inside(quarters) ? Rejection::Kind::Loads : missedOutside();
    }
    Rejection::Kind missedOutside() const
    {
        return insideFirst > insideLast ? Rejection::Kind::Loads : Rejection::Kind::LoadsOutOfReach;
    }
    std::size_t size() const { return empty() ? 0 : static_cast<std::size_t>(last - first + 1); }
};

// A tension spring of one wire and mean diameter, with the sum of its hook lengths.
struct TensionCoil
{
    Extended d, Dm, G, hooks;
};

// The active coils for which a tension spring can give both loads within the tolerance, a
// quarter turn more on either side; none (and why) when no Na gives both loads, when the hooks
// alone pass the installed length, or beyond a million turns.
Expected<QuarterRange, Rejection> tensionQuarters(const TensionCoil& coil, const TensionNeeds& needs);

// A load shown within the tolerance of the load asked for: surely, surely not, or either.
enum class Within
{
    Surely,
    SurelyNot,
    Either,
};

// The estimate of one compression spring, before its recomputation.
struct Estimate
{
    enum class Verdict
    {
        Fails,  // surely not a candidate, for `rejection`
        Passes, // surely a candidate, ranked by values within `rank`
        Unsure, // left to the recomputation
    };
    Verdict verdict = Verdict::Unsure;
    Rejection rejection;
    RankValues rank{};
};

// Estimates the tension springs of one wire and mean diameter: the loads, the rules, the free
// length asked for and the ranking values of each number of active coils.
class TensionEstimate
{
public:
    TensionEstimate(const TensionCoil& coil, const TensionNeeds& needs);

    Estimate judge(long quarters, Extended mass, Extended outer) const;

private:
    TensionCoil m_coil;
    Extended m_c, m_d4G, m_Ta, m_P0;
    const TensionNeeds& m_needs;
};

// Estimates the compression springs of one wire and mean diameter.
class CompressionEstimate
{
public:
    CompressionEstimate(Extended d, Extended Dm, const CompressionNeeds& needs);

    // The active coils for which a spring of this free length can give the loads within the
    // tolerance: each working point's load P = (x0 − x)·k with k = d⁴G / (8 Dm³ Na) is within
    // it for an interval of Na.
    Expected<QuarterRange, Rejection> quarters(Extended x0) const;

    // The active coils that the solid height (with the margin asked for), the pitch and the
    // least number of coils allow, a quarter turn more on either side: the range to search
    // narrowed, and the springs left out tallied.
    QuarterRange narrowed(QuarterRange loads, Extended x0, RejectionTally& tally) const;
    // The most active coils, in quarter turns, that the solid height allows; a spring whose
    // loads need more breaks it, as does every longer spring of this wire and diameter.
    long mostQuarters() const { return m_mostQuarters; }
    Rejection solidRejection() const;

    // Whether every spring of this wire and diameter breaks the stress rule, even at the least
    // load the tolerance allows (the stress is proportional to the load, whatever the coils).
    bool overstressed() const;
    // The aspect rule that every spring of this free length breaks, if it does.
    std::optional<Rejection> outsideAspectRatio(Extended x0) const;

    // One spring, estimated: the loads (a quick look in double arithmetic first, then the
    // shown loads against the tolerance), a value too large to show, the rules in the window's
    // order and the lengths by the end form; a spring that surely passes gets its rank's bounds.
    Estimate judge(Extended x0, long quarters, Extended mass, Extended outer) const;

private:
    struct Loads
    {
        Within within;
        Interval error; // the larger load error of the working points, in %
    };
    // The rules and lengths: the first broken, or whether all surely hold.
    struct Judged
    {
        std::optional<Rejection> rejection;
        bool sure = true;
    };

    Extended stressAt(Extended P) const;
    bool loadsSurelyMissed(Extended x0, long quarters) const;
    CompressionValues valuesAt(Extended x0, long quarters, Extended outer) const;
    // The values at the second working point, where one is asked for.
    std::optional<CompressionValues> atSecondPoint(const CompressionValues& v) const;
    Loads loadsOf(const CompressionValues& v, const std::optional<CompressionValues>& second) const;
    Judged rulesAt(const CompressionValues& v, const std::optional<CompressionValues>& second) const;

    Extended m_d, m_Dm, m_c, m_d4G, m_Ta;
    Extended m_C; // d⁴G / (8 Dm³): the rate times Na
    long m_mostQuarters = 0;
    const CompressionNeeds& m_needs;
};

} // namespace helmaro
