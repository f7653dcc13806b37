#pragma once

// One code point at a time between UTF-8 and char32_t, for messages that name a character
// and for measuring text. Broken sequences read as U+FFFD, one byte at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace helmaro {

struct Utf8CodePoint
{
    char32_t value;
    std::size_t length; // bytes taken from the text; at least 1 unless the text is empty
};

// The code point that `text` starts with.
Utf8CodePoint firstCodePoint(std::string_view text);

std::string utf8Of(char32_t codePoint);

} // namespace helmaro
