/*
 * Recomputes a spring from its data sheet and brings the outcome of either kind into one common
 * form. checkSpringSheet picks the input reader, calculation and tables of the kind, and collect
 * does the shared work, using enum values as places in those tables. Each enum must therefore keep
 * the order of its table. Quantities, rule names and messages refer to the tables' own entries,
 * while the result texts and the stop's line are copies.
 */
#include "cli/SpringCheck.h"

#include "core/calc/CompressionCalc.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/TensionFieldTable.h"
#include "core/sheet/SheetInputs.h"

#include <algorithm>
#include <cctype>

namespace helmaro {

namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    // A text shorter than the suffix would put the start of the comparison before the text itself.
    // For "A.TSP" and ".tsp" the last four of five characters are compared.
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          // tolower is undefined for negative values other than EOF, and bytes of
                          // a UTF-8 file name can be negative where char is signed.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The place of a quantity in its table, when it is one of that table's.
template <std::size_t N>
std::optional<std::size_t> placeIn(const std::array<Quantity, N>& table, const Quantity* quantity)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Compares addresses, not contents: a copy of a quantity, a null pointer or an entry of
        // another table gives nullopt.
        if (&table[i] == quantity) {
            return i;
        }
    }
    return std::nullopt;
}

// Fills what the two kinds share: results, rule, message and where a stop happened.
template <class Input, class Outcome, std::size_t NResults, std::size_t NInputs, std::size_t NRules,
          class Rule>
void collect(SpringCheck& check, const Outcome& outcome, const std::array<Quantity, NResults>& results,
             const std::array<Quantity, NInputs>& inputs, const std::array<Rule, NRules>& rules,
             const DataSheet& sheet)
{
    for (const auto& reached : outcome.texts) {
        check.results.push_back({&results[static_cast<std::size_t>(reached.result)], reached.text});
    }
    if (outcome.check) {
        // A check value that no rule carries counts as "Passed", and the message stays empty. When
        // the checks did not run, the rule stays empty too, so passed() is false.
        const auto broken = std::find_if(rules.begin(), rules.end(),
                                         [&](const Rule& rule) { return rule.check == *outcome.check; });
        check.rule = broken == rules.end() ? std::string_view("Passed") : broken->name;
        if (broken != rules.end()) {
            check.message = broken->message;
        }
    }
    check.stop = outcome.stop;
    if (!outcome.stop) {
        return;
    }
    // At an input, the line of the file that holds it is named.
    if (const std::optional<std::size_t> input = placeIn(inputs, outcome.stop->at)) {
        // The place found in the table is turned back into the enum value to reach the field's
        // sheet line. A stop at anything but an input never gets here and leaves the line and its
        // text empty.
        check.stopLine = fieldInfo(fieldOf(static_cast<Input>(*input))).sheetLine;
        check.stopText = check.stopLine ? sheet.line(*check.stopLine) : std::string();
    }
}

} // namespace

std::optional<SpringKind> springKindOfPath(std::string_view path)
{
    if (endsWithNoCase(path, ".tsp")) {
        return SpringKind::Tension;
    }
    if (endsWithNoCase(path, ".csp")) {
        return SpringKind::Compression;
    }
    return std::nullopt;
}

SpringCheck checkSpringSheet(SpringKind kind, const DataSheet& sheet)
{
    SpringCheck check;
    check.kind = kind;
    if (kind == SpringKind::Tension) {
        // The input enum has to be named because no parameter carries it; the other template
        // arguments are deduced.
        collect<TensionInput>(check, recomputeTension(tensionInputsFromSheet(sheet)),
                              kTensionResultQuantities, kTensionInputQuantities, kTensionRules, sheet);
    } else {
        collect<CompressionInput>(check, recomputeCompression(compressionInputsFromSheet(sheet)),
                                  kCompressionResultQuantities, kCompressionInputQuantities,
                                  kCompressionRules, sheet);
    }
    return check;
}

} // namespace helmaro
