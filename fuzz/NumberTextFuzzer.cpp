// Number texts against references written apart from the code under test: acceptance against
// the grammar as a regular expression, the value against glibc's correctly rounded strtold in
// the C locale, storing against a rounding built from frexp and round, and the display text
// against the shortest general form of Round(v * 10^4) * 10^-4.

#include "core/calc/DisplayText.h"
#include "core/calc/NumberText.h"
#include "core/calc/RealOverflow.h"
#include "core/calc/StoredReal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <regex>
#include <string>

namespace {

using helmaro::Extended;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

bool acceptedByGrammar(const std::string& text)
{
    static const std::regex grammar(R"( *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]*)([Ee][+-]?[0-9]*)? *)");
    return std::regex_match(text, grammar);
}

// The text as strtold reads it: no blanks, an exponent letter always followed by digits.
Extended referenceValue(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string canonical;
    for (char c : text) {
        if (c != ' ') {
            canonical += c;
        }
    }
    if (canonical.find_first_of("0123456789") == std::string::npos) {
        return canonical.front() == '-' ? -0.0L : 0.0L; // a lone point, signed or not
    }
    const std::size_t e = canonical.find_first_of("Ee");
    if (e != std::string::npos && canonical.find_first_of("0123456789", e) == std::string::npos) {
        canonical.erase(e);
    }
    if (canonical.front() == '.' ||
        ((canonical.front() == '+' || canonical.front() == '-') && canonical[1] == '.')) {
        canonical.insert(canonical.front() == '.' ? 0 : 1, "0");
    }
    return strtold_l(canonical.c_str(), nullptr, cLocale);
}

// Round to 40 significant bits, ties away from zero; nullopt for an overflow.
std::optional<Extended> referenceStore(Extended value)
{
    if (value == 0) {
        return 0.0L;
    }
    if (std::isinf(value)) {
        return std::nullopt;
    }
    int exponent = 0;
    const Extended fraction = std::frexp(value, &exponent);
    const Extended stored = std::ldexp(std::round(std::ldexp(fraction, 40)), exponent - 40);
    if (std::fabs(stored) > helmaro::kLargestStoredReal) {
        return std::nullopt;
    }
    return std::fabs(stored) < helmaro::kSmallestStoredReal ? 0.0L : stored;
}

std::optional<std::string> referenceDisplay(Extended value, helmaro::DisplayScale scale)
{
    const Extended units = std::rint(value * 10000.0L);
    if (!(units >= -2147483648.0L && units <= 2147483647.0L)) {
        return std::nullopt;
    }
    const Extended shown = units * (scale == helmaro::DisplayScale::Percent ? 0.01L : 0.0001L);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    return text == "-0" ? "0" : text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Extended> parsed = helmaro::parseNumberText(text);
    if (parsed.has_value() != acceptedByGrammar(text)) {
        fail("acceptance differs from the grammar");
    }
    if (!parsed) {
        return 0;
    }
    const Extended reference = referenceValue(text);
    if (!(*parsed == reference) || std::signbit(*parsed) != std::signbit(reference)) {
        fail("the value is not the correctly rounded one");
    }

    std::optional<Extended> stored;
    try {
        stored = helmaro::storeReal(*parsed);
    } catch (const helmaro::RealOverflow&) {
    }
    const std::optional<Extended> expected = referenceStore(*parsed);
    if (stored.has_value() != expected.has_value() || (stored && !(*stored == *expected))) {
        fail("storing differs from rounding to 40 bits");
    }
    if (!stored) {
        return 0;
    }
    for (helmaro::DisplayScale scale :
         {helmaro::DisplayScale::FourDecimals, helmaro::DisplayScale::Percent}) {
        if (helmaro::displayText(*stored, scale) != referenceDisplay(*stored, scale)) {
            fail("the display text differs from its definition");
        }
    }
    return 0;
}
