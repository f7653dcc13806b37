#pragma once

// The text a result field shows. A value v appears as Round(v * 10000) * 0.0001, a stress
// ratio as the percentage Round(ratio * 10000) * 0.01, where Round goes to the nearest
// integer with ties to even and must fit a 32-bit signed integer; the decimal text has at
// most 15 significant digits, no trailing zeros and no trailing point, and zero is "0".

#include "core/calc/StoredReal.h"

#include <optional>
#include <string>

namespace helmaro {

enum class DisplayScale
{
    FourDecimals, // lengths, loads, rates, stresses, ratios of lengths
    Percent,      // the stress ratio: shown times 100 with two decimals
};

// nullopt when the rounded integer leaves the 32-bit range: the calculation treats that as
// an invalid operation and stops.
std::optional<std::string> displayText(Extended value, DisplayScale scale);

// Four decimals by the same rule, for a figure converted from one the calculation displayed
// (ten times larger, beyond the 32-bit range): nullopt only beyond 10^14.
std::optional<std::string> wideDisplayText(Extended value);

} // namespace helmaro
