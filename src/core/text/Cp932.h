#pragma once

// Conversion between the program's UTF-8 text and Windows code page 932 (Shift_JIS), the
// encoding of spring data files. The system's converter does the work (glibc's iconv, or the
// Win32 code page functions: Cp932System.h); this layer makes them behave as one, so that a
// file reads and a sheet saves the same on every system:
//
// - Bytes 0x00 to 0x7F are ASCII: 0x5C is the backslash, 0x7E the tilde.
// - Single bytes 0x80, 0xA0, 0xFD, 0xFE and 0xFF are no character (Windows would read 0x80 as
//   U+0080 and the others as private use U+F8F0 to U+F8F3): they are foreign bytes, below.
// - A lead byte (0x81 to 0x9F, 0xE0 to 0xFC) and a trail byte (0x40 to 0x7E, 0x80 to 0xFC) make
//   a character when the code page has one there; both of a duplicated code (NEC and IBM rows)
//   read as its one character, and the user-defined area 0xF040 to 0xF9FC reads as U+E000 to
//   U+E757. A pair that is no character leaves its lead byte a foreign byte, and reading goes
//   on with the byte after it.
// - Writing a character gives its code only if that code reads back as the same character;
//   nothing is ever substituted. So ¢ £ ¥ ¬ — ‖ ‾ − and the wave dash U+301C 〜, which glibc
//   would write as the codes of ￠ ￡ \ ￢ ― ∥ ~ － ～, are refused as every character without a
//   code is (é, €), and so are U+0080 and U+F8F0 to U+F8F3, whose bytes read as foreign bytes.
//   The full-width forms ～ ￠ ￡ ￢ － themselves are written; "SWO～" is SWO 0x81 0x60.
//
// Foreign bytes survive a round trip. A file may hold bytes that are not code page 932 (a
// name saved by a UTF-8 editor, a stray 0x80 or 0xFF); each such byte b (always 0x80 to
// 0xFF, as every byte below 0x80 is a character) reads as the stand-in U+F700 + b, a code
// point of the private use area that no code page 932 character maps to (its user-defined
// characters take U+E000 to U+E757). Writing turns each stand-in back into its byte, so an
// untouched line is saved exactly as it was read. A character written after a foreign lead
// byte gets, of its codes, one that does not join the lead byte into another character (a
// stray 0x81 before ￢ in its IBM code EE F9 stays so: the preferred 81 CA would read back as
// 81 81, ＝): every untouched line saves. A stand-in may not end up next to bytes it would
// combine with into another character where no code avoids it (the user typed "@" after a
// lone lead byte): the line would read back differently, so writing refuses it.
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
