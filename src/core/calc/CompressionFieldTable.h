#pragma once

// Every field of the compression spring window: its object name, the data sheet line that
// keeps it, the label beside that line for a field of no quantity, and the quantity it holds
// (Field.h). The sheet lines are the .Csp file's layout: values on the even lines 0 to 30.

#include "core/calc/CompressionCalc.h"
#include "core/calc/CompressionField.h"
#include "core/calc/Field.h"
#include "core/text/Translation.h"

namespace helmaro {

inline constexpr std::array<FieldInfo<CompressionField>, 22> kCompressionFields{{
    {CompressionField::Name, "edtName", 0, QT_TRANSLATE_NOOP("SheetLabel", "名称")},
    {CompressionField::Code, "edtCode", 2, QT_TRANSLATE_NOOP("SheetLabel", "部品コード")},
    {CompressionField::Number, "edtNum", 4, QT_TRANSLATE_NOOP("SheetLabel", "図番")},
    {CompressionField::Material, "cbxMatl", 6, QT_TRANSLATE_NOOP("SheetLabel", "材質")},
    {CompressionField::ShearModulus, "edtYoko", 30, {}, &quantityOf(CompressionInput::G)},
    {CompressionField::d, "edtd", 8, {}, &quantityOf(CompressionInput::d)},
    {CompressionField::D2, "edtD2", 10, {}, &quantityOf(CompressionInput::D2)},
    {CompressionField::Na, "edtNa", 12, {}, &quantityOf(CompressionInput::Na)},
    {CompressionField::Nt, "edtNt", 14, {}, &quantityOf(CompressionInput::Nt)},
    {CompressionField::x0, "edtx0", 16, {}, &quantityOf(CompressionInput::x0)},
    {CompressionField::x1, "edtx1", 18, {}, &quantityOf(CompressionInput::x1)},
    {CompressionField::Dm, "edtDm", 20, {}, &quantityOf(CompressionResult::Dm)},
    {CompressionField::D1, "edtD1", 22, {}, &quantityOf(CompressionResult::D1)},
    {CompressionField::x2, "edtx2", 24, {}, &quantityOf(CompressionResult::x2)},
    {CompressionField::P1, "edtP1", 26, {}, &quantityOf(CompressionResult::P1)},
    {CompressionField::k, "edtk", 28, {}, &quantityOf(CompressionResult::k)},
    {CompressionField::c, "edtc", std::nullopt, {}, &quantityOf(CompressionResult::c)},
    {CompressionField::a, "edta", std::nullopt, {}, &quantityOf(CompressionResult::a)},
    {CompressionField::p, "edtp", std::nullopt, {}, &quantityOf(CompressionResult::p)},
    {CompressionField::T, "edtT", std::nullopt, {}, &quantityOf(CompressionResult::T)},
    {CompressionField::Ta, "edtTa", std::nullopt, {}, &quantityOf(CompressionResult::Ta)},
    {CompressionField::TRatio, "edtAns", std::nullopt, {}, &quantityOf(CompressionResult::TRatio)},
}};
static_assert(inEnumOrder(kCompressionFields));
static_assert(sharesCommonFields<CompressionField>());

constexpr const auto& fieldTable(CompressionField)
{
    return kCompressionFields;
}

// The field that holds each input, in CompressionInput's order, and the one that shows each
// result, in CompressionResult's order.
inline constexpr std::array<CompressionField, 7> kCompressionInputFields{
    CompressionField::d,  CompressionField::D2, CompressionField::Na,          CompressionField::Nt,
    CompressionField::x0, CompressionField::x1, CompressionField::ShearModulus};
inline constexpr std::array<CompressionField, 11> kCompressionResultFields{
    CompressionField::Dm,     CompressionField::D1, CompressionField::Ta, CompressionField::c,
    CompressionField::k,      CompressionField::P1, CompressionField::x2, CompressionField::T,
    CompressionField::TRatio, CompressionField::a,  CompressionField::p};
static_assert(showsQuantities(kCompressionInputFields, kCompressionInputQuantities));
static_assert(showsQuantities(kCompressionResultFields, kCompressionResultQuantities));

// The inputs and results as the window shows them, top to bottom; the report lists them so.
inline constexpr std::array<CompressionField, 7> kCompressionShownInputs{
    CompressionField::ShearModulus, CompressionField::d,  CompressionField::D2, CompressionField::Na,
    CompressionField::Nt,           CompressionField::x0, CompressionField::x1};
inline constexpr std::array<CompressionField, 11> kCompressionShownResults{
    CompressionField::Dm, CompressionField::D1, CompressionField::c,     CompressionField::a,
    CompressionField::p,  CompressionField::x2, CompressionField::P1,    CompressionField::k,
    CompressionField::T,  CompressionField::Ta, CompressionField::TRatio};

constexpr CompressionField fieldOf(CompressionInput input)
{
    return kCompressionInputFields[static_cast<std::size_t>(input)];
}

constexpr CompressionField fieldOf(CompressionResult result)
{
    return kCompressionResultFields[static_cast<std::size_t>(result)];
}

inline constexpr std::size_t kCompressionSheetLineCount = 40;

} // namespace helmaro
