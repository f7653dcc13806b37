#include "core/calc/StoredReal.h"

#include "core/calc/RealOverflow.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace helmaro {

namespace {

// The x87 extended format as it lies in memory: an explicit 64-bit significand (integer bit
// included), then sign and 15-bit exponent.
struct ExtendedBits
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

constexpr int kDroppedBits = 64 - 40;
constexpr std::uint64_t kHalfOfDropped = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kKeptMask = ~((std::uint64_t{1} << kDroppedBits) - 1);

} // namespace

Extended storeReal(Extended value)
{
    if (value == 0 || std::isnan(value)) {
        // NaN cannot reach a store: every division is checked before it happens.
        return 0.0L;
    }
    if (std::isinf(value)) {
        throw RealOverflow();
    }

    ExtendedBits bits{};
    std::memcpy(&bits, &value, 10);
    if ((bits.significand >> 63) == 0) {
        // An extended subnormal lies far below the smallest stored real.
        return 0.0L;
    }

    // Rounding the magnitude upwards at the half makes ties go away from zero.
    std::uint64_t rounded = bits.significand + kHalfOfDropped;
    if (rounded < bits.significand) {
        // The significand carried out: the value rounds up to the next power of two.
        rounded = std::uint64_t{1} << 63;
        ++bits.signAndExponent; // at the top of the range this makes infinity, an overflow below
    }
    bits.significand = rounded & kKeptMask;

    Extended stored = 0;
    std::memcpy(&stored, &bits, 10);
    const Extended magnitude = std::fabs(stored);
    if (magnitude > kLargestStoredReal) {
        throw RealOverflow();
    }
    if (magnitude < kSmallestStoredReal) {
        return 0.0L;
    }
    return stored;
}

} // namespace helmaro
