#include "core/checks/Tolerances.h"

#include <algorithm>
#include <tuple>

namespace helmaro {

namespace {

// The makers' pages the tables follow (docs/engineering-checks.md gives their addresses).
constexpr std::string_view kLoadSources = "JIS B 2704-2 (TC, BX, EX)";
constexpr std::string_view kRateSources = "JIS B 2704-2/-3 (TC, TE, BM, SN)";
constexpr std::string_view kTensionLoadSources = "JIS B 2704-3 (TE, ST, BM, SN)";
constexpr std::string_view kFreeLengthSources = "JIS B 2704-2/-3 (TE, ST, BM, SN, GK)";
constexpr std::string_view kCoilDiameterSources = "JIS B 2704-2/-3 (SN, ST, BM, BX, EX)";
constexpr std::string_view kSquarenessSources = "JIS B 2707 (BX)";
constexpr std::string_view kReferenceSources = "JIS B 2704-2/-3 (TC, TE, ST, BX)";

std::size_t indexOf(ToleranceGrade grade)
{
    return static_cast<std::size_t>(grade);
}

} // namespace

// Force at a specified length (compression) and spring rate (both kinds), by active coils.
// Every source gives the same figures; ST and the legacy B 2707 write the first band "3を超え".
const std::array<CoilBandRow, 2> kLoadAndRateTolerances{{
    {false, {5, 10, 15}, kRateSources},
    {true, {4, 8, 12}, kRateSources},
}};

// Free length, mm, both kinds (the figures most sources give):
// - the first band starts at D/d 4 (ST, BM, GK and the legacy tables; TC, SN start at 3);
// - 1級 8 to 15: at least ±0.5 (TC's tension page, SN, ST, BM, GK; TC's compression page ±0.6);
// - 3級 4 to 8: at least ±0.7 (TE, ST, SN; BM ±0.5).
const std::array<IndexBandRow, 3> kFreeLengthTolerances{{
    {4, 8, {{{1.0L, 0.2L}, {2.0L, 0.5L}, {3.0L, 0.7L}}}, kFreeLengthSources},
    {8, 15, {{{1.5L, 0.5L}, {3.0L, 0.7L}, {4.0L, 0.8L}}}, kFreeLengthSources},
    {15, 22, {{{2.0L, 0.6L}, {4.0L, 0.8L}, {6.0L, 1.0L}}}, kFreeLengthSources},
}};

// Coil diameter, mm, both kinds: all sources agree but for the first band's start (3 or 4).
const std::array<IndexBandRow, 3> kCoilDiameterTolerances{{
    {4, 8, {{{1.0L, 0.15L}, {1.5L, 0.2L}, {2.5L, 0.4L}}}, kCoilDiameterSources},
    {8, 15, {{{1.5L, 0.2L}, {2.0L, 0.3L}, {3.0L, 0.5L}}}, kCoilDiameterSources},
    {15, 22, {{{2.0L, 0.3L}, {3.0L, 0.5L}, {4.0L, 0.7L}}}, kCoilDiameterSources},
}};

// A tension spring's load at a specified length: ±(Fi·α1 + (F − Fi)·β); TE, ST, BM, SN agree.
const std::array<Extended, 3> kInitialTensionScatter{0.10L, 0.15L, 0.20L};
const std::array<CoilBandRow, 2> kTensionLoadSlopes{{
    {false, {5, 10, 15}, kTensionLoadSources},
    {true, {4, 8, 12}, kTensionLoadSources},
}};

// The inclination of a ground compression spring's outer surface at no load, × H0: the legacy
// B 2707 (BX); EX prints 3級 as 0.02·H0, which its own 4.6° contradicts (arctan 0.08).
const std::array<Extended, 3> kSquareness{0.02L, 0.05L, 0.08L};

const ToleranceGradeInfo& toleranceGradeInfo(ToleranceGrade grade)
{
    return kToleranceGrades[indexOf(grade)];
}

std::optional<ToleranceGrade> toleranceGradeNumbered(int number)
{
    for (const ToleranceGradeInfo& info : kToleranceGrades) {
        if (info.number == number) {
            return info.grade;
        }
    }
    return std::nullopt;
}

std::optional<PercentAtLeast> cellFor(const std::array<IndexBandRow, 3>& table, Extended index,
                                      ToleranceGrade grade)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const IndexBandRow& row = table[i];
        const bool above = i == 0 ? index >= row.from : index > row.from;
        if (above && index <= row.to) {
            return row.grades[indexOf(grade)];
        }
    }
    return std::nullopt;
}

std::optional<Extended> percentFor(const std::array<CoilBandRow, 2>& table, Extended Na, ToleranceGrade grade)
{
    if (!(Na >= 3)) {
        return std::nullopt;
    }
    return table[Na > 10 ? 1 : 0].percent[indexOf(grade)];
}

namespace {

std::optional<Extended> dimension(const std::array<IndexBandRow, 3>& table, Extended index, Extended nominal,
                                  ToleranceGrade grade)
{
    const std::optional<PercentAtLeast> cell = cellFor(table, index, grade);
    if (!cell) {
        return std::nullopt;
    }
    return std::max(nominal * cell->percent / 100, cell->least);
}

constexpr std::string_view kIndexOutside = QT_TRANSLATE_NOOP(
    "Tolerance", "ばね指数が表の範囲（4～22）の外です。許容差は受渡当事者間の協定によります");
constexpr std::string_view kFewCoils =
    QT_TRANSLATE_NOOP("Tolerance", "有効巻数が 3 未満です。許容差は受渡当事者間の協定によります");
constexpr std::string_view kShortDeflection = QT_TRANSLATE_NOOP(
    "Tolerance", "指定長さでのたわみが 4 mm 未満です。荷重の許容差は 4 mm 以上のたわみを前提とします");

ToleranceRow coilDiameterRow(Extended D2, Extended index, ToleranceGrade grade)
{
    const std::optional<Extended> plusMinus = dimension(kCoilDiameterTolerances, index, D2, grade);
    return {.item = ToleranceItem::CoilDiameter,
            .nominal = D2,
            .plusMinus = plusMinus,
            .reference = false,
            .advice = plusMinus ? std::string_view() : kIndexOutside,
            .source = kCoilDiameterSources};
}

// Where loads are specified, the spring rate, the free length and the total coils are
// reference values.
ToleranceRow referenceRow(ToleranceItem item, Extended nominal)
{
    return {.item = item,
            .nominal = nominal,
            .plusMinus = std::nullopt,
            .reference = true,
            .source = kReferenceSources};
}

} // namespace

std::vector<ToleranceRow> compressionTolerances(const CompressionValues& v, const CheckSettings& settings,
                                                ToleranceGrade grade)
{
    std::vector<ToleranceRow> rows;
    const std::optional<Extended> percent = percentFor(kLoadAndRateTolerances, v.Na, grade);
    rows.push_back({.item = ToleranceItem::LoadAtFirstLength,
                    .nominal = v.P1,
                    .plusMinus = percent ? std::optional(v.P1 * *percent / 100) : std::nullopt,
                    .reference = false,
                    .advice = percent ? std::string_view() : kFewCoils,
                    .source = kLoadSources});
    rows.push_back(referenceRow(ToleranceItem::SpringRate, v.k));
    rows.push_back(referenceRow(ToleranceItem::FreeLength, v.x0));
    rows.push_back(coilDiameterRow(v.D2, v.c, grade));
    if (settings.endForm != EndForm::Unground) {
        rows.push_back({.item = ToleranceItem::Squareness,
                        .nominal = 0,
                        .plusMinus = kSquareness[indexOf(grade)] * v.x0,
                        .reference = false,
                        .advice = {},
                        .source = kSquarenessSources});
    }
    rows.push_back(referenceRow(ToleranceItem::TotalCoils, v.Na + 2 * v.Nt));
    return rows;
}

std::vector<ToleranceRow> tensionTolerances(const TensionValues& v, ToleranceGrade grade)
{
    std::vector<ToleranceRow> rows;
    const std::optional<Extended> slope = percentFor(kTensionLoadSlopes, v.Na, grade);
    const Extended scatter = kInitialTensionScatter[indexOf(grade)];
    for (const auto& [item, load, length] : {std::tuple{ToleranceItem::LoadAtFirstLength, v.P1, v.x1},
                                             std::tuple{ToleranceItem::LoadAtSecondLength, v.P2, v.x2}}) {
        std::string_view advice;
        if (!slope) {
            advice = kFewCoils;
        } else if (length - v.x0 < kLeastTensionDeflection) {
            advice = kShortDeflection;
        }
        rows.push_back(
            {.item = item,
             .nominal = load,
             .plusMinus = slope ? std::optional(v.P0 * scatter + (load - v.P0) * *slope / 100) : std::nullopt,
             .reference = false,
             .advice = advice,
             .source = kTensionLoadSources});
    }
    rows.push_back(referenceRow(ToleranceItem::SpringRate, v.k));
    rows.push_back(referenceRow(ToleranceItem::FreeLength, v.x0));
    rows.push_back(coilDiameterRow(v.D2, v.c, grade));
    return rows;
}

} // namespace helmaro
