#pragma once

// Conversion between the program's UTF-8 text and Windows code page 932 (Shift_JIS), the
// encoding of spring data files, through glibc's iconv.
//
// Foreign bytes survive a round trip. A file may hold bytes that are not code page 932 (a
// name saved by a UTF-8 editor, a stray 0x80 or 0xFF); each such byte b (always 0x80 to
// 0xFF, as every byte below 0x80 is a character) reads as the stand-in U+F700 + b, a code
// point of the private use area that no code page 932 character maps to (its user-defined
// characters take U+E000 to U+E757). Writing turns each stand-in back into its byte, so an
// untouched line is saved exactly as it was read. A stand-in may not end up next to bytes it
// would combine with into another character (the user typed "@" after a lone lead byte):
// the line would read back differently, so writing refuses it.
//
// Decoding never fails. Encoding fails on the first character that code page 932 cannot
// hold, instead of substituting anything.

#include "core/text/Expected.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace helmaro {

inline constexpr char32_t kFirstByteStandIn = 0xF780; // stands for byte 0x80
inline constexpr char32_t kLastByteStandIn = 0xF7FF;  // stands for byte 0xFF

constexpr bool isByteStandIn(char32_t c)
{
    return c >= kFirstByteStandIn && c <= kLastByteStandIn;
}

std::string decodeCp932(std::string_view bytes);

struct Cp932EncodeError
{
    std::size_t offset; // byte offset of the character in the UTF-8 text
    char32_t character; // U+FFFD when the text itself is not valid UTF-8
};

Expected<std::string, Cp932EncodeError> encodeCp932(std::string_view utf8);

} // namespace helmaro
