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
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

template <std::size_t N>
const Quantity* findQuantity(const std::array<Quantity, N>& table, std::string_view key)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Quantity& q) { return q.key == key; });
    return found == table.end() ? nullptr : &*found;
}

// Fills what the two kinds share: results, rule, message and where a stop happened.
template <class Field, class Outcome, std::size_t NResults, std::size_t NInputs, std::size_t NRules,
          class Rule>
void collect(SpringCheck& check, const Outcome& outcome, const std::array<Quantity, NResults>& results,
             const std::array<Quantity, NInputs>& inputs, const std::array<Rule, NRules>& rules,
             const DataSheet& sheet)
{
    for (const auto& reached : outcome.texts) {
        check.results.push_back({&results[static_cast<std::size_t>(reached.result)], reached.text});
    }
    if (outcome.check) {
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
    // A result where it stopped, or else the input, whose line of the file is named.
    const std::string_view at = outcome.stop->at;
    const Quantity* result =
        outcome.stop->reason == StopReason::NotANumber ? nullptr : findQuantity(results, at);
    check.stopQuantity = result ? result : findQuantity(inputs, at);
    if (!result && check.stopQuantity) {
        if (const std::optional<Field> field = fieldShowing<Field>(at)) {
            check.stopLine = fieldInfo(*field).sheetLine;
            check.stopText = check.stopLine ? sheet.line(*check.stopLine) : std::string();
        }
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
        collect<TensionField>(check, RecomputeTension(tensionInputsFromSheet(sheet)), TensionResultQuantities,
                              TensionInputQuantities, TensionRules, sheet);
    } else {
        collect<CompressionField>(check, RecomputeCompression(compressionInputsFromSheet(sheet)),
                                  CompressionResultQuantities, CompressionInputQuantities, CompressionRules,
                                  sheet);
    }
    return check;
}

} // namespace helmaro
