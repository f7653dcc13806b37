// Which language the desktop asks for: the variables in gettext's order, Japanese for Japanese
// and for the C locale (so that today's users and scripts see no change), English otherwise.

#include "core/text/Language.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace helmaro {
namespace {

// Each row is a complete environment handed over through a lookup function, so the variables of
// the machine running the test play no part in the result.
TEST(Language, FromTheEnvironmentInGettextsOrder)
{
    const struct
    {
        // A name absent from the map is an unset variable, while a name mapped to "" is set but
        // empty; the rows for an empty LANGUAGE and an empty LC_ALL depend on that difference.
        std::map<std::string, std::string> environment;
        Language expected;
        const char* why;
    } cases[] = {
        {{}, Language::Japanese, "nothing set: the C locale"},
        {{{"LANG", "C"}}, Language::Japanese, "the C locale"},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "en"}}, Language::Japanese, "LANGUAGE is ignored in the C locale"},
        {{{"LANG", "C.UTF-8"}}, Language::Japanese, "the C locale in UTF-8"},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese, "a Japanese desktop"},
        {{{"LANG", "en_US.UTF-8"}}, Language::English, "an English desktop"},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English, "any other language"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
         Language::English,
         "LC_MESSAGES over LANG"},
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, Language::Japanese, "LC_ALL over all"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}, Language::Japanese, "LANGUAGE's first entry"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", ""}}, Language::Japanese, "an empty LANGUAGE"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr"}}, Language::English, "LANGUAGE over the locale"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, Language::English, "an empty variable is not set"},
    };
    for (const auto& c : cases) {
        // The view returned points into the row's own string, which outlives the call; returning a
        // view of a local copy would leave it dangling.
        const auto variable = [&](const char* name) -> std::optional<std::string_view> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt
                                                : std::optional<std::string_view>(found->second);
        };
        EXPECT_EQ(languageFromEnvironment(variable), c.expected) << c.why;
    }
}

TEST(Language, NamesOnTheCommandLine)
{
    EXPECT_EQ(languageNamed("ja"), Language::Japanese);
    EXPECT_EQ(languageNamed("en"), Language::English);
    // Matching is exact, so upper case is refused. An unknown name yields nullopt, not the
    // fallback to English that LANGUAGE "fr" gets from the environment.
    EXPECT_EQ(languageNamed("EN"), std::nullopt);
    EXPECT_EQ(languageNamed("fr"), std::nullopt);
    // The round trip covers just the languages in this list, so a new enumerator has to be added
    // here by hand.
    for (const Language language : {Language::Japanese, Language::English}) {
        EXPECT_EQ(languageNamed(languageName(language)), language);
    }
}

} // namespace
} // namespace helmaro
