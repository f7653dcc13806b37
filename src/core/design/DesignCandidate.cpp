/*
 * Formats a candidate's mass and load error as list text, both through one two-decimal helper.
 */
#include "core/design/DesignCandidate.h"

#include <cstdio>

namespace helmaro {

namespace {

std::string twoDecimals(Extended value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

std::string massText(Extended grams)
{
    // From 0.995 up, two decimals round to a gram, so 0.997 shows as "1.00"; 0.994 keeps three
    // digits.
    if (grams >= 0.995L) {
        return twoDecimals(grams);
    }
    // Fine wire weighs milligrams: three significant digits, "0.00214".
    char text[48];
    std::snprintf(text, sizeof text, "%.3g", static_cast<double>(grams));
    return text;
}

std::string loadErrorText(Extended percent)
{
    return twoDecimals(percent);
}

} // namespace helmaro
