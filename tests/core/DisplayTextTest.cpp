// The display text of a result: four decimals (or a percentage with two), ties to even, the
// 32-bit limit of the rounded integer, and the decimal text.

#include "core/calc/DisplayText.h"

#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace helmaro {
namespace {

struct Shown
{
    Extended value;
    DisplayScale scale;
    const char* text; // nullptr: out of the 32-bit range
};

class DisplayTextShows : public testing::TestWithParam<Shown>
{
};

TEST_P(DisplayTextShows, TheRoundedDecimal)
{
    const std::optional<std::string> text = displayText(GetParam().value, GetParam().scale);
    if (GetParam().text == nullptr) {
        EXPECT_FALSE(text.has_value())
            << static_cast<double>(GetParam().value) << " showed " << text.value_or("");
    } else {
        EXPECT_EQ(text, std::optional<std::string>(GetParam().text)) << static_cast<double>(GetParam().value);
    }
}

constexpr auto kFour = DisplayScale::FourDecimals;
constexpr auto kPercent = DisplayScale::Percent;

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayTextShows,
    testing::Values(Shown{18, kFour, "18"}, Shown{0, kFour, "0"}, Shown{-2, kFour, "-2"},
                    Shown{0.27434842249657064L, kFour, "0.2743"}, Shown{73.52L, kFour, "73.52"},
                    Shown{20784.31372549L, kFour, "20784.3137"},
                    // ties go to the even neighbour
                    Shown{1.0L / 32, kFour, "0.0312"}, Shown{3.0L / 32, kFour, "0.0938"},
                    Shown{-1.0L / 32, kFour, "-0.0312"},
                    // tiny values round to zero, with no sign
                    Shown{-0.00004L, kFour, "0"}, Shown{1e-30L, kFour, "0"},
                    // the stress ratio is a percentage with two decimals
                    Shown{0.488151L, kPercent, "48.82"}, Shown{0.19L, kPercent, "19"},
                    Shown{1.2423L, kPercent, "124.23"}, Shown{-0.248464L, kPercent, "-24.85"},
                    // the rounded integer must fit 32 bits
                    Shown{214748.3647L, kFour, "214748.3647"}, Shown{-214748.3648L, kFour, "-214748.3648"},
                    Shown{214748.36474L, kFour, "214748.3647"}, Shown{214748.3648L, kFour, nullptr},
                    Shown{-214748.3649L, kFour, nullptr}, Shown{333333.3333L, kFour, nullptr},
                    Shown{214748.3647L, kPercent, "21474836.47"}, Shown{214748.3648L, kPercent, nullptr},
                    Shown{1e30L, kFour, nullptr}));

// The display is defined as units * 0.0001L written with 15 significant digits; the
// implementation writes the exact decimal of units instead. They must agree everywhere.
TEST(DisplayText, AgreesWithFifteenDigitsOfTheExtendedProduct)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int32_t> anyInt32(INT32_MIN, INT32_MAX);
    std::vector<std::int32_t> units{0, 1, -1, 5, 10, 99, 100, 12345, 2147483647, -2147483647 - 1};
    for (int i = 0; i < 100000; ++i) {
        units.push_back(i);
        units.push_back(anyInt32(random));
    }
    for (const std::int32_t n : units) {
        for (const auto scale : {kFour, kPercent}) {
            const Extended factor = scale == kFour ? 0.0001L : 0.01L;
            char buffer[64];
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, n * factor, std::chars_format::general, 15);
            const std::string reference(buffer, end.ptr);
            const Extended value = static_cast<Extended>(n) / 10000;
            ASSERT_EQ(displayText(value, scale), reference) << n;
        }
    }
}

} // namespace
} // namespace helmaro
