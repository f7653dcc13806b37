#pragma once

// A spring that the design search found, as the texts to type into its calculation window and
// the values that it shows there, and the search's answer: the best found and how many in all.

#include "core/calc/CompressionCalc.h"
#include "core/calc/StoredReal.h"
#include "core/calc/TensionCalc.h"
#include "core/design/DesignRequirement.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

// How many candidates a list shows; the count of all found is given beside it.
inline constexpr std::size_t kShownCandidates = 50;

template <class Result>
struct Candidate
{
    std::string d; // the inputs found, as the texts to type
    std::string D2;
    std::string Na;
    std::string x0; // compression only: the free length, from the requirement or found in its range
    std::vector<ResultText<Result>> results; // as the calculation window shows them, in order
    // Compression springs with a second working point: the load shown there (the window's P1
    // with x1 set to that length); empty otherwise.
    std::string secondLoad;
    Extended ratio = 0;     // the stress ratio, as shown, in per cent
    Extended loadError = 0; // the largest gap between a load shown and the load asked for, in per cent
    Extended mass = 0;      // of the wire, in grams (hooks or end coils included, roughly); see massKnown
    Extended length = 0;    // the free length shown, for the order by size
};

template <class Result>
struct DesignReport
{
    std::vector<Candidate<Result>> candidates; // the best found, best first; at most kShownCandidates
    std::size_t found = 0;                     // how many were found in all
    DesignOrder order = DesignOrder::StressRatio;
    // Whether the wire's density is known (wireDensity): otherwise the masses rank the springs
    // as a density of 1 would, and are not shown.
    bool massKnown = true;
    // When none is found: why most of the springs tried failed, as the source text of the
    // context "DesignReason" (shown through designReason()).
    std::string_view reason;
};

// A report's reason in the language in force.
template <class Result>
std::string_view designReason(const DesignReport<Result>& report)
{
    return translate("DesignReason", report.reason);
}

// The wire's mass as listed, in grams: two decimals from a gram on, "12.34", else three
// significant digits, "0.00214".
std::string massText(Extended grams);
// A load error as listed, in per cent with two decimals: "1.25".
std::string loadErrorText(Extended percent);

// A candidate's mass as the list shows it; empty where the wire's density is not known.
template <class Result>
std::string shownMass(const DesignReport<Result>& report, const Candidate<Result>& candidate)
{
    return report.massKnown ? massText(candidate.mass) : std::string();
}

} // namespace helmaro
