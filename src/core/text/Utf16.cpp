/*
 * Converts between UTF-8 and UTF-16 one code point at a time, with Utf8.h doing the UTF-8 side and
 * the surrogate pairs handled here.
 */
#include "core/text/Utf16.h"

#include "core/text/Utf8.h"

namespace helmaro {

std::u16string utf16Of(std::string_view utf8)
{
    std::u16string units;
    // Enough for any input: a unit comes from at least one byte, and a pair from four.
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8CodePoint point = firstCodePoint(utf8);
        utf8.remove_prefix(point.length);
        char32_t c = point.value;
        // firstCodePoint() lets a surrogate encoded in three bytes through, so it is replaced
        // here.
        if (c >= 0xD800 && c <= 0xDFFF) {
            c = U'\uFFFD';
        }
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper bits 0x3D give 0xD83D, the lower ten 0x200 give
            // 0xDE00.
            c -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (c >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

std::string utf8OfUtf16(std::u16string_view utf16)
{
    std::string text;
    text.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            // The low half is already used; reading it again would add a U+FFFD.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = U'\uFFFD';
        }
        text += utf8Of(c);
    }
    return text;
}

} // namespace helmaro
