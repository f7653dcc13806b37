#pragma once

// The system's own code page 932 converter, strict: it converts the whole text or nothing, and
// never substitutes a character. glibc's iconv on POSIX systems (Cp932Iconv.cpp), the Win32 code
// page functions on Windows (Cp932Windows.cpp). The two differ at the edges; Cp932.cpp makes
// one behaviour of them.

#include <optional>
#include <string>
#include <string_view>

namespace helmaro::cp932 {

// Code page 932 bytes as UTF-8; nullopt when any sequence is not a character.
std::optional<std::string> systemDecode(std::string_view bytes);

// UTF-8 text as code page 932 bytes; nullopt when any character has no code (or the text is not
// valid UTF-8).
std::optional<std::string> systemEncode(std::string_view utf8);

} // namespace helmaro::cp932
