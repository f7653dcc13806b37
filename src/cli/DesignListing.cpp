/*
 * Writes a design report as text: an aligned table, or one JSON object a line. The public
 * functions, a pair for each kind of spring, choose the columns or the input fields and leave the
 * rest to the shared templates table and records. Results are enumerators that index the kind's
 * array of quantities, which supplies the heads, units and JSON keys. The table converts its
 * results to the units asked for, while the records carry the result texts as the candidate holds
 * them. The functions only return strings; the caller does the writing.
 */
#include "cli/DesignListing.h"

#include "cli/TerminalText.h"
#include "core/Version.h"
#include "core/calc/DesignRule.h"
#include "core/calc/NumberText.h"
#include "core/design/DesignParameters.h"
#include "core/report/CheckSentences.h"
#include "core/sheet/SpringKind.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace helmaro {

namespace {

// A column of results in the table: its head and unit, and which result.
template <class Result>
struct Column
{
    const Quantity* quantity;
    Result result;
};

// The enumerator's value is the index, so the array has to list the quantities in the order of the
// enumerators. The column keeps a pointer into the array, which must outlive it.
template <std::size_t N, class Result>
Column<Result> resultColumn(const std::array<Quantity, N>& quantities, Result result)
{
    return {&quantities[static_cast<std::size_t>(result)], result};
}

// A figure of the calculation in the listing's units: in SI a load, rate or stress in newtons.
std::string inUnits(UnitSystem units, Unit unit, const std::string& text)
{
    return figureText(units, unit, text, FigureForm::Alone);
}

// The lines of the table, each cell right-aligned under a head as wide as its widest cell.
std::string tableLines(const std::vector<std::vector<std::string>>& rows)
{
    // The first row sets the number of columns: there must be one, and no later row may be longer,
    // or widths would be read past its end.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Measured in terminal columns rather than bytes, because a Japanese head takes more
            // bytes than columns.
            widths[i] = std::max(widths[i], displayWidth(row[i]));
        }
    }
    std::string lines;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Two blanks part the columns: where the widest cell takes 5 columns, the cell is set
            // in 7, or in 5 for the first column.
            line += rightAligned(row[i], widths[i] + (i == 0 ? 0 : 2));
        }
        // An empty last column (the mass of a wire of unknown density) leaves no blanks behind.
        line.erase(line.find_last_not_of(' ') + 1);
        lines += line + '\n';
    }
    return lines;
}

std::string heading(std::size_t found, DesignOrder order)
{
    const std::string_view sorted = translate("DesignOrder", designOrderInfo(order).caption);
    if (found > kShownCandidates) {
        return filledIn(translate("DesignListing", "条件を満たすばね: %1 件中 %2 件（%3）"),
                        {std::to_string(found), std::to_string(kShownCandidates), sorted}) +
               '\n';
    }
    return filledIn(translate("DesignListing", "条件を満たすばね: %1 件（%2）"),
                    {std::to_string(found), sorted}) +
           '\n';
}

// `assumed`: a line under the heading, or none.
template <class Result>
std::string table(const DesignReport<Result>& report, const std::vector<Column<Result>>& resultColumns,
                  bool freeLengthFound, UnitSystem units, const std::string& assumed = {})
{
    // Has to come first, as front() below needs a candidate.
    if (report.candidates.empty()) {
        return filledIn(translate("DesignListing",
                                  "条件を満たすばねは見つかりませんでした。\n最も多くのばねを外した条件: %1"),
                        {designReason(report)}) +
               '\n';
    }
    // Two rows are made ahead for the heads and the units; addHead fills them together so they
    // stay equally long. The cells of a candidate must be pushed in the same order as the heads.
    std::vector<std::vector<std::string>> rows(2);
    const auto addHead = [&](const ColumnHead& head) {
        rows[0].push_back(head.head);
        rows[1].push_back(head.unit);
    };
    // The sizes as the windows name them (alike in both kinds), the results, the load at the
    // second working point; the rank, load error and mass are no quantity of a window.
    addHead({std::string(translate("DesignListing", "順位")), ""});
    for (const TensionInput size : {TensionInput::d, TensionInput::D2, TensionInput::Na}) {
        addHead(columnHead(quantityOf(size)));
    }
    if (freeLengthFound) {
        addHead(columnHead(quantityOf(CompressionInput::x0)));
    }
    for (const auto& column : resultColumns) {
        addHead(columnHead(*column.quantity, units));
    }
    // The first candidate decides for the whole table, and the same flag governs the cells, so
    // rows and heads keep the same number of columns.
    const bool secondPoint = !report.candidates.front().secondLoad.empty();
    if (secondPoint) {
        addHead(columnHead(designquantity::kSecondLoad, units));
    }
    addHead({std::string(translate("DesignListing", "誤差")), "%"});
    addHead({std::string(translate("DesignListing", "質量")), "g"});

    const std::size_t shown = report.candidates.size();
    for (std::size_t rank = 0; rank < shown; ++rank) {
        const Candidate<Result>& candidate = report.candidates[rank];
        std::vector<std::string> row{std::to_string(rank + 1), candidate.d, candidate.D2, candidate.Na};
        if (freeLengthFound) {
            row.push_back(candidate.x0);
        }
        for (const auto& column : resultColumns) {
            row.push_back(inUnits(units, column.quantity->unit,
                                  std::string(reachedText(candidate.results, column.result))));
        }
        if (secondPoint) {
            row.push_back(inUnits(units, designquantity::kSecondLoad.unit, candidate.secondLoad));
        }
        row.push_back(loadErrorText(candidate.loadError));
        row.push_back(shownMass(report, candidate));
        rows.push_back(std::move(row));
    }
    return heading(report.found, report.order) + (assumed.empty() ? std::string() : assumed + '\n') +
           tableLines(rows);
}

// ordered_json keeps the order of insertion, so the keys come out in the order of
// candidate.results. The values stay strings and are not turned into numbers.
nlohmann::ordered_json resultsRecord(const auto& candidate, const auto& quantities)
{
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (const auto& reached : candidate.results) {
        results[std::string(quantities[static_cast<std::size_t>(reached.result)].key)] = reached.text;
    }
    return results;
}

// An empty report gives an empty string. dump() without an indent writes no line breaks and
// escapes those inside strings, so one line is one record.
template <class Result, class MakeInputs, std::size_t N>
std::string records(const DesignReport<Result>& report, std::string_view kind,
                    const std::array<Quantity, N>& quantities, MakeInputs inputs)
{
    std::string lines;
    const std::size_t shown = report.candidates.size();
    for (std::size_t rank = 0; rank < shown; ++rank) {
        const Candidate<Result>& candidate = report.candidates[rank];
        nlohmann::ordered_json record;
        record["version"] = std::string(kShownVersion);
        // Counts from 0, unlike the rank in the table, which starts at 1.
        record["index"] = rank;
        record["found"] = report.found;
        record["kind"] = kind;
        record["inputs"] = inputs(candidate);
        record["results"] = resultsRecord(candidate, quantities);
        record["check"] = kPassedName;
        // The key is left out, not null, when there is no second load.
        if (!candidate.secondLoad.empty()) {
            record["secondLoad"] = candidate.secondLoad;
        }
        // Rounded to two decimals: 1.236 becomes 123.6, then 124, then 1.24.
        record["loadError"] = std::round(static_cast<double>(candidate.loadError) * 100) / 100;
        // As listed; null where the wire's density is not known.
        const std::optional<Extended> mass = parseNumberText(shownMass(report, candidate));
        // The number is read back from the shown text, so it agrees with the table; a
        // default-built JSON value is null, which keeps the key in place.
        record["mass"] = mass ? nlohmann::ordered_json(static_cast<double>(*mass)) : nlohmann::ordered_json();
        record["order"] = designOrderInfo(report.order).name;
        lines += record.dump() + '\n';
    }
    return lines;
}

} // namespace

std::string designTable(const DesignReport<TensionResult>& report, const TensionRequirement& requirement)
{
    const auto column = [](TensionResult result) { return resultColumn(kTensionResultQuantities, result); };
    // For a tension spring x0 is among the results, so it gets a result column and the flag for a
    // free length among the sizes is false.
    return table(report,
                 {column(TensionResult::x0), column(TensionResult::k), column(TensionResult::P1),
                  column(TensionResult::P2), column(TensionResult::T), column(TensionResult::TRatio)},
                 false, requirement.units);
}

std::string designTable(const DesignReport<CompressionResult>& report,
                        const CompressionRequirement& requirement)
{
    const auto column = [](CompressionResult result) {
        return resultColumn(kCompressionResultQuantities, result);
    };
    // Here x0 belongs to the candidate's sizes, hence true, and the sentence on the ends goes
    // under the heading.
    return table(report,
                 {column(CompressionResult::k), column(CompressionResult::P1), column(CompressionResult::x2),
                  column(CompressionResult::T), column(CompressionResult::TRatio)},
                 true, requirement.units, solidAssumptionSentence(requirement.ends));
}

std::string designRecords(const DesignReport<TensionResult>& report, const TensionRequirement& requirement)
{
    return records(
        report, springKindInfo(SpringKind::Tension).name, kTensionResultQuantities,
        [&](const Candidate<TensionResult>& candidate) {
            nlohmann::ordered_json inputs{{"d", candidate.d}, {"D2", candidate.D2}, {"Na", candidate.Na}};
            const bool round = requirement.hooks == HookKind::Round;
            inputs["hooks"] = round ? "round" : "u";
            // Hook lengths are written only for u hooks, where they come from the requirement;
            // with round hooks the two keys are absent.
            if (!round) {
                inputs["U1"] = requirement.U1;
                inputs["U2"] = requirement.U2;
            }
            inputs["material"] = requirement.space.material;
            inputs["G"] = requirement.space.G;
            return inputs;
        });
}

std::string designRecords(const DesignReport<CompressionResult>& report,
                          const CompressionRequirement& requirement)
{
    return records(report, springKindInfo(SpringKind::Compression).name, kCompressionResultQuantities,
                   [&](const Candidate<CompressionResult>& candidate) {
                       // nlohmann::json turns a braced list into an object only when each element
                       // is a pair beginning with a string; otherwise it would become an array.
                       return nlohmann::ordered_json{
                           {"d", candidate.d},        {"D2", candidate.D2},
                           {"Na", candidate.Na},      {"Nt", requirement.Nt},
                           {"x0", candidate.x0},      {"material", requirement.space.material},
                           {"G", requirement.space.G}};
                   });
}

} // namespace helmaro
