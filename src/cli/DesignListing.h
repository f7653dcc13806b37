#pragma once

// The two forms of `helmaro design`'s answer: a table for reading, with the values the
// calculation window would show, and one JSON record per spring for scripts, holding its inputs
// under the window's symbols and its results under the names `helmaro check --json` uses.

#include "core/design/SpringDesign.h"

#include <string>

namespace helmaro {

// The heading line, the table and its column heads, each line ended by a line break; loads,
// rates and stresses in the requirement's unit system. (The JSON records keep the program's kgf.)
std::string designTable(const DesignReport<TensionResult>& report, const TensionRequirement& requirement);
// A compression spring's list says under its heading what Hs and Hs + Sa were judged by.
std::string designTable(const DesignReport<CompressionResult>& report,
                        const CompressionRequirement& requirement);

// One line of JSON per listed spring: {"version", "index" (its rank, from 0), "found" (how many
// were found in all), "kind", "inputs", "results": {key: text}, "check": "Passed", "secondLoad"
// (compression springs with a second working point: the load shown there), "loadError" (per
// cent), "mass" (grams), "order" (the --sort name)}.
// "inputs" holds all that the calculation window needs to show the spring again, as the texts
// to type: "d", "D2", "Na", then for tension springs "hooks" ("round" or "u"), "U1" and "U2"
// (U hooks only), for compression springs "Nt" and "x0", and for both "material" and "G".
std::string designRecords(const DesignReport<TensionResult>& report, const TensionRequirement& requirement);
std::string designRecords(const DesignReport<CompressionResult>& report,
                          const CompressionRequirement& requirement);

} // namespace helmaro
