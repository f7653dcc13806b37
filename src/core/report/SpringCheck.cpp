/*
 * Recomputes a spring from its data sheet and gathers the outcome of either kind into one
 * SpringCheck. checkSpringSheet branches on the kind, and collect copies what both outcomes have
 * in common: results, verdict and stop. Only with settings do the engineering checks, the
 * tolerances and the refused settings follow, and the last two also need the recomputation's
 * values. The members of SpringCheck and forceDiagramOf then read the filled check without
 * calculating the spring again.
 */
#include "core/report/SpringCheck.h"

#include "core/calc/CompressionCalc.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/TensionFieldTable.h"
#include "core/sheet/SheetInputs.h"
#include "core/text/Translation.h"

#include <algorithm>

namespace helmaro {

namespace {

// The place of a quantity in its table, when it is one of that table's.
template <std::size_t N>
std::optional<std::size_t> placeIn(const std::array<Quantity, N>& table, const Quantity* quantity)
{
    // Nothing is found when the quantity is not in this table, which is how collect tells a stop
    // at an input from a stop elsewhere.
    for (std::size_t i = 0; i < N; ++i) {
        if (sameQuantity(&table[i], quantity)) {
            return i;
        }
    }
    return std::nullopt;
}

// Fills what the two kinds share: results, rule, message and where a stop happened.
template <class Input, class Outcome, std::size_t NResults, std::size_t NInputs>
void collect(SpringCheck& check, const Outcome& outcome, const std::array<Quantity, NResults>& results,
             const std::array<Quantity, NInputs>& inputs, const DataSheet& sheet)
{
    // Each result keeps a pointer into the table, so the table must outlive the check. The
    // result's enum value is its index there, so both must have the same order.
    for (const auto& reached : outcome.texts) {
        check.results.push_back({&results[static_cast<std::size_t>(reached.result)], reached.text});
    }
    if (outcome.check) {
        check.verdict = *outcome.check;
    }
    check.stop = outcome.stop;
    if (!outcome.stop) {
        return;
    }
    // At an input, the line of the file that holds it is named.
    if (const std::optional<std::size_t> input = placeIn(inputs, outcome.stop->at)) {
        // The place in the table is cast straight to the input's enum, so the inputs' table must
        // follow the enum's order too. A field without a sheet line leaves the stop text empty.
        check.stopLine = fieldInfo(fieldOf(static_cast<Input>(*input))).sheetLine;
        check.stopText = check.stopLine ? sheet.line(*check.stopLine) : std::string();
    }
}

// A hook radius given that the spring's wire refuses.
void refuseRadius(SpringCheck& check, CheckSetting setting, HookRadius which, std::optional<Extended> radius,
                  Extended d)
{
    // A radius that was not given is never refused.
    if (radius) {
        if (const auto problem = hookRadiusProblem(which, *radius, d)) {
            check.refusedSettings.push_back({setting, *problem});
        }
    }
}

} // namespace

SpringCheck checkSpringSheet(SpringKind kind, const DataSheet& sheet,
                             const std::optional<CheckSettings>& settings)
{
    SpringCheck check;
    check.kind = kind;
    if (kind == SpringKind::Tension) {
        const TensionInputs inputs = tensionInputsFromSheet(sheet);
        const TensionOutcome outcome = recomputeTension(inputs);
        collect<TensionInput>(check, outcome, kTensionResultQuantities, kTensionInputQuantities, sheet);
        check.tensionValues = outcome.values;
        if (settings) {
            const WireData wire =
                wireDataOf(tensionTextsOfSheet(sheet).fields.text(TensionField::Material), *settings);
            // The checks are called even when the recomputation stopped and there are no values,
            // while the tolerances and refusals below need them.
            check.engineering = tensionChecks(outcome.values, inputs.hook, wire, *settings);
            if (outcome.values) {
                check.tolerances = tensionTolerances(*outcome.values, settings->grade);
                refuseRadius(check, CheckSetting::HookBendRadius, HookRadius::Bend, settings->hookBendRadius,
                             outcome.values->d);
                // The loop radius is held against the wire for U hooks only; with another hook a
                // given value is not reported as refused.
                if (inputs.hook == HookKind::U) {
                    refuseRadius(check, CheckSetting::HookLoopRadius, HookRadius::Loop,
                                 settings->hookLoopRadius, outcome.values->d);
                }
            }
        }
    } else {
        const CompressionOutcome outcome = recomputeCompression(compressionInputsFromSheet(sheet));
        collect<CompressionInput>(check, outcome, kCompressionResultQuantities, kCompressionInputQuantities,
                                  sheet);
        check.compressionValues = outcome.values;
        if (settings) {
            const WireData wire =
                wireDataOf(compressionTextsOfSheet(sheet).fields.text(CompressionField::Material), *settings);
            check.engineering = compressionChecks(outcome.values, wire, *settings);
            if (outcome.values) {
                check.tolerances = compressionTolerances(*outcome.values, *settings, settings->grade);
            }
            if (outcome.values && settings->youngsModulus) {
                // The modulus is judged against the spring's own G, which is known only after the
                // recomputation, so reading the option could not refuse it.
                if (const auto problem = modulusProblem(*settings->youngsModulus, outcome.values->G)) {
                    check.refusedSettings.push_back({CheckSetting::YoungsModulus, *problem});
                }
            }
            if (outcome.values && settings->secondLength) {
                if (const auto problem = secondLengthProblem(*settings->secondLength, outcome.values->x1)) {
                    check.refusedSettings.push_back({CheckSetting::SecondLength, *problem});
                }
            }
        }
    }
    // Without settings the check keeps the defaults of CheckSettings, and its engineering member
    // stays empty.
    if (settings) {
        check.settings = *settings;
    }
    return check;
}

std::optional<ForceDiagram> forceDiagramOf(const SpringCheck& check)
{
    // checkSpringSheet fills the values of one kind at most, so the order of these two tests does
    // not matter.
    if (check.tensionValues) {
        return tensionForceDiagram(*check.tensionValues);
    }
    if (check.compressionValues) {
        // A check made without settings has no engineering results, so the diagram gets an empty
        // list.
        return compressionForceDiagram(*check.compressionValues,
                                       check.engineering.value_or(std::vector<CheckResult>()));
    }
    return std::nullopt;
}

bool SpringCheck::passed() const
{
    // A stop or a missing verdict counts as not passed. The lambda compares with Passed of
    // whichever enum the variant holds.
    return !stop && verdict &&
           std::visit([](auto check) { return check == decltype(check)::Passed; }, *verdict);
}

namespace {

// These overloads let the generic lambdas below pick the rule table by the type of the verdict
// held.
std::string_view nameOf(TensionCheck check)
{
    return verdictName(kTensionRules, check);
}

std::string_view nameOf(CompressionCheck check)
{
    return verdictName(kCompressionRules, check);
}

std::optional<std::string_view> messageOf(TensionCheck check)
{
    return verdictMessage(kTensionRules, check);
}

std::optional<std::string_view> messageOf(CompressionCheck check)
{
    return verdictMessage(kCompressionRules, check);
}

} // namespace

std::string_view SpringCheck::verdictName() const
{
    // Needs a verdict: value() throws std::bad_optional_access without one, whereas message()
    // returns nothing.
    return std::visit([](auto check) { return nameOf(check); }, verdict.value());
}

std::optional<std::string_view> SpringCheck::message() const
{
    if (!verdict) {
        return std::nullopt;
    }
    const std::optional<std::string_view> message =
        std::visit([](auto check) { return messageOf(check); }, *verdict);
    return message ? std::optional(translate("DesignRule", *message)) : std::nullopt;
}

} // namespace helmaro
