#pragma once

// Why the springs a design search tried were not candidates, counted, so that a search that
// finds none can say what stood most in the way.

#include "core/calc/CompressionCalc.h"
#include "core/calc/TensionCalc.h"
#include "core/text/Translation.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace helmaro {

// A spring tried that was not a candidate: the loads, a rule broken (its own reason, a column of
// the rule tables) or one of the search's own limits.
struct Rejection
{
    enum class Kind
    {
        Loads,           // a load outside the tolerance
        LoadsOutOfReach, // no active coils give the loads: said only when nothing else was tried
        InitialTension,  // a tension spring's initial tension alone passes a load: likewise
        TooManyCoils,    // millions of turns: no spring made
        Rule,            // a design rule of the calculation window: `reason` says which
        CoilBound,       // the shortest working length Hs + Sa passes the shortest length asked for
        SolidMargin,     // too little room left to the solid height Hs
        FreeLengthLimit, // longer than the longest free length asked for
        Stopped,         // the recomputation stopped (a value too large to show)
    };
    Kind kind = Kind::Loads;
    std::string_view reason; // the rule's reason, for Kind::Rule

    static Rejection rule(TensionCheck check);
    static Rejection rule(CompressionCheck check);
};

// What a search says when nothing fits inside the space at all.
inline constexpr std::string_view kNoSpace =
    QT_TRANSLATE_NOOP("DesignReason", "最大外径・最小内径の中に収まる線径とコイル外径がありません");

class RejectionTally
{
public:
    void add(Rejection rejection, std::size_t count = 1)
    {
        if (count == 0) {
            return;
        }
        // A handful of reasons, each a text of the rule tables: a short list is fastest.
        for (auto& [listed, counted] : m_counts) {
            if (listed.kind == rejection.kind &&
                (listed.reason.data() == rejection.reason.data() || listed.reason == rejection.reason)) {
                counted += count;
                return;
            }
        }
        m_counts.emplace_back(rejection, count);
    }
    void add(Rejection::Kind kind, std::size_t count = 1) { add(Rejection{kind, {}}, count); }

    // The reason most springs tried were excluded for. Wires and diameters that no number of
    // coils brings to the loads count only when no spring was tried at all: the springs that
    // could give the loads say more of what stands in the way. Then the most frequent of them.
    // The source text, of the context "DesignReason".
    std::string_view mostFrequent() const;

private:
    std::vector<std::pair<Rejection, std::size_t>> m_counts; // in the order first met
};

} // namespace helmaro
