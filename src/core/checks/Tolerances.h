#pragma once

// The tolerances a spring maker works to, by the grade of JIS B 2704-2 (compression springs) and
// JIS B 2704-3 (tension springs): 1級, 2級, 3級. The standard's own tables could not be read
// where this program was written; every figure here follows the spring makers' pages that
// reproduce them (docs/engineering-checks.md names each page), taking the figure most of them
// give where they disagree. The tables are data, each row with its source, so that a user
// holding the standard can check and correct them in one place.
//
// The tolerances are computed from the recomputation's stored values, like the engineering
// checks: the loads at the specified lengths, the spring rate, the free length, the coil's outer
// diameter, for ground compression springs the inclination of the outer surface, and the total
// coils. Where loads are specified (a spring of this program always states its loads at its
// lengths), the free length and the total coils are reference values (参考値), without a
// tolerance.

#include "core/calc/CompressionCalc.h"
#include "core/calc/StoredReal.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/Units.h"
#include "core/checks/EngineeringChecks.h"
#include "core/checks/ToleranceGrade.h"
#include "core/text/TableOrder.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace helmaro {

// A cell of a dimension table: ±percent of the nominal value, at least ±least mm; the larger
// of the two holds.
struct PercentAtLeast
{
    Extended percent;
    Extended least; // mm
};

// A band of the spring index D/d (from, above `from` unless it is the first band, to `to`
// inclusive) with a cell for each grade.
struct IndexBandRow
{
    Extended from;
    Extended to;
    std::array<PercentAtLeast, 3> grades;
    std::string_view source;
};

// A band of active coils (3 to 10 inclusive, or above 10) with a percentage for each grade.
struct CoilBandRow
{
    bool aboveTen;
    std::array<Extended, 3> percent;
    std::string_view source;
};

// The tables (Tolerances.cpp states each row's source).
extern const std::array<CoilBandRow, 2> kLoadAndRateTolerances;   // compression load, both kinds' rate
extern const std::array<IndexBandRow, 3> kFreeLengthTolerances;   // mm, both kinds
extern const std::array<IndexBandRow, 3> kCoilDiameterTolerances; // mm, both kinds
extern const std::array<Extended, 3> kInitialTensionScatter;      // α1 of the tension load
extern const std::array<CoilBandRow, 2> kTensionLoadSlopes;       // β of the tension load, in %
extern const std::array<Extended, 3> kSquareness;                 // × H0, ground compression ends

enum class ToleranceItem
{
    LoadAtFirstLength,  // P1 at x1
    LoadAtSecondLength, // P2 at x2 (tension springs)
    SpringRate,
    FreeLength,
    CoilDiameter, // the outer diameter D2
    Squareness,   // compression springs with ground ends
    TotalCoils,   // compression springs
};

// Each item's key in JSON records (the unit in the name), its caption and its unit.
struct ToleranceItemInfo
{
    ToleranceItem item;
    std::string_view key;
    std::string_view caption; // shown translated: translate("Tolerance", caption)
    Unit unit;
};
inline constexpr std::array<ToleranceItemInfo, 7> kToleranceItems{{
    {ToleranceItem::LoadAtFirstLength, "P1_kgf", QT_TRANSLATE_NOOP("Tolerance", "荷重 P1（長さ x1）"),
     Unit::Force},
    {ToleranceItem::LoadAtSecondLength, "P2_kgf", QT_TRANSLATE_NOOP("Tolerance", "荷重 P2（長さ x2）"),
     Unit::Force},
    {ToleranceItem::SpringRate, "k_kgfmm", QT_TRANSLATE_NOOP("Tolerance", "ばね定数 k"), Unit::Rate},
    {ToleranceItem::FreeLength, "x0_mm", QT_TRANSLATE_NOOP("Tolerance", "自然長 x0"), Unit::Millimetre},
    {ToleranceItem::CoilDiameter, "D2_mm", QT_TRANSLATE_NOOP("Tolerance", "コイル外径 D2"), Unit::Millimetre},
    {ToleranceItem::Squareness, "inclination_mm", QT_TRANSLATE_NOOP("Tolerance", "コイル外側面の傾き"),
     Unit::Millimetre},
    {ToleranceItem::TotalCoils, "totalCoils", QT_TRANSLATE_NOOP("Tolerance", "総巻数"), Unit::Coils},
}};
constexpr const ToleranceItemInfo& toleranceItemInfo(ToleranceItem item)
{
    return kToleranceItems[static_cast<std::size_t>(item)];
}

struct ToleranceRow
{
    ToleranceItem item;
    Extended nominal;
    // ± this much in the nominal's unit; none for a reference value or where the standard leaves
    // it to agreement.
    std::optional<Extended> plusMinus;
    bool reference = false; // 参考値
    // Advice on the standard's conditions for this item; empty when it meets them. A source text,
    // shown through translate("Tolerance", advice).
    std::string_view advice = {};
    std::string_view source = {};
};

static_assert(inEnumOrder(kToleranceItems, &ToleranceItemInfo::item));

// The least deflection at a specified length of a tension spring that the load tolerance
// assumes, in mm (ST, SN).
inline constexpr Extended kLeastTensionDeflection = 4;

std::vector<ToleranceRow> compressionTolerances(const CompressionValues& values,
                                                const CheckSettings& settings, ToleranceGrade grade);
std::vector<ToleranceRow> tensionTolerances(const TensionValues& values, ToleranceGrade grade);

// A band's cell for a spring index; none outside the table (D/d below 4 or above 22), where the
// standard gives no figure.
std::optional<PercentAtLeast> cellFor(const std::array<IndexBandRow, 3>& table, Extended index,
                                      ToleranceGrade grade);
// A percentage for active coils; none below 3 coils, where the standard leaves it to agreement.
std::optional<Extended> percentFor(const std::array<CoilBandRow, 2>& table, Extended Na,
                                   ToleranceGrade grade);

} // namespace helmaro
