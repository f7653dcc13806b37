#pragma once

// Every input and result of the spring calculations is kept as a real with a 40-bit
// significand and an exponent range of 2^-128 up to just below 2^127 (about 2.9e-39 to
// 1.7e38). Formulas run in the x87 extended format (long double, 64-bit significand) on the
// stored values, and each result passes through storeReal() before anything else reads it.
// The last digit of a displayed value, and on a boundary a design rule's verdict, depend on
// this, so no calculation may keep a result in any other form.

#include <limits>

namespace helmaro {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculations need the x87 extended format for long double");

// The largest stored magnitude, (2 - 2^-39) * 2^126, and the smallest, 2^-128.
inline constexpr Extended kLargestStoredReal = 0x1.fffffffffep+126L;
inline constexpr Extended kSmallestStoredReal = 0x1p-128L;

// Rounds to the nearest 40-bit significand, halfway cases away from zero. A magnitude below
// kSmallestStoredReal after rounding becomes 0; one above kLargestStoredReal (infinity
// included) throws RealOverflow.
Extended storeReal(Extended value);

} // namespace helmaro
