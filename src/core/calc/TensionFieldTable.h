#pragma once

// Every field of the tension spring window: its object name, the data sheet line that keeps
// it, the label beside that line for a field of no quantity, and the quantity it holds
// (Field.h). The sheet lines are the .Tsp file's layout: values on the even lines 0 to 38.

#include "core/calc/Field.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/TensionField.h"
#include "core/text/Translation.h"

namespace helmaro {

inline constexpr std::array<FieldInfo<TensionField>, 24> kTensionFields{{
    {TensionField::Name, "edtName", 0, QT_TRANSLATE_NOOP("SheetLabel", "名称")},
    {TensionField::Code, "edtCode", 2, QT_TRANSLATE_NOOP("SheetLabel", "部品コード")},
    {TensionField::Number, "edtNum", 4, QT_TRANSLATE_NOOP("SheetLabel", "図番")},
    {TensionField::Material, "cbxMatl", 6, QT_TRANSLATE_NOOP("SheetLabel", "材質")},
    {TensionField::ShearModulus, "edtYoko", 38, {}, &quantityOf(TensionInput::G)},
    {TensionField::d, "edtd", 8, {}, &quantityOf(TensionInput::d)},
    {TensionField::D2, "edtD2", 10, {}, &quantityOf(TensionInput::D2)},
    {TensionField::Na, "edtNa", 12, {}, &quantityOf(TensionInput::Na)},
    {TensionField::x1, "edtx1", 14, {}, &quantityOf(TensionInput::x1)},
    {TensionField::x2, "edtx2", 16, {}, &quantityOf(TensionInput::x2)},
    {TensionField::HookKind, "cbxHook", 34,
     QT_TRANSLATE_NOOP("SheetLabel", "フック形状")},                    // kRoundHooksText or kUHooksText
    {TensionField::U1, "edtU1", 18, {}, &quantityOf(TensionInput::U1)}, // a result for round hooks
    {TensionField::U2, "edtU2", 20, {}, &quantityOf(TensionInput::U2)},
    {TensionField::HookDirection, "rbtnTsp1", 36,
     QT_TRANSLATE_NOOP("SheetLabel", "フックの向き")}, // kOppositeHooksText or kSameHooksText
    {TensionField::Dm, "edtDm", 22, {}, &quantityOf(TensionResult::Dm)},
    {TensionField::c, "edtc", std::nullopt, {}, &quantityOf(TensionResult::c)},
    {TensionField::x0, "edtx0", 24, {}, &quantityOf(TensionResult::x0)},
    {TensionField::P1, "edtP1", 26, {}, &quantityOf(TensionResult::P1)},
    {TensionField::P2, "edtP2", 28, {}, &quantityOf(TensionResult::P2)},
    {TensionField::k, "edtk", 30, {}, &quantityOf(TensionResult::k)},
    {TensionField::P0, "edtP0", 32, {}, &quantityOf(TensionResult::P0)},
    {TensionField::T, "edtT", std::nullopt, {}, &quantityOf(TensionResult::T)},
    {TensionField::Ta, "edtTa", std::nullopt, {}, &quantityOf(TensionResult::Ta)},
    {TensionField::TRatio, "edtAns", std::nullopt, {}, &quantityOf(TensionResult::TRatio)},
}};
static_assert(inEnumOrder(kTensionFields));
static_assert(sharesCommonFields<TensionField>());

constexpr const auto& fieldTable(TensionField)
{
    return kTensionFields;
}

// The field that holds each input, in TensionInput's order, and the one that shows each result,
// in TensionResult's order (with round hooks the hook length fields show the computed lengths).
inline constexpr std::array<TensionField, 8> kTensionInputFields{
    TensionField::d,  TensionField::D2, TensionField::U1, TensionField::U2,
    TensionField::Na, TensionField::x1, TensionField::x2, TensionField::ShearModulus};
inline constexpr std::array<TensionField, 12> kTensionResultFields{
    TensionField::U1, TensionField::U2, TensionField::Dm, TensionField::Ta,
    TensionField::c,  TensionField::x0, TensionField::k,  TensionField::P0,
    TensionField::P1, TensionField::P2, TensionField::T,  TensionField::TRatio};
static_assert(showsQuantities(kTensionInputFields, kTensionInputQuantities));
static_assert(showsQuantities(kTensionResultFields, kTensionResultQuantities));

// The inputs and results as the window shows them, top to bottom; the report lists them so.
inline constexpr std::array<TensionField, 8> kTensionShownInputs{
    TensionField::ShearModulus, TensionField::d,  TensionField::D2, TensionField::Na,
    TensionField::x1,           TensionField::x2, TensionField::U1, TensionField::U2};
inline constexpr std::array<TensionField, 10> kTensionShownResults{
    TensionField::Dm, TensionField::c,  TensionField::x0, TensionField::P1, TensionField::P2,
    TensionField::k,  TensionField::P0, TensionField::T,  TensionField::Ta, TensionField::TRatio};

constexpr TensionField fieldOf(TensionInput input)
{
    return kTensionInputFields[static_cast<std::size_t>(input)];
}

constexpr TensionField fieldOf(TensionResult result)
{
    return kTensionResultFields[static_cast<std::size_t>(result)];
}

inline constexpr std::size_t kTensionSheetLineCount = 41;

} // namespace helmaro
