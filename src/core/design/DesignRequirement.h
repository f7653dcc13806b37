#pragma once

// What a designer asks of the design search, as the texts typed into the design window or given
// on the command line, and the same read as numbers and checked for contradictions. Reading
// also decides the sizes to try: the wire diameters (the stock series of WireDiameters.h, a range
// of it, or one diameter as given), and for each wire the outer diameters inside the space.

#include "core/calc/StoredReal.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/Units.h"
#include "core/checks/EngineeringChecks.h"
#include "core/text/Expected.h"
#include "core/text/Message.h"
#include "core/text/Translation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace helmaro {

// The order in which the springs found are listed.
enum class DesignOrder
{
    StressRatio, // the least stress ratio first, then the lightest
    LoadError,   // the loads nearest those asked for first, then the least stress ratio
    Mass,        // the lightest first, then the least stress ratio
    Size,        // the smallest outer diameter first, then the shortest free length
};

// Each order's name on the command line and the words the lists use for it.
struct DesignOrderInfo
{
    DesignOrder order;
    std::string_view name;
    std::string_view caption; // shown translated: translate("DesignOrder", caption)
};
inline constexpr std::array<DesignOrderInfo, 4> kDesignOrders{{
    {DesignOrder::StressRatio, "ratio", QT_TRANSLATE_NOOP("DesignOrder", "応力比の小さい順")},
    {DesignOrder::LoadError, "load", QT_TRANSLATE_NOOP("DesignOrder", "荷重の誤差の小さい順")},
    {DesignOrder::Mass, "mass", QT_TRANSLATE_NOOP("DesignOrder", "質量の小さい順")},
    {DesignOrder::Size, "size", QT_TRANSLATE_NOOP("DesignOrder", "外径・自然長の小さい順")},
}};
const DesignOrderInfo& designOrderInfo(DesignOrder order);
std::optional<DesignOrder> designOrderNamed(std::string_view name);

// What both kinds require, as the texts the user typed.
struct DesignSpace
{
    std::string material;  // the wire's name, for its density; may be typed or empty
    std::string G;         // the shear modulus, as the window's field would hold it
    std::string odMax;     // the largest outer diameter
    std::string idMin;     // the smallest inner diameter; empty for none
    std::string tolerance; // of each load, in per cent; empty for its default (DesignParameters.h)
};

// Limits on the spring itself; an empty text sets no limit.
struct SpringLimits
{
    std::string dMin = {};   // one wire diameter, used as given, or the least of a range of stock sizes
    std::string dMax = {};   // the largest of that range; empty when the wire is one diameter
    std::string D2 = {};     // one outer diameter, used as given
    std::string D2Step = {}; // the outer diameters' step, a multiple of 0.1 mm; empty for the default
    std::string NaStep = {}; // active coils in steps of "0.25", "0.5" or "1" turn; empty for the default
    std::string NaMax = {};  // the most active coils
    std::string freeLengthMax = {}; // tension springs: the longest free length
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
    SpringLimits limits = {};
    DesignOrder order = DesignOrder::StressRatio;
    // The system the loads are typed in: in SI newtons, divided by 9.80665 before the search.
    UnitSystem units = UnitSystem::Kgf;
};

struct CompressionRequirement
{
    DesignSpace space;
    std::string Nt;    // end coils at each end
    std::string x0Min; // the free length, or the shortest of a range
    std::string x0Max; // the longest of the range; empty when the free length is one value
    std::string x1;
    std::string P1;
    SpringLimits limits = {};
    DesignOrder order = DesignOrder::StressRatio;
    // A second working point xs, shorter than x1, with its load Ps, greater than P1; both empty
    // for none.
    std::string xs = {};
    std::string Ps = {};
    // The least gap between the solid height and the shortest working length, in mm; empty for
    // the default.
    std::string solidMargin = {};
    // What the solid height Hs and the shortest working length Hs + Sa are judged by, as the
    // engineering checks judge them: the end form, coiling and loading (the rest unused).
    CheckSettings ends = {};
    UnitSystem units = UnitSystem::Kgf;
};

// The requirement's parameters (DesignParameters.h): a problem of the search names one, the
// command line spells it as its option, the window finds its field by it.
enum class RequirementField
{
    P1,
    x1,
    P2,
    x2,
    xs, // a compression spring's second working point
    Ps,
    x0,    // the free length, or the short end of its range
    x0Max, // the long end of the range
    Nt,
    OdMax,
    IdMin,
    Material, // a choice, which the window states by its control, as Hooks and Order
    ShearModulus,
    Tolerance,
    Hooks,
    U1,
    U2,
    Order,
    d,    // the wire diameter, or the thin end of a range
    dMax, // the thick end of the range
    D2,
    D2Step,
    NaStep,
    NaMax,
    FreeLengthMax,
    SolidMargin, // the last
};
inline constexpr std::size_t kRequirementFieldCount =
    static_cast<std::size_t>(RequirementField::SolidMargin) + 1;

// A requirement that cannot be searched: which one, and why (shown where it is read).
struct DesignProblem
{
    RequirementField field;
    Message message;
};

// A size to try: the text typed into the calculation window and its value.
struct TriedSize
{
    std::string text;
    Extended value;
};

// The requirement's numbers that both kinds share.
struct SearchSpace
{
    Extended G = 0;
    Extended odMax = 0;
    std::optional<Extended> idMin;
    Extended tolerance = 0; // as a fraction
    // The wire's density in g/cm³ (wireDensity); none for a name of no known family, when the
    // masses are those of a density of 1, which ranks them alike, and are not shown.
    std::optional<Extended> density;
    std::vector<TriedSize> wires;
    std::optional<TriedSize> outerDiameter; // one outer diameter; else every one on the step
    long outerStepTenths = 1;
    long quarterStep = 1;          // active coils in steps of this many quarter turns
    std::optional<Extended> NaMax; // the most active coils
    std::optional<Extended> x0Max; // tension springs: the longest free length
    DesignOrder order = DesignOrder::StressRatio;

    // The outer diameters to try for a wire: inside the space, on the step, and with the spring
    // index from 4 to 15 (a mean diameter of 4 to 15 wire diameters).
    std::vector<TriedSize> outerDiameters(Extended d) const;
};

struct TensionNeeds
{
    SearchSpace space;
    Extended x1 = 0, P1 = 0, x2 = 0, P2 = 0;
    Extended hookLengths = 0; // U1 + U2 for U hooks; round hooks' follow from the diameter
};

struct CompressionNeeds
{
    SearchSpace space;
    Extended Nt = 0;
    std::vector<TriedSize> freeLengths;
    Extended x1 = 0, P1 = 0;
    std::optional<std::pair<Extended, Extended>> second; // xs and Ps
    Extended solidMargin = 0;
    CheckSettings ends; // the end form, coiling and loading of Hs and Hs + Sa
    // The shortest length the spring works at: xs with a second working point, else x1.
    Extended shortestLength() const { return second ? second->first : x1; }
};

Expected<TensionNeeds, DesignProblem> readRequirement(const TensionRequirement& requirement);
Expected<CompressionNeeds, DesignProblem> readRequirement(const CompressionRequirement& requirement);

// A count of steps (tenths, halves, quarters) as a whole number, saturated far inside long's
// range, so that a step or two more cannot overflow: a limit beyond any spring limits nothing,
// and no conversion leaves its range. Not a number counts as none.
long saturatedSteps(Extended steps);

// A number of tenths or quarters as the text a user would type: "20", "20.3", "10.25".
std::string decimalText(long units, int perUnit);

} // namespace helmaro
