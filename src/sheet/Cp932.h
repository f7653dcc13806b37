#pragma once

// Conversion between the program's UTF-8 text and Windows code page 932 (Shift_JIS), the
// encoding of spring data files, through glibc's iconv. Decoding never fails: a byte that
// is not valid code page 932 becomes U+FFFD, so that the rest still reads. Encoding fails
// on the first character that code page 932 cannot hold instead of substituting anything.

#include "Expected.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace helmaro {

std::string decodeCp932(std::string_view bytes);

struct Cp932EncodeError
{
    std::size_t offset; // byte offset of the character in the UTF-8 text
    char32_t character; // U+FFFD when the text itself is not valid UTF-8
};

Expected<std::string, Cp932EncodeError> encodeCp932(std::string_view utf8);

} // namespace helmaro
