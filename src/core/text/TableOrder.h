#pragma once

// Tables indexed by an enum: row i describes the enum's value i, so that a row is found by its
// value's index, and a table put in another order does not compile (a static_assert).

#include <array>
#include <cstddef>

namespace helmaro {

template <class Row, std::size_t N, class Enum>
constexpr bool inEnumOrder(const std::array<Row, N>& table, Enum Row::*key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].*key) != i) {
            return false;
        }
    }
    return true;
}

} // namespace helmaro
