#include "core/calc/Quantity.h"

#include "core/text/Translation.h"

namespace helmaro {

namespace {

std::string translated(std::string_view text)
{
    return text.empty() ? std::string() : std::string(translate("Quantity", text));
}

// The captions that the data sheet's narrow label column may say shorter than the windows do:
// a translation in the context "SheetLabel" gives the shorter words ("Rate" for "Spring rate");
// without one, the caption is said as everywhere.
[[maybe_unused]] constexpr const char* kShortenedOnTheSheet[] = {
    QT_TRANSLATE_NOOP("SheetLabel", "横弾性係数"),
    QT_TRANSLATE_NOOP("SheetLabel", "ばね定数"),
    QT_TRANSLATE_NOOP("SheetLabel", "荷重長"),
    QT_TRANSLATE_NOOP("SheetLabel", "取付荷重"),
};

std::string sheetCaption(std::string_view caption)
{
    const std::string_view shortened = translate("SheetLabel", caption);
    return shortened != caption ? std::string(shortened) : translated(caption);
}

} // namespace

std::string shownSymbol(const Quantity& quantity)
{
    if (quantity.eachEnd) {
        return filledIn(translate("Quantity", "%1 各"), {quantity.symbol});
    }
    return translated(quantity.symbol);
}

std::string quantityName(const Quantity& quantity)
{
    const std::string symbol = shownSymbol(quantity);
    return translated(quantity.caption) + (symbol.empty() ? "" : " " + symbol);
}

std::string sheetLabel(const Quantity& quantity)
{
    std::string label = sheetCaption(quantity.caption);
    if (!quantity.symbol.empty()) {
        label += " " + translated(quantity.symbol);
    }
    if (quantity.unit != Unit::None) {
        label += " (" + unitText(quantity.unit) + ")";
    }
    return label;
}

ColumnHead columnHead(const Quantity& quantity, UnitSystem system)
{
    return {quantity.symbol.empty() ? translated(quantity.caption) : translated(quantity.symbol),
            unitText(quantity.unit, system)};
}

} // namespace helmaro
