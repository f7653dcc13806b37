#pragma once

// The order of the springs found (DesignOrder) and the best kShownCandidates of them, kept while
// the search runs. Values are compared as the list shows them (a load error of two decimals,
// a mass of its listed digits), so a tie on screen falls to the next value; ties in all of the
// chosen values are broken by the smallest inputs, so the order
// never depends on the search's own. A spring whose values are only known between bounds (an
// estimate, before its recomputation) can be asked whether it surely ranks after every one
// listed: then the search counts it without recomputing it.

#include "core/calc/NumberText.h"
#include "core/design/DesignCandidate.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace helmaro {

// A value known between two bounds; exact when they are equal.
struct Interval
{
    Extended low;
    Extended high;
    static Interval exactly(Extended value) { return {value, value}; }
};

// What a spring is ranked by.
struct RankValues
{
    Interval ratio;     // the stress ratio shown, per cent
    Interval loadError; // per cent
    Interval mass;
    Interval outer; // the outer diameter
    Interval length;
};

// The values in the order's sequence, as the list shows them: the first decides, the next break
// its ties.
std::array<Interval, 3> rankSequence(DesignOrder order, const RankValues& values);
// One of them, the first at 0: what a comparison needs before the next.
Interval rankKey(DesignOrder order, const RankValues& values, std::size_t index);

template <class Result>
RankValues rankValuesOf(const Candidate<Result>& c)
{
    return {Interval::exactly(c.ratio), Interval::exactly(c.loadError), Interval::exactly(c.mass),
            Interval::exactly(parseNumberText(c.D2).value_or(0)), Interval::exactly(c.length)};
}

// The inputs as numbers, the last tie-breaker.
template <class Result>
std::array<Extended, 4> inputKeyOf(const Candidate<Result>& c)
{
    const auto value = [](const std::string& text) { return parseNumberText(text).value_or(0); };
    return {value(c.d), value(c.D2), value(c.Na), value(c.x0)};
}

// Whether a spring of these exact values and inputs comes before another: the values in order,
// then the smallest inputs.
inline bool rankedBefore(const std::array<Interval, 3>& a, const std::array<Extended, 4>& aInputs,
                         const std::array<Interval, 3>& b, const std::array<Extended, 4>& bInputs)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].low != b[i].low) {
            return a[i].low < b[i].low;
        }
    }
    return aInputs < bInputs;
}

// The springs a search listed, put in another order: the list a search in that order would
// give, when it found no more springs than it lists.
template <class Result>
void reorder(DesignReport<Result>& report, DesignOrder order)
{
    std::stable_sort(report.candidates.begin(), report.candidates.end(),
                     [order](const Candidate<Result>& a, const Candidate<Result>& b) {
                         return rankedBefore(rankSequence(order, rankValuesOf(a)), inputKeyOf(a),
                                             rankSequence(order, rankValuesOf(b)), inputKeyOf(b));
                     });
    report.order = order;
}

template <class Result>
class BestCandidates
{
public:
    explicit BestCandidates(DesignOrder order) : m_order(order) {}

    void add(Candidate<Result> candidate)
    {
        ++m_found;
        Ranked ranked{rankSequence(m_order, rankValuesOf(candidate)), inputKeyOf(candidate),
                      std::move(candidate)};
        if (m_best.size() == kShownCandidates) {
            if (!better(ranked, m_best.front())) {
                return;
            }
            std::pop_heap(m_best.begin(), m_best.end(), better);
            m_best.pop_back();
        }
        m_best.push_back(std::move(ranked));
        std::push_heap(m_best.begin(), m_best.end(), better);
    }

    // A spring found that surely ranks after every one listed: counted, not kept.
    void countUnlisted() { ++m_found; }

    // Whether a spring with values within these bounds and these inputs surely ranks after every
    // one listed (never while the list has room).
    bool surelyOutranked(const RankValues& bounds, const std::array<Extended, 4>& inputs) const
    {
        if (m_best.size() < kShownCandidates) {
            return false;
        }
        const Ranked& worst = m_best.front();
        for (std::size_t i = 0; i < worst.sequence.size(); ++i) {
            const Interval key = rankKey(m_order, bounds, i);
            const Extended listed = worst.sequence[i].low;
            if (key.low > listed) {
                return true;
            }
            if (key.low != listed || key.high != listed) {
                return false;
            }
        }
        return worst.inputs < inputs;
    }

    void report(DesignReport<Result>& report)
    {
        std::sort_heap(m_best.begin(), m_best.end(), better);
        report.candidates.clear();
        for (Ranked& ranked : m_best) {
            report.candidates.push_back(std::move(ranked.candidate));
        }
        m_best.clear();
        report.found = m_found;
        report.order = m_order;
    }

private:
    struct Ranked
    {
        std::array<Interval, 3> sequence; // exact
        std::array<Extended, 4> inputs;
        Candidate<Result> candidate;
    };

    static bool better(const Ranked& a, const Ranked& b)
    {
        return rankedBefore(a.sequence, a.inputs, b.sequence, b.inputs);
    }

    DesignOrder m_order;
    std::vector<Ranked> m_best; // a heap whose top is the worst listed
    std::size_t m_found = 0;
};

} // namespace helmaro
