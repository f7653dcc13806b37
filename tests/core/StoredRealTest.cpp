// The stored real: 40-bit significand, ties away from zero, 2^-128 up to (2 - 2^-39) * 2^126.

#include "core/calc/StoredReal.h"

#include "core/calc/RealOverflow.h"

#include <cmath>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

// One unit in the 40th bit of a value in [1, 2).
constexpr Extended kUnit = 0x1p-39L;

struct Rounding
{
    const char* what;
    Extended value;
    Extended stored;
};

class StoredRealRounds : public testing::TestWithParam<Rounding>
{
};

TEST_P(StoredRealRounds, ToFortyBits)
{
    // Exact comparison with no tolerance, so a result one unit off in the 40th bit fails.
    EXPECT_EQ(storeReal(GetParam().value), GetParam().stored) << GetParam().what;
}

// 1 + kUnit / 2 lies midway between 1 and 1 + kUnit. Ties to even would give 1, so that row tells
// the two rules apart, while 1 + 1.5 * kUnit ends at 1 + 2 * kUnit under both. At the lower bound
// rounding comes first: 0x1.ffffffffffffp-129 carries up to 2^-128 and stays, but 0x1.8p-129 needs
// no rounding and becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRealRounds,
    testing::Values(Rounding{"exact values stay", 18, 18}, Rounding{"zero", 0, 0},
                    Rounding{"negative zero is zero", -0.0L, 0},
                    Rounding{"below half a unit rounds down", 1 + kUnit * 0.4999L, 1},
                    Rounding{"above half a unit rounds up", 1 + kUnit * 0.5001L, 1 + kUnit},
                    Rounding{"a tie goes away from zero", 1 + kUnit / 2, 1 + kUnit},
                    Rounding{"a tie on an odd unit goes away from zero too", 1 + kUnit * 1.5L, 1 + 2 * kUnit},
                    Rounding{"negative ties go away from zero", -(1 + kUnit / 2), -(1 + kUnit)},
                    Rounding{"a carry moves to the next power of two", 2 - kUnit / 2, 2},
                    Rounding{"0.1", 0.1L, 0x1.999999999ap-4L},
                    Rounding{"the smallest stored magnitude stays", 0x1p-128L, 0x1p-128L},
                    Rounding{"just below the smallest rounds up to it", 0x1.ffffffffffffp-129L, 0x1p-128L},
                    Rounding{"clearly below the smallest becomes zero", 0x1.8p-129L, 0},
                    Rounding{"negative underflow becomes zero", -1e-40L, 0},
                    Rounding{"the largest stored magnitude stays", 0x1.fffffffffep+126L,
                             0x1.fffffffffep+126L},
                    Rounding{"just below a tie under the top rounds down", 0x1.fffffffffeffp+126L,
                             0x1.fffffffffep+126L}));

TEST(StoredReal, OverflowsAboveTheRange)
{
    // 1.7e38 is about the largest; everything that rounds beyond it is an overflow.
    for (Extended value : {0x1.ffffffffffp+126L, 0x1p+127L, 1e39L, -1e39L, 1e4000L, HUGE_VALL, -HUGE_VALL}) {
        // The first value is the tie between the largest stored value and 2^127, so rounding away
        // from zero takes it out of range.
        EXPECT_THROW(storeReal(value), RealOverflow) << static_cast<double>(value);
    }
    // The bound is about 1.7014e38, so this value still fits.
    EXPECT_NO_THROW(storeReal(1.7e38L));
}

TEST(StoredReal, OverflowSaysSoInJapanese)
{
    // Compares the characters, as what() returns a C string and EXPECT_EQ would compare pointers.
    EXPECT_STREQ(RealOverflow().what(), "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ");
}

} // namespace
} // namespace helmaro
