#pragma once

// Why a recomputation ended before its checks, and where. A stop is part of the outcome:
// what was reached before it is shown, everything after keeps its previous state.

#include "core/calc/Quantity.h"

namespace helmaro {

enum class StopReason
{
    NotANumber,        // an input text is no number
    NotPositive,       // a diameter, a length, a number of coils or a modulus is 0 or less
    Negative,          // a count that may be 0 (the end coils) is less
    NoBore,            // the outer diameter is not above twice the wire: the coil has no hole
    DivisionByZero,    // x / 0 with x not 0
    ZeroByZero,        // 0 / 0, an invalid operation
    DisplayOutOfRange, // the display integer leaves the 32-bit range, an invalid operation
    Overflow,          // a value beyond the stored range; never silent, the caller reports it
};

// Whether a stop refuses an input's value as no spring can have it (rather than meeting a
// number the calculation cannot go on with).
constexpr bool refusesValue(StopReason reason)
{
    return reason == StopReason::NotPositive || reason == StopReason::Negative ||
           reason == StopReason::NoBore;
}

struct CalcStop
{
    StopReason reason;
    // The input or result where it happened (an entry of a kind's quantity tables, or the
    // compression spring's hidden pitch ratio), supplied by the step that stopped.
    const Quantity* at = nullptr;

    friend bool operator==(const CalcStop& a, const CalcStop& b)
    {
        return a.reason == b.reason && sameQuantity(a.at, b.at);
    }
};

} // namespace helmaro
