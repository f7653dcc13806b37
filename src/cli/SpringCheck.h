#pragma once

// One spring data file checked without a window: the kind from the file name, the inputs
// from the sheet's lines, the recomputation, and its outcome in a form that serves both
// spring kinds, for the text and the JSON report.

#include "core/calc/CalcStop.h"
#include "core/calc/Quantity.h"
#include "core/sheet/DataSheet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

enum class SpringKind
{
    Tension,     // .Tsp
    Compression, // .Csp
};

// By the file name's extension in any letter case; nullopt for any other name.
std::optional<SpringKind> springKindOfPath(std::string_view path);

struct CheckedResult
{
    const Quantity* quantity;
    std::string text;
};

struct SpringCheck
{
    SpringKind kind = SpringKind::Tension;
    std::vector<CheckedResult> results;      // in computation order
    std::optional<std::string_view> rule;    // "Passed" or the broken rule's name; only when the checks ran
    std::optional<std::string_view> message; // the broken rule's message
    std::optional<CalcStop> stop;
    std::optional<std::size_t> stopLine; // for a stop at an input: its sheet line
    std::string stopText;                // ... and its text

    bool passed() const { return !stop && rule == "Passed"; }
};

SpringCheck checkSpringSheet(SpringKind kind, const DataSheet& sheet);

} // namespace helmaro
