#include "cli/EnglishTexts.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace helmaro {

namespace {

struct EnglishText
{
    std::string_view context;
    std::string_view source;
    std::string_view translation;

    constexpr auto key() const { return std::tie(context, source); }
};

constexpr EnglishText kTexts[] = {
#include "cli/EnglishTexts.inc"
};

// The generator sorts and leaves each text once; the compiler checks it did.
static_assert(std::adjacent_find(std::begin(kTexts), std::end(kTexts), [](const auto& a, const auto& b) {
                  return !(a.key() < b.key());
              }) == std::end(kTexts));

} // namespace

Language EnglishTexts::language() const
{
    return Language::English;
}

std::string_view EnglishTexts::translated(std::string_view context, std::string_view source) const
{
    const auto key = std::tie(context, source);
    const auto found =
        std::lower_bound(std::begin(kTexts), std::end(kTexts), key,
                         [](const EnglishText& text, const auto& wanted) { return text.key() < wanted; });
    return found != std::end(kTexts) && found->key() == key ? found->translation : source;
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
