#pragma once

// How an input or a result presents itself: its key (stable, used in reports and JSON), the
// caption, symbol and unit as the calculation windows show them, the window field that holds
// it, and for results the display scale.

#include "DisplayText.h"

#include <string_view>

namespace helmaro {

struct Quantity
{
    std::string_view key;
    std::string_view caption;
    std::string_view symbol;
    std::string_view unit;
    std::string_view field;
    DisplayScale scale = DisplayScale::FourDecimals;
};

template <class Result>
struct ResultText
{
    Result result;
    std::string text;

    friend bool operator==(const ResultText&, const ResultText&) = default;
};

} // namespace helmaro
