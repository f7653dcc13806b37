#pragma once

// Every field of the compression spring window: its object name, the data sheet line that
// keeps it with the label beside that line, and the quantity it holds (Field.h). The sheet
// lines are the .Csp file's layout: values on the even lines 0 to 30.

#include "core/calc/CompressionCalc.h"
#include "core/calc/CompressionField.h"
#include "core/calc/Field.h"

namespace helmaro {

inline constexpr std::array<FieldInfo<CompressionField>, 22> CompressionFields{{
    {CompressionField::Name, "edtName", 0, "名称"},
    {CompressionField::Code, "edtCode", 2, "部品コード"},
    {CompressionField::Number, "edtNum", 4, "図番"},
    {CompressionField::Material, "cbxMatl", 6, "材質"},
    {CompressionField::ShearModulus, "edtYoko", 30, "横弾性係数 (kgf/mm2)",
     quantityWithKey(CompressionInputQuantities, "G")},
    {CompressionField::d, "edtd", 8, "線径 d (mm)", quantityWithKey(CompressionInputQuantities, "d")},
    {CompressionField::D2, "edtD2", 10, "コイル外径 D2 (mm)",
     quantityWithKey(CompressionInputQuantities, "D2")},
    {CompressionField::Na, "edtNa", 12, "有効巻数 Na (巻)",
     quantityWithKey(CompressionInputQuantities, "Na")},
    {CompressionField::Nt, "edtNt", 14, "座巻数 Nt (巻)", quantityWithKey(CompressionInputQuantities, "Nt")},
    {CompressionField::x0, "edtx0", 16, "自然長 x0 (mm)", quantityWithKey(CompressionInputQuantities, "x0")},
    {CompressionField::x1, "edtx1", 18, "荷重長 x1 (mm)", quantityWithKey(CompressionInputQuantities, "x1")},
    {CompressionField::Dm, "edtDm", 20, "コイル平均径 Dm (mm)",
     quantityWithKey(CompressionResultQuantities, "Dm")},
    {CompressionField::D1, "edtD1", 22, "コイル内径 D1 (mm)",
     quantityWithKey(CompressionResultQuantities, "D1")},
    {CompressionField::x2, "edtx2", 24, "密着高さ x2 (mm)",
     quantityWithKey(CompressionResultQuantities, "x2")},
    {CompressionField::P1, "edtP1", 26, "荷重 P1 (kgf)", quantityWithKey(CompressionResultQuantities, "P1")},
    {CompressionField::k, "edtk", 28, "ばね定数 k (kgf/mm)",
     quantityWithKey(CompressionResultQuantities, "k")},
    {CompressionField::c, "edtc", std::nullopt, {}, quantityWithKey(CompressionResultQuantities, "c")},
    {CompressionField::a, "edta", std::nullopt, {}, quantityWithKey(CompressionResultQuantities, "a")},
    {CompressionField::p, "edtp", std::nullopt, {}, quantityWithKey(CompressionResultQuantities, "p")},
    {CompressionField::T, "edtT", std::nullopt, {}, quantityWithKey(CompressionResultQuantities, "T")},
    {CompressionField::Ta, "edtTa", std::nullopt, {}, quantityWithKey(CompressionResultQuantities, "Ta")},
    {CompressionField::TRatio,
     "edtAns",
     std::nullopt,
     {},
     quantityWithKey(CompressionResultQuantities, "TRatio")},
}};
static_assert(inEnumOrder(CompressionFields));
static_assert(sharesCommonFields<CompressionField>());

constexpr const auto& fieldTable(CompressionField)
{
    return CompressionFields;
}

inline constexpr std::size_t kCompressionSheetLineCount = 40;

} // namespace helmaro
