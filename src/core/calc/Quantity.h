#pragma once

// How an input or a result presents itself: its key (stable, used in reports and JSON), the
// caption, symbol and unit as the calculation windows show them, and for results the display
// scale. Which window field holds it is the field tables' business (Field.h).

#include "core/calc/DisplayText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

struct Quantity
{
    std::string_view key;
    std::string_view caption;
    std::string_view symbol;
    std::string_view unit;
    DisplayScale scale = DisplayScale::FourDecimals;
};

// Whether two entries of the quantity tables are the same quantity: compared by key, never by
// address, since the tables live in headers and each library of the program (the core, the window
// module, the program itself) may hold its own copy of them. Keys are unique within a kind.
constexpr bool sameQuantity(const Quantity* a, const Quantity* b)
{
    return a == b || (a && b && a->key == b->key);
}

template <class Result>
struct ResultText
{
    Result result;
    std::string text;

    friend bool operator==(const ResultText&, const ResultText&) = default;
};

// The display text that a result reached; empty when the recomputation stopped before it.
template <class Result>
std::string_view reachedText(const std::vector<ResultText<Result>>& results, Result result)
{
    for (const ResultText<Result>& reached : results) {
        if (reached.result == result) {
            return reached.text;
        }
    }
    return {};
}

} // namespace helmaro
