/*
 * Assembles the calculation report of one spring from a single run of the sheet check. The result
 * of that run is handed to a function for the spring's kind, which fills the identification, the
 * input and result rows and the outline, and then to shared steps for the verdict, the engineering
 * checks and the overall sentence. All of them write into the same ReportContent, and the overall
 * sentence reads what the others left there, so it has to come after them.
 */
#include "core/report/CalculationReport.h"

#include "core/Version.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/NumberText.h"
#include "core/calc/TensionFieldTable.h"
#include "core/report/CheckSentences.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"

namespace helmaro {

namespace {

// Works for either field enum through the overloads of fieldInfo. A field that has no line on the
// sheet gives an empty text.
template <class Field>
std::string lineOf(const DataSheet& sheet, Field field)
{
    const std::optional<std::size_t> line = fieldInfo(field).sheetLine;
    return line ? sheet.line(*line) : std::string();
}

// A row of a field that shows a quantity, with the rule stated at it and its verdict, and
// whether the calculation stopped there.
template <class Field, class Rules, class Values>
ReportRow rowOf(Field field, std::string value, const Rules& rules, const std::optional<Values>& values,
                const SpringCheck& check, UnitSystem units)
{
    // Dereferenced without a test, so the field must show a quantity. The hook kind and direction
    // rows are built by the choice lambda in tensionReport instead.
    const Quantity& quantity = *fieldInfo(field).quantity;
    ReportRow row;
    row.caption = translate("Quantity", quantity.caption);
    row.symbol = shownSymbol(quantity);
    row.unit = unitText(quantity.unit, units);
    // Only a readable number converts; an empty or unreadable text is kept as it stands. With
    // "2.6513" for a load, kgf becomes "2.6513 kgf" and value the converted figure alone.
    if (units == UnitSystem::Si && convertsToSi(quantity.unit) && parseNumberText(value)) {
        row.kgf = value + " " + unitText(quantity.unit);
        row.value = figureText(units, quantity.unit, value, FigureForm::Alone);
    } else {
        // Moving is possible only in this branch, since the other one reads the text twice.
        row.value = std::move(value);
    }
    row.stopped = check.stop && sameQuantity(check.stop->at, &quantity);
    for (const auto& rule : rules) {
        if (rule.shownAt == field) {
            row.criterion = translate("DesignRule", rule.criterion);
            // Without values the criterion is still printed but holds stays empty, which
            // addOverall takes as not judged rather than as failing.
            if (values) {
                row.holds = !rule.broken(*values);
            }
        }
    }
    return row;
}

// The text a result reached; empty when the calculation stopped first.
std::string resultText(const SpringCheck& check, const Quantity& quantity)
{
    // Matched by quantity and not by position, so the order of check.results does not matter; the
    // order of the rows comes from the caller's list.
    for (const CheckedResult& result : check.results) {
        if (sameQuantity(result.quantity, &quantity)) {
            return result.text;
        }
    }
    return {};
}

// Every field in the list gets its row even when the calculation stopped before it: the value is
// then empty, while caption, unit and criterion remain.
template <class Field, std::size_t N, class Rules, class Values>
void addResults(ReportContent& report, const std::array<Field, N>& shown, const SpringCheck& check,
                const Rules& rules, const std::optional<Values>& values)
{
    for (const Field field : shown) {
        report.results.push_back(
            rowOf(field, resultText(check, *fieldInfo(field).quantity), rules, values, check, report.units));
    }
}

// A stop is tested before a broken rule, the same order as in verdictSentence, so the enumerator
// and the sentence agree.
void addVerdict(ReportContent& report, const SpringCheck& check)
{
    report.verdict = check.stop        ? ReportContent::Verdict::Stopped
                     : check.message() ? ReportContent::Verdict::Broken
                                       : ReportContent::Verdict::Passed;
    report.verdictText = verdictSentence(check);
}

void addChecks(ReportContent& report, const SpringCheck& check)
{
    report.settings = settingsSentence(check.kind, check.settings);
    // value_or returns the vector by value and the range-for keeps it alive until the loop ends.
    // Without engineering results the loop runs zero times and only the settings text is set.
    for (const CheckResult& result : check.engineering.value_or(std::vector<CheckResult>())) {
        const CheckInfo& info = checkInfo(result.id);
        // A result without a figure puts its note into value and leaves unit and kgf empty. Only
        // the Fails verdict sets fails, so a check that ends in advice does not count against the
        // overall result.
        report.checks.push_back(
            {.caption = std::string(translate("Check", info.caption)),
             .value = result.value ? checkFigureIn(report.units, info.unit, *result.value)
                                   : std::string(checkNote(result)),
             .note = !result.value,
             .unit = result.value ? unitText(info.unit, report.units) : std::string(),
             .kgf = result.value && report.units == UnitSystem::Si && convertsToSi(info.unit)
                        ? checkFigureText(*result.value) + " " + unitText(info.unit)
                        : std::string(),
             .verdict = std::string(verdictCaption(result.verdict)),
             .fails = result.verdict == CheckVerdict::Fails,
             .source = std::string(translate("Check", info.source))});
    }
}

// Requires the verdict, both row lists, the checks and the particulars to be filled already.
void addOverall(ReportContent& report)
{
    // A stopped calculation cannot be judged, so neither the failing names nor the advice count is
    // added.
    if (report.verdict == ReportContent::Verdict::Stopped) {
        report.overallHolds = false;
        report.overall = translate("CalculationReport", "総合: 計算が止まっているため判定できません。");
        return;
    }
    std::string failing;
    // Puts the separator before each name but the first, so the names A and B give "A、B".
    const auto add = [&](const std::string& name) {
        failing += (failing.empty() ? std::string() : std::string(translate("CommandLine", "、"))) + name;
    };
    for (const std::vector<ReportRow>* rows : {&report.inputs, &report.results}) {
        for (const ReportRow& row : *rows) {
            // Both tests are needed: a row without a rule, or one not judged, has an empty holds
            // and must not be listed as failing.
            if (row.holds && !*row.holds) {
                add(row.symbol.empty() ? row.caption : row.caption + " " + row.symbol);
            }
        }
    }
    for (const ReportCheckRow& row : report.checks) {
        if (row.fails) {
            add(row.caption);
        }
    }
    report.overallHolds = failing.empty();
    report.overall =
        failing.empty()
            ? std::string(
                  translate("CalculationReport", "総合: 設計基準と工学的な検討をすべて満たしています。"))
            : filledIn(translate("CalculationReport", "総合: 次を満たしていません: %1。"), {failing});
    // The advice is added to the sentence after overallHolds is settled, so a spring with
    // tolerance advice alone still holds.
    const std::size_t advice = report.particulars.advice.size();
    if (advice > 0) {
        report.overall +=
            filledIn(translate("CalculationReport", "許容差について注意が %1 件あります（要目表の注）。"),
                     {std::to_string(advice)});
    }
}

// Field must name Name, Code, Number and Material, as both field enums do. The material set here
// is the sheet's own text; calculationReport later passes it to orderedMaterial and stores the
// answer in its place.
template <class Field>
void addIdentification(ReportContent& report, const DataSheet& sheet)
{
    report.name = lineOf(sheet, Field::Name);
    report.partCode = lineOf(sheet, Field::Code);
    report.drawingNumber = lineOf(sheet, Field::Number);
    report.material = lineOf(sheet, Field::Material);
}

void tensionReport(ReportContent& report, const DataSheet& sheet, const SpringCheck& check)
{
    using F = TensionField;
    addIdentification<F>(report, sheet);
    const HookKind hooks = hookKindOfSheet(sheet);
    const std::optional<TensionValues>& values = check.tensionValues;
    // A hook choice as the calculation took it from its sheet line, in the report's language.
    const auto choice = [&](F field) {
        // The row has no symbol, unit, criterion or verdict, so addOverall passes over it.
        ReportRow row;
        row.caption = translate("SheetLabel", fieldInfo(field).sheetLabel);
        const std::string_view words =
            field == F::HookKind
                ? (hooks == HookKind::Round ? kRoundHooksText : kUHooksText)
                : (hookDirectionOfSheet(sheet) == HookDirection::Opposite ? kOppositeHooksText
                                                                          : kSameHooksText);
        row.value = translate("HookControls", words);
        return row;
    };
    for (const F field : kTensionShownInputs) {
        // With round hooks the hook lengths are results.
        if ((field == F::U1 || field == F::U2) && hooks == HookKind::Round) {
            // Skipping here also skips the hook kind row below, which for round hooks is added
            // after the loop. The hook kind therefore comes just before U1 with U hooks and behind
            // the other inputs with round ones.
            continue;
        }
        if (field == F::U1) {
            report.inputs.push_back(choice(F::HookKind));
        }
        report.inputs.push_back(
            rowOf(field, lineOf(sheet, field), kTensionRules, values, check, report.units));
    }
    if (hooks == HookKind::Round) {
        report.inputs.push_back(choice(F::HookKind));
        // Placed ahead of addResults so that the two hook lengths open the results. Their text
        // comes from the check and not from the sheet.
        for (const F field : {F::U1, F::U2}) {
            report.results.push_back(rowOf(field, resultText(check, *fieldInfo(field).quantity),
                                           kTensionRules, values, check, report.units));
        }
    }
    report.inputs.push_back(choice(F::HookDirection));
    addResults(report, kTensionShownResults, check, kTensionRules, values);
    // The outline is drawn from the calculated values, so a calculation that gave none leaves it
    // empty.
    if (values) {
        // The free length shown is the calculated x0, whereas compressionReport takes it from the
        // sheet, where it is an input.
        report.outline =
            tensionOutline(*values, hooks, hookDirectionOfSheet(sheet),
                           {resultText(check, quantityOf(TensionResult::x0)), lineOf(sheet, F::D2)});
    }
}

// The counterpart of tensionReport without hooks: the inputs need no reordering, and each shown
// field goes straight to rowOf with its sheet line.
void compressionReport(ReportContent& report, const DataSheet& sheet, const SpringCheck& check)
{
    using F = CompressionField;
    addIdentification<F>(report, sheet);
    const std::optional<CompressionValues>& values = check.compressionValues;
    for (const F field : kCompressionShownInputs) {
        report.inputs.push_back(
            rowOf(field, lineOf(sheet, field), kCompressionRules, values, check, report.units));
    }
    addResults(report, kCompressionShownResults, check, kCompressionRules, values);
    if (values) {
        report.outline = compressionOutline(*values, {lineOf(sheet, F::x0), lineOf(sheet, F::D2)});
    }
}

} // namespace

ReportContent calculationReport(SpringKind kind, const DataSheet& sheet, const CheckSettings& settings,
                                const std::string& date, const MakerExtras& extras, UnitSystem units)
{
    // The sheet is checked once, and rows, verdict, checks and diagram all read this result, so
    // they cannot contradict each other.
    const SpringCheck check = checkSpringSheet(kind, sheet, settings);
    ReportContent report;
    report.kind = kind;
    report.units = units;
    // Has to be set before addOverall, which counts the advice in it.
    report.particulars = particularsOf(check, sheet, extras, units);
    const bool tension = kind == SpringKind::Tension;
    report.title = tension ? translate("CalculationReport", "引張りばね計算書")
                           : translate("CalculationReport", "圧縮ばね計算書");
    report.subject =
        filledIn(translate("CalculationReport",
                           "%1の計算書: 入力、計算結果と設計基準、工学的な検討、荷重と長さの線図"),
                 {translate("SpringKind", springKindInfo(kind).caption)});
    report.date = date;
    report.program = "Helmaro " + std::string(kShownVersion);
    if (kind == SpringKind::Tension) {
        tensionReport(report, sheet, check);
    } else {
        compressionReport(report, sheet, check);
    }
    // The material as it is ordered, as the particulars name it.
    report.material = orderedMaterial(extras, report.material);
    // These three run in this order because addOverall looks at the verdict first and then at the
    // check rows. The author is not set here and stays empty for the caller to fill.
    addVerdict(report, check);
    addChecks(report, check);
    addOverall(report);
    // Where the check yields no diagram, report.diagram stays empty.
    if (const std::optional<ForceDiagram> diagram = forceDiagramOf(check)) {
        report.diagram = inUnits(*diagram, units);
    }
    return report;
}

} // namespace helmaro
