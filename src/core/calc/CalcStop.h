#pragma once

// Why a recomputation ended before its checks, and where. A stop is part of the outcome:
// what was reached before it is shown, everything after keeps its previous state.

namespace helmaro {

struct Quantity;

enum class StopReason
{
    NotANumber,        // an input text is no number
    DivisionByZero,    // x / 0 with x not 0
    ZeroByZero,        // 0 / 0, an invalid operation
    DisplayOutOfRange, // the display integer leaves the 32-bit range, an invalid operation
    Overflow,          // a value beyond the stored range; never silent, the caller reports it
};

struct CalcStop
{
    StopReason reason;
    // The input or result where it happened (an entry of a kind's quantity tables, or the
    // compression spring's hidden pitch ratio), supplied by the step that stopped.
    const Quantity* at = nullptr;

    friend bool operator==(const CalcStop&, const CalcStop&) = default;
};

} // namespace helmaro
