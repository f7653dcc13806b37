/*
 * Renders one finished check either as aligned text for people or as a one-line JSON record for
 * scripts. Both forms draw on the same SpringCheck: the results and the verdict are there for
 * every check, the engineering checks and the tolerances only where it holds them. The text pads
 * captions to a shared column and shows figures in the chosen units, while the JSON functions take
 * no unit system. Figures of checks and tolerances pass through their display text on the way into
 * JSON, so they carry its rounding.
 */
#include "cli/CheckReport.h"

#include "cli/SpringSource.h"
#include "cli/TerminalText.h"
#include "core/Version.h"
#include "core/calc/DisplayText.h"
#include "core/calc/NumberText.h"
#include "core/report/CheckSentences.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace helmaro {

namespace {

// Folds the stop reasons into the fewer words of the JSON record; scripts read these words, so
// changing one changes the output format. The switch has no default, which lets a compiler warn
// about a reason added to the enumeration and not handled here; the last return covers a value
// outside it.
std::string_view stopName(StopReason reason)
{
    switch (reason) {
    case StopReason::NotANumber:
        return "parse";
    case StopReason::NotPositive:
    case StopReason::Negative:
    case StopReason::NoBore:
        return "range";
    case StopReason::DivisionByZero:
        return "division";
    case StopReason::ZeroByZero:
    case StopReason::DisplayOutOfRange:
        return "invalid";
    case StopReason::Overflow:
        return "overflow";
    }
    return "invalid";
}

// Advice leaves the switch and shares the last return with any value outside the enumeration. The
// words are fixed and untranslated, unlike the caption the text report prints.
std::string_view verdictWord(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Holds:
        return "holds";
    case CheckVerdict::Fails:
        return "fails";
    case CheckVerdict::Advice:
        break;
    }
    return "advice";
}

// Needs check.engineering to hold a value, which textReport tests before the call. The results are
// walked twice, because the column must be known from all captions before the first line is
// written.
std::string checksText(const SpringCheck& check, UnitSystem units)
{
    std::string text = filledIn(translate("CheckReport", "  工学的な検討（%1）:"),
                                {settingsSentence(check.kind, check.settings)}) +
                       '\n';
    // The captions' column holds the longest with a blank after it: 34 columns in Japanese.
    std::size_t columns = 34;
    for (const CheckResult& result : *check.engineering) {
        // Captions are measured by display width, since a Japanese character takes three bytes in
        // UTF-8 but two terminal columns. A caption of 40 columns moves the figures to 42; those
        // of up to 32 leave the column at 34.
        columns = std::max(columns, displayWidth(translate("Check", checkInfo(result.id).caption)) + 2);
    }
    for (const CheckResult& result : *check.engineering) {
        const CheckInfo& info = checkInfo(result.id);
        std::string line = "    " + padded(translate("Check", info.caption), columns);
        if (result.value) {
            line += checkFigureWithUnit(units, info.unit, *result.value);
        } else {
            line += checkNote(result);
        }
        // Advice is no pass or fail, so such a line ends after its figure or note.
        if (result.verdict != CheckVerdict::Advice) {
            line += "  " + std::string(verdictCaption(result.verdict));
        }
        text += line + '\n';
    }
    return text;
}

// The makers' tolerances of the grade: each item's nominal value and its tolerance, "参考値"
// for a reference value, and the advice on the standard's conditions.
std::string tolerancesText(const SpringCheck& check, UnitSystem units)
{
    // Needs check.tolerances to hold a value, as textReport makes sure before the call.
    std::string text = filledIn(translate("CheckReport", "  許容差（JIS B 2704-2/-3、%1）:"),
                                {translate("Tolerance", toleranceGradeInfo(check.settings.grade).caption)}) +
                       '\n';
    std::size_t columns = 34;
    for (const ToleranceRow& row : *check.tolerances) {
        columns =
            std::max(columns, displayWidth(translate("Tolerance", toleranceItemInfo(row.item).caption)) + 2);
    }
    for (const ToleranceRow& row : *check.tolerances) {
        const std::string nominal = toleranceNominalText(row, units, FigureForm::Document);
        const std::string limit = toleranceLimitText(row, units, FigureForm::Document);
        // The two blanks go in only between two parts that both have text, so a row with just a
        // limit starts right at the column and a row with just a nominal value gets no trailing
        // gap.
        std::string line = "    " +
                           padded(translate("Tolerance", toleranceItemInfo(row.item).caption), columns) +
                           nominal + (nominal.empty() || limit.empty() ? "" : "  ") + limit;
        if (!row.advice.empty()) {
            line += "  " + std::string(translate("Tolerance", row.advice));
        }
        text += line + '\n';
    }
    return text;
}

} // namespace

std::string textReport(std::string_view path, const SpringCheck& check, UnitSystem units)
{
    std::string report = filledIn(translate("CheckReport", "%1（%2）"),
                                  {path, translate("SpringKind", springKindInfo(check.kind).caption)}) +
                         '\n';
    // The captions' column holds the longest with a blank after it: 16 columns in Japanese.
    std::size_t columns = 16;
    for (const CheckedResult& result : check.results) {
        columns = std::max(columns, displayWidth(translate("Quantity", result.quantity->caption)) + 2);
    }
    for (const CheckedResult& result : check.results) {
        // A line is two blanks, the caption, the symbol padded to four columns and the figure;
        // with the column at 16, figures start after 22 columns as long as the symbols fit.
        std::string line = "  " + padded(translate("Quantity", result.quantity->caption), columns) +
                           padded(shownSymbol(*result.quantity), 4) +
                           figureText(units, result.quantity->unit, result.text, FigureForm::Document);
        report += line + '\n';
    }
    report += "  " + verdictSentence(check) + '\n';
    if (check.engineering) {
        report += checksText(check, units);
    }
    if (check.tolerances) {
        report += tolerancesText(check, units);
    }
    return report;
}

namespace {

// The ordered JSON type keeps keys in the order of insertion, so these three lead every record,
// whether it reports a check or an error.
nlohmann::ordered_json recordHead(const RecordSource& source)
{
    nlohmann::ordered_json record;
    record["version"] = std::string(kShownVersion);
    record["index"] = source.index;
    record["file"] = source.file;
    return record;
}

// A name may hold bytes that are not valid text; they are replaced in the record, which the
// index maps back to its argument. (A file's own foreign bytes arrive as stand-ins, valid.)
std::string line(const nlohmann::ordered_json& record)
{
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

nlohmann::ordered_json stopRecord(const SpringCheck& check)
{
    // A calculation that was not stopped gives null, so the "stop" key is present in either case.
    if (!check.stop) {
        return nullptr;
    }
    nlohmann::ordered_json stop;
    stop["reason"] = stopName(check.stop->reason);
    stop["at"] = check.stop->at->key;
    // stopLine counts from 0 and the record from 1, so a stored 2 is written as 3. On an overflow
    // the line is still given when there is one, but the text stays null.
    stop["line"] =
        check.stopLine ? nlohmann::ordered_json(*check.stopLine + 1) : nlohmann::ordered_json(nullptr);
    // The text itself where it was refused.
    stop["text"] = check.stopLine && check.stop->reason != StopReason::Overflow
                       ? nlohmann::ordered_json(check.stopText)
                       : nlohmann::ordered_json(nullptr);
    return stop;
}

// The value is narrowed to double for JSON; an absent one becomes null, which keeps its key in the
// record.
nlohmann::ordered_json optionalNumber(const std::optional<Extended>& value)
{
    return value ? nlohmann::ordered_json(static_cast<double>(*value)) : nlohmann::ordered_json(nullptr);
}

// {"settings": {...}, key: {"value": number or null, "verdict": word, "note": text or null}, ...}
nlohmann::ordered_json checksRecord(const SpringCheck& check)
{
    const CheckSettings& s = check.settings;
    nlohmann::ordered_json settings;
    // Only the settings of the spring's own kind are recorded, so a script must look at "kind"
    // before it expects a key such as "ends" or "hookRadius_mm".
    if (check.kind == SpringKind::Compression) {
        settings["ends"] = s.endCondition;
        settings["endForm"] = choiceName(kEndForms, s.endForm).name;
        settings["coiling"] = choiceName(kCoilings, s.coiling).name;
        settings["loading"] = choiceName(kLoadings, s.loading).name;
        settings["xs_mm"] = optionalNumber(s.secondLength);
    } else {
        settings["hookRadius_mm"] = optionalNumber(s.hookBendRadius);
        settings["loopRadius_mm"] = optionalNumber(s.hookLoopRadius);
    }
    settings["frequency_Hz"] = optionalNumber(s.forcingFrequency);
    // The kind is tested a second time so that the modulus follows the frequency in the key order.
    if (check.kind == SpringKind::Compression) {
        settings["E_kgfmm2"] = optionalNumber(s.youngsModulus);
    }
    settings["density_gcm3"] = optionalNumber(s.density);
    nlohmann::ordered_json checks;
    // The settings share this object with the checks, which are keyed by their own names below; a
    // check with the key "settings" would overwrite them.
    checks["settings"] = std::move(settings);
    for (const CheckResult& result : *check.engineering) {
        nlohmann::ordered_json entry;
        // The figure as the text report shows it.
        entry["value"] = result.value ? nlohmann::ordered_json(static_cast<double>(
                                            parseNumberText(checkFigureText(*result.value)).value_or(0)))
                                      : nullptr;
        entry["verdict"] = verdictWord(result.verdict);
        // The note is filled only where there is no figure, so of value and note exactly one is
        // null.
        entry["note"] = result.value ? nullptr : nlohmann::ordered_json(checkNote(result));
        checks[std::string(checkInfo(result.id).key)] = std::move(entry);
    }
    return checks;
}

// {"grade": 2, key: {"nominal": number or null, "plusMinus": number or null, "reference": bool,
// "advice": text or null}, ...}; the inclination's limit stands under plusMinus.
nlohmann::ordered_json tolerancesRecord(const SpringCheck& check)
{
    nlohmann::ordered_json tolerances;
    tolerances["grade"] = toleranceGradeInfo(check.settings.grade).number;
    // Each figure as the reports show it: four decimals.
    const auto figure = [](Extended value) {
        // The value goes to text and back to a number; one that has no display text is recorded as
        // 0.
        return static_cast<double>(
            parseNumberText(displayText(value, DisplayScale::FourDecimals).value_or("0")).value_or(0));
    };
    for (const ToleranceRow& row : *check.tolerances) {
        nlohmann::ordered_json entry;
        // Squareness gets null instead of losing the key, so every row has the same four keys.
        entry["nominal"] = row.item == ToleranceItem::Squareness
                               ? nlohmann::ordered_json(nullptr)
                               : nlohmann::ordered_json(figure(row.nominal));
        entry["plusMinus"] = row.plusMinus ? nlohmann::ordered_json(figure(*row.plusMinus)) : nullptr;
        entry["reference"] = row.reference;
        entry["advice"] = row.advice.empty() ? nlohmann::ordered_json(nullptr)
                                             : nlohmann::ordered_json(translate("Tolerance", row.advice));
        tolerances[std::string(toleranceItemInfo(row.item).key)] = std::move(entry);
    }
    return tolerances;
}

} // namespace

std::string jsonReport(const RecordSource& source, const SpringCheck& check)
{
    // Starting from an explicit object makes a check without results print {}; a
    // default-constructed value would print null.
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (const CheckedResult& result : check.results) {
        // Results are stored as their text, so a script must parse them, whereas the figures of
        // checks and tolerances are JSON numbers.
        results[std::string(result.quantity->key)] = result.text;
    }
    nlohmann::ordered_json record = recordHead(source);
    record["kind"] = springKindInfo(check.kind).name;
    record["results"] = std::move(results);
    record["check"] =
        check.verdict ? nlohmann::ordered_json(check.verdictName()) : nlohmann::ordered_json(nullptr);
    const std::optional<std::string_view> message = check.message();
    record["message"] = message ? nlohmann::ordered_json(*message) : nlohmann::ordered_json(nullptr);
    record["stop"] = stopRecord(check);
    // These two keys are left out when there is nothing to give, unlike "check", "message" and
    // "stop", which are then null.
    if (check.engineering) {
        record["checks"] = checksRecord(check);
    }
    if (check.tolerances) {
        record["tolerances"] = tolerancesRecord(check);
    }
    return line(record);
}

// The record has "error" where a check's record has "kind" and "results", so the presence of that
// key tells the two apart; "message" occurs in both.
std::string jsonErrorReport(const RecordSource& source, std::string_view code, std::string_view message)
{
    nlohmann::ordered_json record = recordHead(source);
    record["error"] = code;
    record["message"] = message;
    return line(record);
}

} // namespace helmaro
