#pragma once

// The spring data files (.Tsp for tension, .Csp for compression): a sheet's lines in code
// page 932, each followed by CR LF, no header, no byte order mark. Both work on bytes, so the
// windows and `helmaro check` do the disk access and the tests need none.
//
// Reading is forgiving, as a hand-edited file must still open: CR LF, a lone CR and a lone LF
// each end a line; a final line break starts no extra line; a NUL byte ends the text; bytes
// that are not code page 932 read as stand-ins that write back as the same bytes (Cp932.h).
// Writing is strict: a line holding a character that code page 932 cannot encode fails the
// whole write, so nothing is ever saved with "?" in it.

#include "core/sheet/DataSheet.h"
#include "core/text/Expected.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace helmaro {

// The most that a data sheet takes from a file; a longer file is refused before anything
// changes.
inline constexpr std::size_t kLargestSpringFile = 1024 * 1024;

DataSheet readSpringFile(std::string_view bytes);

struct UnencodableCharacter
{
    std::size_t line; // counted from 0, as the sheet counts
    char32_t character;

    // For the user: names the line (counted from 1, as people count) and the character.
    std::string message() const;
};

Expected<std::string, UnencodableCharacter> writeSpringFile(const DataSheet& sheet);

} // namespace helmaro
