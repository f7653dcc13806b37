// The field text grammar: what is a number, what is not, and the value read.

#include "core/calc/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace helmaro {
namespace {

struct Accepted
{
    const char* text;
    Extended value;
};

class NumberTextAccepts : public testing::TestWithParam<Accepted>
{
};

TEST_P(NumberTextAccepts, ReadsTheValue)
{
    const std::optional<Extended> value = parseNumberText(GetParam().text);
    ASSERT_TRUE(value.has_value()) << '"' << GetParam().text << '"';
    EXPECT_EQ(*value, GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, NumberTextAccepts,
    testing::Values(Accepted{"2", 2}, Accepted{"20", 20}, Accepted{"+7", 7}, Accepted{"-3", -3},
                    Accepted{"0", 0}, Accepted{"-0", 0}, Accepted{"1.5", 1.5L}, Accepted{".5", 0.5L},
                    Accepted{"5.", 5}, Accepted{"-.25", -0.25L},
                    // a lone point is zero, with or without sign or blanks
                    Accepted{".", 0}, Accepted{"-.", 0}, Accepted{" . ", 0}, Accepted{"1E3", 1000},
                    Accepted{"1e3", 1000}, Accepted{"2.5E-1", 0.25L}, Accepted{"1e+2", 100},
                    Accepted{".5e1", 5},
                    // an exponent letter without digits counts as exponent 0
                    Accepted{"7E", 7}, Accepted{"7e+", 7}, Accepted{"7e-", 7}, Accepted{".E5", 0},
                    // ASCII blanks around the number
                    Accepted{"  8000", 8000}, Accepted{"8000  ", 8000}, Accepted{" -2.5e1 ", -25},
                    // values the extended format cannot hold exactly: correctly rounded
                    Accepted{"0.1", 0.1L}, Accepted{"12.76", 12.76L}, Accepted{"2.001", 2.001L},
                    Accepted{"3.14159265358979323846264338", 3.14159265358979323846264338L},
                    Accepted{"123456789012345678901234567890", 123456789012345678901234567890.0L},
                    Accepted{"1e-30", 1e-30L}, Accepted{"4.9e40", 4.9e40L},
                    Accepted{"0.00000000000000000000000000000001", 1e-32L},
                    // beyond the extended range: infinity or zero, for the store to judge
                    Accepted{"1E5000", HUGE_VALL}, Accepted{"1E-5000", 0},
                    Accepted{"1E99999999999999999999", HUGE_VALL}));

class NumberTextRefuses : public testing::TestWithParam<const char*>
{
};

TEST_P(NumberTextRefuses, IsNoNumber)
{
    EXPECT_FALSE(parseNumberText(GetParam()).has_value()) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(Grammar, NumberTextRefuses,
                         testing::Values("", " ", "+", "-", "+-1", "--1", "- 5", "1 000", "1.2.3", "2..0",
                                         "1,5", "E5", "e", "1E5.5", "1e+-5", "1ee5", "\t1", "1\t", "1\n",
                                         "0x10", "0x1p3", "inf", "-inf", "nan", "NaN", "infinity", "1f", "1d",
                                         "1L", "５",
                                         "\xE3\x80\x80"
                                         "1", // an ideographic space
                                         "abc", "1a"));

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// A process may run in a locale whose decimal separator is a comma (a Qt application adopts the
// user's). Texts of many digits or a large exponent go to the C library; they must read as in
// the "C" locale.
TEST(NumberText, ReadsTheSameWhateverLocaleTheProcessUses)
{
    const std::string_view texts[] = {"0.10000000000000000000001", "123456789012345678901234.5", "1.5e300",
                                      "-2.718281828459045235360287", "7e-4000"};
    std::vector<Extended> inC;
    for (const std::string_view text : texts) {
        inC.push_back(parseNumberText(text).value());
    }
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* adopted = nullptr;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252", "de-DE", "German"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            adopted = name;
            break;
        }
    }
#ifdef HELMARO_TEST_LOCALES
    // The machine has generated none: the one the build compiled for the tests.
    if (!adopted) {
        ::setenv("LOCPATH", HELMARO_TEST_LOCALES, 1);
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            adopted = "de_DE.UTF-8 (the tests' own)";
        }
        ::unsetenv("LOCPATH");
    }
#endif
    if (!adopted) {
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    }
    const bool comma = *std::localeconv()->decimal_point == ',';
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::optional<Extended> read = parseNumberText(texts[i]);
        ASSERT_TRUE(read.has_value()) << texts[i] << " in " << adopted;
        EXPECT_EQ(*read, inC[i]) << texts[i] << " in " << adopted;
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_TRUE(comma) << adopted << " has no decimal comma";
}

} // namespace
} // namespace helmaro
