#include "cli/EnglishTexts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace helmaro {

namespace {

// Where a text stands in kTextBytes: its first byte and its length.
struct TextSpan
{
    std::uint32_t at;
    std::uint32_t size;
};

struct EnglishText
{
    TextSpan context;
    TextSpan source;
    TextSpan translation;
};

#include "cli/EnglishTexts.inc" // kTextBytes and kTexts

constexpr std::string_view textOf(TextSpan span)
{
    return {kTextBytes + span.at, span.size};
}

constexpr auto keyOf(const EnglishText& text)
{
    return std::pair(textOf(text.context), textOf(text.source));
}

// The generator sorts and leaves each text once; the compiler checks it did.
static_assert(std::adjacent_find(std::begin(kTexts), std::end(kTexts), [](const auto& a, const auto& b) {
                  return !(keyOf(a) < keyOf(b));
              }) == std::end(kTexts));

} // namespace

Language EnglishTexts::language() const
{
    return Language::English;
}

std::string_view EnglishTexts::translated(std::string_view context, std::string_view source) const
{
    const auto key = std::pair(context, source);
    const auto found =
        std::lower_bound(std::begin(kTexts), std::end(kTexts), key,
                         [](const EnglishText& text, const auto& wanted) { return keyOf(text) < wanted; });
    return found != std::end(kTexts) && keyOf(*found) == key ? textOf(found->translation) : source;
}

const EnglishTexts& englishTexts()
{
    static const EnglishTexts texts;
    return texts;
}

const Translator* textsOf(Language language)
{
    return language == Language::English ? &englishTexts() : nullptr;
}

} // namespace helmaro
