/*
 * Measures UTF-8 text in terminal columns and fills it out with blanks by that measure, not by its
 * byte count. Both padding functions rely on displayWidth, so mixed Japanese and ASCII cells line
 * up.
 */
#include "cli/TerminalText.h"

#include "core/text/Utf8.h"

namespace helmaro {

std::size_t displayWidth(std::string_view text)
{
    std::size_t width = 0;
    while (!text.empty()) {
        const Utf8CodePoint point = firstCodePoint(text);
        const char32_t c = point.value;
        text.remove_prefix(point.length);
        // Code points in these ranges count 2, others 1: "線径d" gives 2 + 2 + 1 = 5.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

std::string padded(std::string_view text, std::size_t columns)
{
    std::string out(text);
    const std::size_t width = displayWidth(text);
    if (width < columns) {
        out.append(columns - width, ' ');
    }
    return out;
}

std::string rightAligned(std::string_view text, std::size_t columns)
{
    const std::size_t width = displayWidth(text);
    // Compared before subtracting, because unsigned 4 - 6 would wrap to a huge count.
    return std::string(width < columns ? columns - width : 0, ' ') + std::string(text);
}

} // namespace helmaro
