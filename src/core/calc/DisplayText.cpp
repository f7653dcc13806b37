#include "core/calc/DisplayText.h"

#include <cmath>
#include <cstdint>

namespace helmaro {

namespace {

// units / 10^decimals as an exact decimal without trailing zeros, written from the integer
// directly, right to left.
std::string decimalText(std::int64_t units, int decimals)
{
    std::uint64_t magnitude = static_cast<std::uint64_t>(units < 0 ? -units : units);
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    bool significant = false; // a non-zero fraction digit has been written
    for (int position = 0; position < decimals; ++position) {
        const char digit = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        if (digit != '0' || significant) {
            *--first = digit;
            significant = true;
        }
    }
    if (significant) {
        *--first = '.';
    }
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (units < 0) {
        *--first = '-';
    }
    return std::string(first, end);
}

} // namespace

std::optional<std::string> displayText(Extended value, DisplayScale scale)
{
    // rint rounds in the current rounding mode, which is never changed from the default:
    // to nearest, ties to even. (nearbyint would do the same at several times the cost.)
    const Extended rounded = std::rint(value * 10000.0L);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) {
        return std::nullopt;
    }
    // The display is units * 0.0001L (or * 0.01L) written with 15 significant digits. The
    // product differs from the exact decimal units / 10^k by far less than half a unit in
    // the fifteenth digit, and units has at most ten digits, so that text is always the
    // exact decimal.
    return decimalText(static_cast<std::int64_t>(rounded), scale == DisplayScale::Percent ? 2 : 4);
}

std::optional<std::string> wideDisplayText(Extended value)
{
    const Extended rounded = std::rint(value * 10000.0L);
    if (!(rounded >= -1e18L && rounded <= 1e18L)) {
        return std::nullopt;
    }
    return decimalText(static_cast<std::int64_t>(rounded), 4);
}

} // namespace helmaro
