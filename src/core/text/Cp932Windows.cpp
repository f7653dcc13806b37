/*
 * Converts between code page 932 and UTF-8 through UTF-16, the form that the Win32 functions have
 * on one side of every conversion. Each step first asks for the output length, then fills a buffer
 * of exactly that size. A refusal in either step gives nullopt for the whole text.
 */
#include "core/text/Cp932System.h"

#include <windows.h>

namespace helmaro::cp932 {

namespace {

constexpr UINT kCodePage = 932;

std::optional<std::wstring> wideOf(UINT codePage, std::string_view bytes)
{
    // Win32 rejects a length of 0, which would look like a failed conversion below.
    if (bytes.empty()) {
        return std::wstring();
    }
    const int length = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS makes an invalid sequence fail with 0 instead of being replaced or
    // dropped.
    const int units = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (units <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(), units);
    return wide;
}

// Without WC_NO_BEST_FIT_CHARS Windows writes look-alikes (é as e); a default character used
// means a character had no code at all.
std::optional<std::string> bytesOf(UINT codePage, const std::wstring& wide)
{
    if (wide.empty()) {
        return std::string();
    }
    const int units = static_cast<int>(wide.size());
    const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL defaulted = FALSE;
    // For UTF-8 the call fails unless this pointer is null, so invalid UTF-16 is caught by
    // WC_ERR_INVALID_CHARS instead.
    BOOL* usedDefault = codePage == CP_UTF8 ? nullptr : &defaulted;
    const int length =
        ::WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0, nullptr, usedDefault);
    // A substituted character still gives a positive length, so the flag has to be tested as well.
    if (length <= 0 || defaulted) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), units, bytes.data(), length, nullptr, usedDefault);
    if (defaulted) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<std::string> systemDecode(std::string_view bytes)
{
    const std::optional<std::wstring> wide = wideOf(kCodePage, bytes);
    return wide ? bytesOf(CP_UTF8, *wide) : std::nullopt;
}

std::optional<std::string> systemEncode(std::string_view utf8)
{
    const std::optional<std::wstring> wide = wideOf(CP_UTF8, utf8);
    return wide ? bytesOf(kCodePage, *wide) : std::nullopt;
}

} // namespace helmaro::cp932
