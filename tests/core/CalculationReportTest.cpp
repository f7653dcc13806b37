// The calculation report's content: the texts `helmaro check --checks` gives, the rows in the
// window's order with the rule stated at each and judged on its own, a stopped calculation,
// and the line picture's geometry.

#include "core/report/CalculationReport.h"

#include "cli/EnglishTexts.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionFieldTable.h"
#include "core/report/CheckSentences.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SpringFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace helmaro {
namespace {

DataSheet exampleSheet(SpringKind kind)
{
    const std::string name = kind == SpringKind::Tension ? "example.Tsp" : "example.Csp";
    std::ifstream in(std::string(HELMARO_TEST_DATA) + "/" + name, std::ios::binary);
    return readSpringFile(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

template <class Field>
DataSheet changed(SpringKind kind, std::initializer_list<std::pair<Field, std::string>> lines)
{
    DataSheet sheet = exampleSheet(kind);
    for (const auto& [field, text] : lines) {
        sheet.replaceLine(*fieldInfo(field).sheetLine, text);
    }
    return sheet;
}

const ReportRow* rowNamed(const std::vector<ReportRow>& rows, std::string_view symbol)
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const ReportRow& row) { return row.symbol == symbol; });
    return found == rows.end() ? nullptr : &*found;
}

class ReportOfEachKind : public testing::TestWithParam<SpringKind>
{
};

INSTANTIATE_TEST_SUITE_P(Kinds, ReportOfEachKind,
                         testing::Values(SpringKind::Tension, SpringKind::Compression));

// Every input is its sheet line, every result and check the text check gives, in the window's
// order; the title block names the spring and the program.
TEST_P(ReportOfEachKind, ShowsWhatCheckReports)
{
    const SpringKind kind = GetParam();
    const DataSheet sheet = exampleSheet(kind);
    CheckSettings settings;
    settings.forcingFrequency = 30;
    const ReportContent report = calculationReport(kind, sheet, settings, "2026/12/16");
    const SpringCheck check = checkSpringSheet(kind, sheet, settings);

    EXPECT_EQ(report.title, kind == SpringKind::Tension ? "引張りばね計算書" : "圧縮ばね計算書");
    EXPECT_EQ(report.partCode, sheet.line(2));
    EXPECT_EQ(report.drawingNumber, sheet.line(4));
    EXPECT_EQ(report.material, sheet.line(6));
    EXPECT_EQ(report.program, "Helmaro 2.01");
    EXPECT_EQ(report.date, "2026/12/16");

    for (const CheckedResult& result : check.results) {
        const ReportRow* row = rowNamed(report.results, result.quantity->symbol);
        ASSERT_NE(row, nullptr) << result.quantity->key;
        EXPECT_EQ(row->value, result.text) << result.quantity->key;
        EXPECT_EQ(row->unit, unitText(result.quantity->unit));
    }
    EXPECT_EQ(report.results.size(), check.results.size());
    EXPECT_EQ(rowNamed(report.inputs, "d")->value, "2");
    EXPECT_EQ(rowNamed(report.inputs, "Na")->value, "10");
    EXPECT_EQ(report.inputs.front().caption, "横弾性係数") << "the window's first input";
    EXPECT_EQ(report.inputs.front().value, "8000");
    // The window's order, not the computation's: Dm first, τ／τa last.
    EXPECT_EQ(report.results.back().caption, "τ／τa");
    EXPECT_EQ(rowNamed(report.results, kind == SpringKind::Tension ? "U1" : "Dm"), &report.results.front());

    EXPECT_EQ(report.verdict, ReportContent::Verdict::Passed);
    EXPECT_EQ(report.verdictText, "設計基準: すべて満たしています。");
    EXPECT_NE(report.settings.find("加振振動数 30 Hz"), std::string::npos) << report.settings;
    ASSERT_EQ(report.checks.size(), check.engineering->size());
    for (std::size_t i = 0; i < report.checks.size(); ++i) {
        const CheckResult& result = (*check.engineering)[i];
        EXPECT_EQ(report.checks[i].caption, checkInfo(result.id).caption);
        EXPECT_EQ(report.checks[i].value, result.value ? checkFigureText(*result.value) : result.note);
        EXPECT_EQ(report.checks[i].verdict, verdictCaption(result.verdict));
        EXPECT_EQ(report.checks[i].source, checkInfo(result.id).source);
    }
    EXPECT_TRUE(report.diagram);
    EXPECT_TRUE(report.outline);
}

// Every rule is stated at its row and judged there on its own, also after the first broken
// one; the verdict under the results is that first one's message, as the window shows it.
TEST(CalculationReport, JudgesEveryRuleAtItsRow)
{
    using C = CompressionField;
    const ReportContent report = calculationReport(
        SpringKind::Compression, changed<C>(SpringKind::Compression, {{C::Na, "2"}, {C::x1, "60"}}), {}, "");
    const ReportRow* coils = rowNamed(report.inputs, "Na");
    const ReportRow* free = rowNamed(report.inputs, "x0");
    const ReportRow* index = rowNamed(report.results, "c");
    ASSERT_TRUE(coils && free && index);
    EXPECT_EQ(coils->criterion, "Na ≧ 3");
    EXPECT_EQ(coils->holds, false);
    EXPECT_EQ(free->criterion, "x1 ≦ x0、x2 ≦ x0");
    EXPECT_EQ(free->holds, false) << "judged although an earlier rule broke";
    EXPECT_EQ(index->holds, true);
    EXPECT_EQ(rowNamed(report.inputs, "d")->criterion, "") << "no rule is stated at the wire";
    EXPECT_EQ(report.verdict, ReportContent::Verdict::Broken);
    EXPECT_EQ(report.verdictText, "設計基準: 有効巻数Naが範囲外です。有効巻数Na3以上に調節して下さい。");

    using T = TensionField;
    const ReportContent tension =
        calculationReport(SpringKind::Tension, changed<T>(SpringKind::Tension, {{T::x1, "80"}}), {}, "");
    EXPECT_EQ(rowNamed(tension.inputs, "x1")->holds, false);
    EXPECT_EQ(rowNamed(tension.results, "x0")->holds, true) << "x0 56 is shorter than both lengths";
    EXPECT_EQ(tension.verdictText, "設計基準: 取付長x1が荷重長x2を超えています。調節して下さい。");
}

// The first page's word on the whole spring names every rule and check that does not hold.
// The overall word names every broken rule and failing check, and counts the makers' advice on
// the tolerances (two active coils lie below the tables).
TEST(CalculationReport, OverallWordCountsRulesAndChecks)
{
    using C = CompressionField;
    CheckSettings oneEndFree;
    oneEndFree.endCondition = 1;
    const struct
    {
        DataSheet sheet;
        CheckSettings settings;
        std::string overall;
        bool holds;
    } cases[] = {
        {exampleSheet(SpringKind::Compression),
         {},
         "総合: 設計基準と工学的な検討をすべて満たしています。",
         true},
        {exampleSheet(SpringKind::Compression), oneEndFree,
         "総合: 次を満たしていません: 座屈たわみ sK、座屈の余裕 sK/(x0−x1)。", false},
        {changed<C>(SpringKind::Compression, {{C::Na, "2"}}), oneEndFree,
         "総合: 次を満たしていません: 有効巻数 Na、ピッチ p、τ／τa、座屈たわみ sK、座屈の余裕 sK/(x0−x1)、"
         "密着時の応力 τc。許容差について注意が 1 件あります（要目表の注）。",
         false},
        {changed<C>(SpringKind::Compression, {{C::d, ""}}),
         {},
         "総合: 計算が止まっているため判定できません。",
         false},
    };
    for (const auto& c : cases) {
        const ReportContent report = calculationReport(SpringKind::Compression, c.sheet, c.settings, "");
        EXPECT_EQ(report.overall, c.overall);
        EXPECT_EQ(report.overallHolds, c.holds) << c.overall;
    }
}

// A report in English shows the hook kind and direction in English; the file keeps its words.
TEST(CalculationReport, HookChoicesInTheReportsLanguage)
{
    const auto choices = [] {
        const ReportContent report =
            calculationReport(SpringKind::Tension, exampleSheet(SpringKind::Tension), {}, "");
        std::vector<std::string> values;
        for (const ReportRow& row : report.inputs) {
            for (const TensionField field : {TensionField::HookKind, TensionField::HookDirection}) {
                if (row.caption == translate("SheetLabel", fieldInfo(field).sheetLabel)) {
                    values.push_back(row.value);
                }
            }
        }
        return values;
    };
    EXPECT_EQ(choices(), (std::vector<std::string>{"丸フック", "異方向"}));
    const std::vector<std::string> english = [&] {
        const TranslatorScope speaking(&englishTexts());
        return choices();
    }();
    EXPECT_EQ(english, (std::vector<std::string>{"Round", "Opposite"}));
}

// A calculation that stopped still lists its inputs, says where and why as check does, and
// judges no rule.
TEST(CalculationReport, StoppedCalculationSaysWhereAndKeepsTheInputs)
{
    using C = CompressionField;
    const ReportContent report = calculationReport(
        SpringKind::Compression, changed<C>(SpringKind::Compression, {{C::d, "abc"}}), {}, "");
    EXPECT_EQ(report.verdict, ReportContent::Verdict::Stopped);
    EXPECT_EQ(report.verdictText, "計算停止: 線径 d（9行目）の「abc」は数値ではありません。");
    EXPECT_EQ(rowNamed(report.inputs, "d")->value, "abc");
    EXPECT_TRUE(rowNamed(report.inputs, "d")->stopped) << "the row it stopped at";
    EXPECT_EQ(rowNamed(report.inputs, "x0")->value, "50");
    EXPECT_FALSE(rowNamed(report.inputs, "x0")->stopped);
    for (const ReportRow& row : report.results) {
        EXPECT_EQ(row.value, "") << row.caption;
        EXPECT_FALSE(row.holds) << row.caption;
    }
    EXPECT_FALSE(report.diagram);
    EXPECT_FALSE(report.outline);
    ASSERT_FALSE(report.checks.empty());
    EXPECT_TRUE(report.checks.front().note);
}

// The picture's wire spans the free length and the outer diameter exactly, and its dimensions
// measure them; a spring of many turns is drawn with a break and still states its true length.
TEST(SpringOutline, WireAndDimensionsMatchTheSpring)
{
    const ReportContent compression =
        calculationReport(SpringKind::Compression, exampleSheet(SpringKind::Compression), {}, "");
    const ReportContent tension =
        calculationReport(SpringKind::Tension, exampleSheet(SpringKind::Tension), {}, "");
    const struct
    {
        const ReportContent& report;
        double inside; // how far the wire reaches past the dimension's ends: the hooks' wire
        double x0;
    } cases[] = {{compression, 0, 50}, {tension, 2, 56}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.report.outline);
        const SpringOutline& outline = *c.report.outline;
        double low = 1e9, high = -1e9, top = -1e9, bottom = 1e9;
        for (const OutlineStroke& stroke : outline.strokes) {
            if (stroke.kind != OutlineStroke::Kind::WireFront &&
                stroke.kind != OutlineStroke::Kind::WireBack) {
                continue;
            }
            for (const OutlinePoint& p : stroke.points) {
                low = std::min(low, p.z - outline.wire / 2);
                high = std::max(high, p.z + outline.wire / 2);
                top = std::max(top, p.y + outline.wire / 2);
                bottom = std::min(bottom, p.y - outline.wire / 2);
            }
        }
        EXPECT_NEAR(low, -c.inside, 1e-9);
        EXPECT_NEAR(high, c.x0 + c.inside, 1e-9);
        EXPECT_NEAR(top, 10, 1e-9) << "D2 20";
        EXPECT_NEAR(bottom, -10, 1e-9);
        ASSERT_EQ(outline.dimensions.size(), 2u);
        EXPECT_NEAR(outline.dimensions[0].to.z - outline.dimensions[0].from.z, c.x0, 1e-9);
        EXPECT_EQ(outline.dimensions[0].text, "x0 = " + std::to_string(static_cast<int>(c.x0)));
        EXPECT_NEAR(outline.dimensions[1].to.y - outline.dimensions[1].from.y, 20, 1e-9);
        EXPECT_EQ(outline.dimensions[1].text, "D2 = 20");
    }

    using C = CompressionField;
    const ReportContent many =
        calculationReport(SpringKind::Compression,
                          changed<C>(SpringKind::Compression, {{C::Na, "1000"}, {C::x0, "5000"}}), {}, "");
    ASSERT_TRUE(many.outline);
    EXPECT_LT(many.outline->strokes.size(), 2 * (2 * kOutlineTurnsKept + 2) + 4);
    EXPECT_EQ(std::count_if(many.outline->strokes.begin(), many.outline->strokes.end(),
                            [](const OutlineStroke& s) { return s.kind == OutlineStroke::Kind::Break; }),
              2);
    EXPECT_EQ(many.outline->dimensions[0].text, "x0 = 5000");
    EXPECT_LT(many.outline->high.z, 500) << "the left-out turns take no room";

    // A wire as thick as half its coil leaves no hole: the calculation stops at D2, and the
    // report draws neither the spring nor its diagram, and says why.
    const ReportContent thick = calculationReport(
        SpringKind::Compression, changed<C>(SpringKind::Compression, {{C::d, "11"}}), {}, "");
    EXPECT_FALSE(thick.outline);
    EXPECT_FALSE(thick.diagram);
    EXPECT_NE(thick.verdictText.find("線径 d の2倍より大きくしてください"), std::string::npos)
        << thick.verdictText;
}

// The distance from a point to a segment.
double distance(OutlinePoint p, OutlinePoint a, OutlinePoint b)
{
    const double dz = b.z - a.z, dy = b.y - a.y;
    const double length2 = dz * dz + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.z - a.z) * dz + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.z - (a.z + t * dz), p.y - (a.y + t * dy));
}

// Each hook's wire, from the body into its loop, keeps a wire's width clear of the rest of that
// loop, for whole and fractional active turns and both directions: it never runs over it.
TEST(SpringOutline, HookLeadsKeepClearOfTheirLoops)
{
    using T = TensionField;
    for (const char* coils : {"10", "10.5", "10.25", "10.75"}) {
        for (const char* direction : {"異方向", "同方向"}) {
            const ReportContent report = calculationReport(
                SpringKind::Tension,
                changed<T>(SpringKind::Tension, {{T::Na, coils}, {T::HookDirection, direction}}), {}, "");
            ASSERT_TRUE(report.outline);
            const SpringOutline& outline = *report.outline;
            std::vector<const OutlineStroke*> wire;
            for (const OutlineStroke& stroke : outline.strokes) {
                if (stroke.kind == OutlineStroke::Kind::WireFront ||
                    stroke.kind == OutlineStroke::Kind::WireBack) {
                    wire.push_back(&stroke);
                }
            }
            // The right hook: its loop last, the lead from the body before it.
            const OutlineStroke& loop = *wire.back();
            const std::vector<OutlinePoint>& lead = wire[wire.size() - 2]->points;
            const OutlinePoint joint = loop.points.front();
            for (std::size_t i = 1; i < lead.size(); ++i) {
                for (const OutlinePoint& p : loop.points) {
                    if (std::hypot(p.z - joint.z, p.y - joint.y) < 3 * outline.wire) {
                        continue; // where the lead runs into the loop
                    }
                    EXPECT_GE(distance(p, lead[i - 1], lead[i]), outline.wire - 1e-9)
                        << "Na " << coils << ", " << direction << ", at " << p.z << ", " << p.y;
                }
            }
        }
    }
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

const ParticularsRow* particularsRow(const ParticularsTable& table, std::string_view item,
                                     std::string_view symbol = {})
{
    const auto found = std::find_if(table.rows.begin(), table.rows.end(), [&](const ParticularsRow& row) {
        return row.item == item && (symbol.empty() || row.symbol == symbol);
    });
    return found == table.rows.end() ? nullptr : &*found;
}

// The particulars table of a tension spring holds the window's figures, each load with its tolerance
// by the grade's formula; the loads table starts at the free length under the initial tension
// and ends at x2 with the window's τ; the maker's extras stand where the file has no line.
TEST(ParticularsTable, ATensionSpringAsTheMakerReadsIt)
{
    const DataSheet sheet = exampleSheet(SpringKind::Tension);
    CheckSettings settings;
    settings.grade = ToleranceGrade::Third;
    const SpringCheck check = checkSpringSheet(SpringKind::Tension, sheet, settings);
    const MakerExtras extras{.designation = "SWP-B",
                             .direction = CoilingDirection::Left,
                             .surface = "防錆油",
                             .remarks = "全数検査",
                             .others = {}};
    const ParticularsTable table = particularsOf(check, sheet, extras, UnitSystem::Kgf);
    EXPECT_EQ(table.grade, "3級");
    EXPECT_EQ(particularsRow(table, "材料")->value, "SWP-B");
    EXPECT_EQ(particularsRow(table, "巻方向")->value, "左巻");
    EXPECT_EQ(particularsRow(table, "表面処理")->value, "防錆油");
    EXPECT_EQ(particularsRow(table, "備考")->value, "全数検査");
    EXPECT_EQ(particularsRow(table, "フック形状")->value, "丸フック、異方向");
    const auto result = [&](TensionResult r) {
        return std::string(reachedText(recomputeTension(tensionInputsFromSheet(sheet)).texts, r));
    };
    const ParticularsRow* P1 = particularsRow(table, "指定長さのときの荷重", "P1");
    ASSERT_NE(P1, nullptr);
    EXPECT_EQ(P1->value, result(TensionResult::P1));
    EXPECT_EQ(P1->unit, "kgf");
    EXPECT_EQ(P1->kgf, "") << "kgf only beside an SI figure";
    EXPECT_EQ(P1->tolerance, "±0.4745"); // 1.5493 × 0.20 + (2.6467 − 1.5493) × 0.15
    EXPECT_EQ(particularsRow(table, "自由長", "x0")->tolerance, "参考値");
    EXPECT_EQ(particularsRow(table, "ばね定数", "k")->tolerance, "参考値");

    ASSERT_EQ(table.loads.size(), 3u);
    EXPECT_EQ(table.loads.front().load, result(TensionResult::P0));
    EXPECT_EQ(table.loads.front().deflection, "0");
    EXPECT_EQ(table.loads.back().length, "70");
    EXPECT_EQ(table.loads.back().load, result(TensionResult::P2));
    EXPECT_EQ(table.loads.back().stress, result(TensionResult::T));
    EXPECT_EQ(table.loads.back().deflection, "14");
    EXPECT_TRUE(table.advice.empty());

    // In SI each load, rate and stress is its kgf figure times 9.80665, that figure beside it.
    const ParticularsTable si = particularsOf(check, sheet, extras, UnitSystem::Si);
    const ParticularsRow* P1si = particularsRow(si, "指定長さのときの荷重", "P1");
    EXPECT_EQ(P1si->value, figureIn(UnitSystem::Si, Unit::Force, P1->value));
    EXPECT_EQ(P1si->unit, "N");
    EXPECT_EQ(P1si->kgf, P1->value + " kgf");
    EXPECT_EQ(P1si->tolerance, "±" + *figureIn(UnitSystem::Si, Unit::Force, "0.4745"));
    EXPECT_EQ(particularsRow(si, "コイル外径", "D2")->value, "20") << "lengths are the same in both";
    EXPECT_EQ(si.loads.back().stress, figureIn(UnitSystem::Si, Unit::Stress, result(TensionResult::T)));
    EXPECT_EQ(si.loads.back().stressKgf, result(TensionResult::T));
    EXPECT_EQ(si.stressUnit, "N/mm²");
}

// Without a designation the file's material stands; a spring whose calculation stopped has no
// particulars; the advice of the tables reaches the report's overall word.
TEST(ParticularsTable, MaterialStopAndAdvice)
{
    const DataSheet sheet = exampleSheet(SpringKind::Compression);
    const SpringCheck check = checkSpringSheet(SpringKind::Compression, sheet, CheckSettings());
    const ParticularsTable table = particularsOf(check, sheet, {}, UnitSystem::Kgf);
    EXPECT_EQ(particularsRow(table, "材料")->value, sheet.line(6));
    EXPECT_EQ(particularsRow(table, "巻方向")->value, "指定なし");
    EXPECT_EQ(particularsRow(table, "コイル外側面の傾き"), nullptr) << "ends not ground";
    CheckSettings ground;
    ground.endForm = EndForm::Ground;
    const ParticularsTable groundTable =
        particularsOf(checkSpringSheet(SpringKind::Compression, sheet, ground), sheet, {}, UnitSystem::Kgf);
    const ParticularsRow* inclination = particularsRow(groundTable, "コイル外側面の傾き");
    ASSERT_NE(inclination, nullptr);
    EXPECT_EQ(inclination->value, "") << "a limit, no nominal value";
    EXPECT_EQ(inclination->tolerance, "2.5 以下"); // 0.05 × x0 50, 2級
    EXPECT_EQ(particularsRow(table, "備考"), nullptr);

    using C = CompressionField;
    const DataSheet stopped = changed<C>(SpringKind::Compression, {{C::d, ""}});
    EXPECT_TRUE(particularsOf(checkSpringSheet(SpringKind::Compression, stopped, CheckSettings()), stopped,
                              {}, UnitSystem::Si)
                    .rows.empty());

    // D/d 25: outside the tables, the coil diameter by agreement.
    const DataSheet slender = changed<C>(SpringKind::Compression, {{C::d, "1"}, {C::D2, "26"}});
    const ParticularsTable outside = particularsOf(
        checkSpringSheet(SpringKind::Compression, slender, CheckSettings()), slender, {}, UnitSystem::Kgf);
    EXPECT_EQ(particularsRow(outside, "コイル外径", "D2")->tolerance, "協定による");
    ASSERT_EQ(outside.advice.size(), 1u);
    const ReportContent report = calculationReport(SpringKind::Compression, slender, {}, "");
    EXPECT_NE(report.overall.find("許容差について注意が 1 件あります"), std::string::npos) << report.overall;
}

} // namespace
} // namespace helmaro
