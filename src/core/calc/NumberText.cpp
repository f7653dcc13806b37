#include "core/calc/NumberText.h"

#include "core/text/Translation.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#ifndef _WIN32
#include <locale.h>
#endif

namespace helmaro {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

std::size_t skipSpaces(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    return at;
}

// The pieces of a text that the grammar accepted.
struct NumberParts
{
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits; // empty: exponent 0
};

std::optional<NumberParts> splitNumber(std::string_view text)
{
    NumberParts parts;
    std::size_t at = skipSpaces(text, 0);
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }
    std::size_t end = skipDigits(text, at);
    parts.integerDigits = text.substr(at, end - at);
    at = end;
    bool point = false;
    if (at < text.size() && text[at] == '.') {
        point = true;
        end = skipDigits(text, at + 1);
        parts.fractionDigits = text.substr(at + 1, end - at - 1);
        at = end;
    }
    if (!point && parts.integerDigits.empty()) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            parts.exponentNegative = text[at] == '-';
            ++at;
        }
        end = skipDigits(text, at);
        parts.exponentDigits = text.substr(at, end - at);
        at = end;
    }
    if (skipSpaces(text, at) != text.size()) {
        return std::nullopt;
    }
    return parts;
}

// 10^0 to 10^27, each exact in the extended format (5^27 < 2^64).
constexpr int kExactPowers = 28;
constexpr std::array<Extended, kExactPowers> kPowersOfTen = [] {
    std::array<Extended, kExactPowers> powers{};
    Extended power = 1;
    for (Extended& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Most field texts have a few digits and a small exponent. Then the significand and the
// power of ten are both exact, and one multiplication or division rounds correctly.
std::optional<Extended> exactFastPath(const NumberParts& parts)
{
    std::uint64_t significand = 0;
    int digits = 0;
    for (std::string_view run : {parts.integerDigits, parts.fractionDigits}) {
        for (char c : run) {
            if (digits == 0 && c == '0') {
                continue; // leading zeros carry no precision
            }
            if (++digits > 19) {
                return std::nullopt;
            }
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (parts.exponentDigits.size() > 4) {
        return std::nullopt;
    }
    int exponent = 0;
    for (char c : parts.exponentDigits) {
        exponent = exponent * 10 + (c - '0');
    }
    if (parts.exponentNegative) {
        exponent = -exponent;
    }
    exponent -= static_cast<int>(parts.fractionDigits.size());

    Extended value = static_cast<Extended>(significand);
    if (significand != 0) {
        if (exponent >= kExactPowers || exponent <= -kExactPowers) {
            return std::nullopt;
        }
        value = exponent >= 0 ? value * kPowersOfTen[static_cast<std::size_t>(exponent)]
                              : value / kPowersOfTen[static_cast<std::size_t>(-exponent)];
    }
    return parts.negative ? -value : value;
}

// Everything else goes to the C library, which rounds correctly to the extended format (glibc's
// strtold, and MinGW-w64's own), whatever locale the process uses (a Qt application adopts the
// user's, whose decimal separator may be a comma). std::from_chars is no substitute: MinGW's
// goes through double.
Extended libraryConversion(const NumberParts& parts)
{
#ifdef _WIN32
    // No strtold_l here: the text is written with the decimal separator the locale reads.
    const std::string_view point = std::localeconv()->decimal_point;
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string_view point = ".";
#endif
    std::string canonical;
    canonical.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + parts.exponentDigits.size() +
                      5);
    if (parts.negative) {
        canonical += '-';
    }
    canonical += '0';
    canonical += parts.integerDigits;
    canonical += point;
    canonical += parts.fractionDigits;
    if (!parts.exponentDigits.empty()) {
        canonical += parts.exponentNegative ? "e-" : "e";
        canonical += parts.exponentDigits;
    }
#ifdef _WIN32
    return std::strtold(canonical.c_str(), nullptr);
#else
    return strtold_l(canonical.c_str(), nullptr, cLocale);
#endif
}

} // namespace

std::optional<Extended> parseNumberText(std::string_view text)
{
    const std::optional<NumberParts> parts = splitNumber(text);
    if (!parts) {
        return std::nullopt;
    }
    if (const std::optional<Extended> exact = exactFastPath(*parts)) {
        return exact;
    }
    return libraryConversion(*parts);
}

namespace {

constexpr const char* kNotANumber = QT_TRANSLATE_NOOP("NumberText", "%1の「%2」は数値ではありません");

} // namespace

std::string notANumberMessage(std::string_view name, std::string_view text)
{
    return filledIn(translate("NumberText", kNotANumber), {name, text});
}

Message notANumber(std::string_view nameContext, std::string_view name, std::string text)
{
    return Message("NumberText", kNotANumber).name(nameContext, name).arg(std::move(text));
}

} // namespace helmaro
