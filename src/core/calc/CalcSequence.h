#pragma once

// The shared machinery of the two recomputations: parsing and storing an input, checked
// division, and storing a result and recording its display text. A stop leaves the sequence
// as a SequenceStopped exception, which the recomputation catches at its top and turns into
// the outcome's stop; it never leaves the calculation unit.

#include "core/calc/CalcStop.h"
#include "core/calc/DisplayText.h"
#include "core/calc/NumberText.h"
#include "core/calc/Quantity.h"
#include "core/calc/RealOverflow.h"
#include "core/calc/StoredReal.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace helmaro::detail {

struct SequenceStopped
{
    CalcStop stop;
};

// Each step names the quantity it computes, which is where a stop happens.
inline Extended storeAt(const Quantity& at, Extended value)
{
    try {
        return storeReal(value);
    } catch (const RealOverflow&) {
        throw SequenceStopped{{StopReason::Overflow, &at}};
    }
}

inline Extended parseInput(const Quantity& at, std::string_view text)
{
    const std::optional<Extended> value = parseNumberText(text);
    if (!value) {
        throw SequenceStopped{{StopReason::NotANumber, &at}};
    }
    return storeAt(at, *value);
}

// A diameter, a length, a number of coils or a modulus: only a value above 0 means a spring.
inline Extended positiveInput(const Quantity& at, std::string_view text)
{
    const Extended value = parseInput(at, text);
    if (!(value > 0)) {
        throw SequenceStopped{{StopReason::NotPositive, &at}};
    }
    return value;
}

// A count that may be none, as the end coils.
inline Extended countInput(const Quantity& at, std::string_view text)
{
    const Extended value = parseInput(at, text);
    if (value < 0) {
        throw SequenceStopped{{StopReason::Negative, &at}};
    }
    return value;
}

// A coil's outer diameter leaves a hole inside it only when it is more than twice the wire.
inline void requireBore(const Quantity& outerDiameter, Extended D2, Extended d)
{
    if (!(D2 > 2 * d)) {
        throw SequenceStopped{{StopReason::NoBore, &outerDiameter}};
    }
}

// Zero divisors are found before dividing; nothing here relies on floating-point traps.
inline Extended divide(const Quantity& at, Extended numerator, Extended denominator)
{
    if (denominator == 0) {
        throw SequenceStopped{{numerator == 0 ? StopReason::ZeroByZero : StopReason::DivisionByZero, &at}};
    }
    return numerator / denominator;
}

// Stores each result and appends its display text, in the order the results come.
template <class Result, std::size_t N>
class ResultRecorder
{
public:
    ResultRecorder(const std::array<Quantity, N>& info, std::vector<ResultText<Result>>& texts)
        : m_info(info), m_texts(texts)
    {
    }

    // Stores a freshly computed result and shows it.
    Extended record(Result result, Extended value)
    {
        const Extended stored = storeAt(info(result), value);
        show(result, stored);
        return stored;
    }

    // Shows a result that is already stored.
    void show(Result result, Extended stored)
    {
        const Quantity& quantity = info(result);
        std::optional<std::string> text = displayText(stored, quantity.scale);
        if (!text) {
            throw SequenceStopped{{StopReason::DisplayOutOfRange, &quantity}};
        }
        m_texts.push_back({result, std::move(*text)});
    }

private:
    const Quantity& info(Result result) const { return m_info[static_cast<std::size_t>(result)]; }

    const std::array<Quantity, N>& m_info;
    std::vector<ResultText<Result>>& m_texts;
};

} // namespace helmaro::detail
