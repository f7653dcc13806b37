#pragma once

// Why a recomputation ended before its checks, and where. A stop is part of the outcome:
// what was reached before it is shown, everything after keeps its previous state.

#include <string_view>

namespace helmaro {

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
    std::string_view at; // key of the input or result where it happened ("d", "k", ...)

    friend bool operator==(const CalcStop&, const CalcStop&) = default;
};

} // namespace helmaro
