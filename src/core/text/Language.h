#pragma once

// The language the program speaks: Japanese, its source language, or English. Decided from the
// desktop's language as gettext decides it, unless the user chose one (the main window's menu,
// `--lang` on the commands). The spring files, the JSON keys and codes, the number texts and the
// units never depend on it.

#include <functional>
#include <optional>
#include <string_view>

namespace helmaro {

enum class Language
{
    Japanese,
    English,
};

// The language a locale name speaks ("ja_JP.UTF-8", "en_GB", "de"): Japanese for Japanese and
// for the C and POSIX locales, English for every other language.
Language languageOfLocale(std::string_view locale);

// The desktop's language from the environment, read through `variable`: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; in the C or POSIX locale, or with none set,
// Japanese; otherwise the first entry of LANGUAGE, when set, then that locale.
Language languageFromEnvironment(const std::function<std::optional<std::string_view>(const char*)>& variable);

// The desktop's language from this process's environment; on Windows, when no locale variable
// is set, the user's display language.
Language desktopLanguage();

// As named on the command line and in the settings: "ja" or "en"; nothing for another name.
std::optional<Language> languageNamed(std::string_view name);
std::string_view languageName(Language language);

} // namespace helmaro
