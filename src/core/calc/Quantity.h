#pragma once

// How an input or a result presents itself: its key (stable, used in reports and JSON), the
// caption, symbol and unit, and for results the display scale. Every place that names a
// quantity takes these from here: the windows' rows, the data sheet's labels, the columns of
// the design lists, the report. Which window field holds it is the field tables' business
// (Field.h).

#include "core/calc/DisplayText.h"
#include "core/calc/Units.h"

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
    Unit unit = Unit::None;
    DisplayScale scale = DisplayScale::FourDecimals;
    // Counted at each end of the spring (the end coils): shown "Nt 各" beside its field.
    bool eachEnd = false;
};

// The symbol as shown beside the quantity's field and in the report, in the language in force:
// "Nt 各" for a quantity counted at each end.
std::string shownSymbol(const Quantity& quantity);
// Its caption followed by its shown symbol: "座巻数 Nt 各".
std::string quantityName(const Quantity& quantity);
// The label beside its line of the data sheet: "線径 d (mm)", "座巻数 Nt (巻)".
std::string sheetLabel(const Quantity& quantity);

// A column of a list of springs: its symbol (the caption for a quantity without one) over its
// unit in the system.
struct ColumnHead
{
    std::string head;
    std::string unit;
};
ColumnHead columnHead(const Quantity& quantity, UnitSystem system = UnitSystem::Kgf);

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
