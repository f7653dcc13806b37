#pragma once

// Every field of the tension spring window: its object name, the data sheet line that keeps
// it with the label beside that line, and the quantity it holds (Field.h). The sheet lines are
// the .Tsp file's layout: values on the even lines 0 to 38.

#include "core/calc/Field.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/TensionField.h"

namespace helmaro {

inline constexpr std::array<FieldInfo<TensionField>, 24> TensionFields{{
    {TensionField::Name, "edtName", 0, "名称"},
    {TensionField::Code, "edtCode", 2, "部品コード"},
    {TensionField::Number, "edtNum", 4, "図番"},
    {TensionField::Material, "cbxMatl", 6, "材質"},
    {TensionField::ShearModulus, "edtYoko", 38, "横弾性係数 (kgf/mm2)",
     quantityWithKey(TensionInputQuantities, "G")},
    {TensionField::d, "edtd", 8, "線径 d (mm)", quantityWithKey(TensionInputQuantities, "d")},
    {TensionField::D2, "edtD2", 10, "コイル外径 D2 (mm)", quantityWithKey(TensionInputQuantities, "D2")},
    {TensionField::Na, "edtNa", 12, "有効巻数 Na (巻)", quantityWithKey(TensionInputQuantities, "Na")},
    {TensionField::x1, "edtx1", 14, "取付長 x1 (mm)", quantityWithKey(TensionInputQuantities, "x1")},
    {TensionField::x2, "edtx2", 16, "荷重長 x2 (mm)", quantityWithKey(TensionInputQuantities, "x2")},
    {TensionField::HookKind, "cbxHook", 34, "フック形状"}, // kRoundHooksText or kUHooksText
    {TensionField::U1, "edtU1", 18, "フック長 U1 (mm)",
     quantityWithKey(TensionInputQuantities, "U1")}, // a result for round hooks
    {TensionField::U2, "edtU2", 20, "フック長 U2 (mm)", quantityWithKey(TensionInputQuantities, "U2")},
    {TensionField::HookDirection, "rbtnTsp1", 36, "フックの向き"}, // kOppositeHooksText or kSameHooksText
    {TensionField::Dm, "edtDm", 22, "コイル平均径 Dm (mm)", quantityWithKey(TensionResultQuantities, "Dm")},
    {TensionField::c, "edtc", std::nullopt, {}, quantityWithKey(TensionResultQuantities, "c")},
    {TensionField::x0, "edtx0", 24, "自然長 x0 (mm)", quantityWithKey(TensionResultQuantities, "x0")},
    {TensionField::P1, "edtP1", 26, "取付荷重 P1 (kgf)", quantityWithKey(TensionResultQuantities, "P1")},
    {TensionField::P2, "edtP2", 28, "荷重 P2 (kgf)", quantityWithKey(TensionResultQuantities, "P2")},
    {TensionField::k, "edtk", 30, "ばね定数 k (kgf/mm)", quantityWithKey(TensionResultQuantities, "k")},
    {TensionField::P0, "edtP0", 32, "初張力 P0 (kgf)", quantityWithKey(TensionResultQuantities, "P0")},
    {TensionField::T, "edtT", std::nullopt, {}, quantityWithKey(TensionResultQuantities, "T")},
    {TensionField::Ta, "edtTa", std::nullopt, {}, quantityWithKey(TensionResultQuantities, "Ta")},
    {TensionField::TRatio, "edtAns", std::nullopt, {}, quantityWithKey(TensionResultQuantities, "TRatio")},
}};
static_assert(inEnumOrder(TensionFields));
static_assert(sharesCommonFields<TensionField>());

constexpr const auto& fieldTable(TensionField)
{
    return TensionFields;
}

inline constexpr std::size_t kTensionSheetLineCount = 41;

} // namespace helmaro
