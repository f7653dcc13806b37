#pragma once

// One spring data file checked without a window, its kind decided by the caller: the inputs
// from the sheet's lines, the recomputation, and its outcome in a form that serves both
// spring kinds, for the text and the JSON report.

#include "core/calc/CalcStop.h"
#include "core/calc/CompressionCalc.h"
#include "core/calc/Quantity.h"
#include "core/calc/TensionCalc.h"
#include "core/checks/EngineeringChecks.h"
#include "core/checks/ForceDiagram.h"
#include "core/checks/Tolerances.h"
#include "core/sheet/DataSheet.h"
#include "core/sheet/SpringKind.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace helmaro {

struct CheckedResult
{
    const Quantity* quantity;
    std::string text;
};

// A setting given for the checks that this spring cannot have though it lies in its range
// (see hookRadiusProblem and modulusProblem), with the message its checks show.
struct RefusedSetting
{
    CheckSetting setting;     // a hook radius, Young's modulus or the second working length
    std::string_view message; // shown translated: translate("Check", message)
};

struct SpringCheck
{
    SpringKind kind = SpringKind::Tension;
    std::vector<CheckedResult> results; // in computation order
    // The first broken rule of the kind's own rules, or Passed; only when the checks ran.
    std::optional<std::variant<TensionCheck, CompressionCheck>> verdict;
    std::optional<CalcStop> stop;
    std::optional<std::size_t> stopLine; // for a stop at an input: its sheet line
    std::string stopText;                // ... and its text
    // The engineering checks, when they were asked for, and what they assumed.
    std::optional<std::vector<CheckResult>> engineering;
    // The makers' tolerances of the settings' grade, beside the checks, once the recomputation
    // ran to its end.
    std::optional<std::vector<ToleranceRow>> tolerances;
    CheckSettings settings;
    // The settings given that this spring refuses; only where the checks ran.
    std::vector<RefusedSetting> refusedSettings;
    // The recomputation's stored values, when it ran to its end (of the file's kind).
    std::optional<TensionValues> tensionValues;
    std::optional<CompressionValues> compressionValues;

    bool passed() const;
    // As the reports name the verdict ("Passed", "SpringIndex", …) and the broken rule's message,
    // in the language in force.
    std::string_view verdictName() const;
    std::optional<std::string_view> message() const;
};

// With settings, the engineering checks too, from the recomputation's stored values and the
// sheet's material.
SpringCheck checkSpringSheet(SpringKind kind, const DataSheet& sheet,
                             const std::optional<CheckSettings>& settings = std::nullopt);

// The force–deflection diagram of a spring whose recomputation ran to its end; the checks
// window's chart and the report draw this one.
std::optional<ForceDiagram> forceDiagramOf(const SpringCheck& check);

} // namespace helmaro
