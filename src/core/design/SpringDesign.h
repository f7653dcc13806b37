#pragma once

// Design from requirements: every spring of standard wire (WireDiameters.h), with an outer
// diameter on a 0.1 mm step inside the space and active coils on quarter turns (for tension
// springs every quarter turn whose loads can lie within the tolerance; for compression springs
// the one nearest the rate the load asks for), that meets the loads within the tolerance and
// passes every design rule. Each candidate
// is judged by recomputeTension or recomputeCompression on the very texts a user would type
// into the calculation window, so opened there it shows exactly the listed values and no red.
// Candidates come sorted by stress ratio, then by the mass of their wire.

#include "core/calc/CompressionCalc.h"
#include "core/calc/StoredReal.h"
#include "core/calc/TensionCalc.h"
#include "core/text/Expected.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

// How many candidates a list shows; the count of all found is given beside it.
inline constexpr std::size_t kShownCandidates = 50;

// What both kinds require, as the texts the user typed.
struct DesignSpace
{
    std::string material;  // the wire's name, for its density; may be typed or empty
    std::string G;         // the shear modulus, as the window's field would hold it
    std::string odMax;     // the largest outer diameter
    std::string idMin;     // the smallest inner diameter; empty for none
    std::string tolerance; // of each load, in per cent
};

struct TensionRequirement
{
    DesignSpace space;
    HookKind hooks = HookKind::Round;
    std::string U1; // hook lengths, for U hooks
    std::string U2;
    std::string x1;
    std::string P1;
    std::string x2;
    std::string P2;
};

struct CompressionRequirement
{
    DesignSpace space;
    std::string Nt;    // end coils at each end
    std::string x0Min; // the free length, or the shortest of a range
    std::string x0Max; // the longest of the range; empty when the free length is one value
    std::string x1;
    std::string P1;
};

template <class Result>
struct Candidate
{
    std::string d; // the inputs found, as the texts to type
    std::string D2;
    std::string Na;
    std::string x0; // compression only: the free length, from the requirement or found in its range
    std::vector<ResultText<Result>> results; // as the calculation window shows them, in order
    Extended ratio = 0;                      // the stress ratio, as shown
    Extended mass = 0;                       // of the wire, in grams (hooks or end coils included, roughly)
};

template <class Result>
struct DesignReport
{
    std::vector<Candidate<Result>> candidates; // the best found, best first; at most kShownCandidates
    std::size_t found = 0;                     // how many were found in all
    // When none is found: why most of the springs tried failed.
    std::string_view reason;
};

// The requirements that a problem of the search can name; the command line spells them as its
// options, the window finds its fields by them.
enum class RequirementField
{
    ShearModulus,
    OdMax,
    IdMin,
    Tolerance,
    x1,
    P1,
    x2,
    P2,
    U1,
    U2,
    x0, // the free length, or either end of its range
    Nt,
};

// A requirement that cannot be searched: which one, and why.
struct DesignProblem
{
    RequirementField field;
    std::string message;
};

// The wire's mass as listed, in grams with two decimals: "12.34".
std::string massText(Extended grams);

Expected<DesignReport<TensionResult>, DesignProblem> designTension(const TensionRequirement& requirement);
Expected<DesignReport<CompressionResult>, DesignProblem>
designCompression(const CompressionRequirement& requirement);

} // namespace helmaro
