/*
 * Reduces locale names to one of the two languages. desktopLanguage() hands its getenv lookup to
 * languageFromEnvironment(), which settles on one locale name and passes it to languageOfLocale().
 * The C locale counts as Japanese at both of these steps, so both go through isCLocale().
 */
#include "core/text/Language.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#endif

namespace helmaro {

namespace {

[[maybe_unused]] constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

bool isCLocale(std::string_view locale)
{
    // An empty name, which is what is left when no variable is set, counts as the C locale; the
    // "C." prefix takes in names such as "C.UTF-8".
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

} // namespace

Language languageOfLocale(std::string_view locale)
{
    // "ja" must end the name or be followed by a separator, so a longer language code that merely
    // begins with these letters does not match.
    if (isCLocale(locale) || locale == "ja" || locale.starts_with("ja_") || locale.starts_with("ja.") ||
        locale.starts_with("ja@")) {
        return Language::Japanese;
    }
    return Language::English;
}

Language languageFromEnvironment(const std::function<std::optional<std::string_view>(const char*)>& variable)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to an empty text is passed over like an unset one: with LC_ALL empty and
        // LANG "de_DE", the locale is "de_DE".
        if (const std::optional<std::string_view> value = variable(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    // Must stand before LANGUAGE is read: with LANG "C" and LANGUAGE "en" the answer is Japanese.
    if (isCLocale(locale)) {
        return Language::Japanese;
    }
    if (const std::optional<std::string_view> list = variable("LANGUAGE"); list && !list->empty()) {
        // Without a colon find() gives npos and substr() takes the whole list. "en_GB:ja" yields
        // "en_GB"; a list that starts with a colon yields nothing, and the locale decides.
        const std::string_view first = list->substr(0, list->find(':'));
        if (!first.empty()) {
            return languageOfLocale(first);
        }
    }
    return languageOfLocale(locale);
}

std::optional<Language> languageNamed(std::string_view name)
{
    if (name == "ja") {
        return Language::Japanese;
    }
    if (name == "en") {
        return Language::English;
    }
    return std::nullopt;
}

std::string_view languageName(Language language)
{
    return language == Language::English ? "en" : "ja";
}

Language desktopLanguage()
{
    const auto variable = [](const char* name) -> std::optional<std::string_view> {
        const char* value = std::getenv(name);
        // The null of an unset variable must not reach string_view, whose constructor needs a real
        // string.
        return value ? std::optional<std::string_view>(value) : std::nullopt;
    };
#ifdef _WIN32
    // Windows keeps the language of the user's desktop, not a locale variable; one that is set
    // (a POSIX shell on Windows) still speaks for the user.
    const bool localeSet = std::any_of(std::begin(kLocaleVariables), std::end(kLocaleVariables),
                                       [&variable](const char* name) { return variable(name).has_value(); });
    if (!localeSet) {
        return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese
                                                                            : Language::English;
    }
#endif
    return languageFromEnvironment(variable);
}

} // namespace helmaro
