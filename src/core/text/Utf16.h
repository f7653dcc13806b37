#pragma once

// UTF-8 and UTF-16, for what Windows keeps in UTF-16: the arguments, file names, and code page
// conversions. Broken UTF-8 and lone surrogates read as U+FFFD.

#include <string>
#include <string_view>

namespace helmaro {

std::u16string utf16Of(std::string_view utf8);
std::string utf8OfUtf16(std::u16string_view utf16);

#ifdef _WIN32
// wchar_t is a UTF-16 unit on Windows.
inline std::wstring wideOf(std::string_view utf8)
{
    const std::u16string units = utf16Of(utf8);
    return std::wstring(units.begin(), units.end());
}
inline std::string utf8OfUtf16(std::wstring_view wide)
{
    return utf8OfUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}
#endif

} // namespace helmaro
