#pragma once

// Where each value stands on a data sheet, the label shown beside it and the window field it
// comes from. The same tables fix the line layout of the .Tsp and .Csp files. Values stand on
// even lines; the odd lines are left to the user.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

struct SheetLine
{
    std::size_t line;
    std::string_view label;
    std::string_view field; // the field of the calculation window that the value belongs to
};

using SheetLayout = std::span<const SheetLine>;

// The hook kind and direction as the tension sheet writes them.
inline constexpr std::string_view kRoundHooksText = "丸フック";
inline constexpr std::string_view kUHooksText = "Ｕフック等";
inline constexpr std::string_view kOppositeHooksText = "異方向";
inline constexpr std::string_view kSameHooksText = "同方向";

inline constexpr std::size_t kTensionSheetLineCount = 41;

inline constexpr std::array<SheetLine, 20> TensionSheetLayout{{
    {0, "名称", "edtName"},
    {2, "部品コード", "edtCode"},
    {4, "図番", "edtNum"},
    {6, "材質", "cbxMatl"},
    {8, "線径 d (mm)", "edtd"},
    {10, "コイル外径 D2 (mm)", "edtD2"},
    {12, "有効巻数 Na (巻)", "edtNa"},
    {14, "取付長 x1 (mm)", "edtx1"},
    {16, "荷重長 x2 (mm)", "edtx2"},
    {18, "フック長 U1 (mm)", "edtU1"},
    {20, "フック長 U2 (mm)", "edtU2"},
    {22, "コイル平均径 Dm (mm)", "edtDm"},
    {24, "自然長 x0 (mm)", "edtx0"},
    {26, "取付荷重 P1 (kgf)", "edtP1"},
    {28, "荷重 P2 (kgf)", "edtP2"},
    {30, "ばね定数 k (kgf/mm)", "edtk"},
    {32, "初張力 P0 (kgf)", "edtP0"},
    {34, "フック形状", "cbxHook"},    // kRoundHooksText or kUHooksText
    {36, "フックの向き", "rbtnTsp1"}, // kOppositeHooksText or kSameHooksText
    {38, "横弾性係数 (kgf/mm2)", "edtYoko"},
}};

inline constexpr std::size_t kCompressionSheetLineCount = 40;

inline constexpr std::array<SheetLine, 16> CompressionSheetLayout{{
    {0, "名称", "edtName"},
    {2, "部品コード", "edtCode"},
    {4, "図番", "edtNum"},
    {6, "材質", "cbxMatl"},
    {8, "線径 d (mm)", "edtd"},
    {10, "コイル外径 D2 (mm)", "edtD2"},
    {12, "有効巻数 Na (巻)", "edtNa"},
    {14, "座巻数 Nt (巻)", "edtNt"},
    {16, "自然長 x0 (mm)", "edtx0"},
    {18, "荷重長 x1 (mm)", "edtx1"},
    {20, "コイル平均径 Dm (mm)", "edtDm"},
    {22, "コイル内径 D1 (mm)", "edtD1"},
    {24, "密着高さ x2 (mm)", "edtx2"},
    {26, "荷重 P1 (kgf)", "edtP1"},
    {28, "ばね定数 k (kgf/mm)", "edtk"},
    {30, "横弾性係数 (kgf/mm2)", "edtYoko"},
}};

// The line that holds a field's value; nullopt for a field the layout does not carry.
std::optional<std::size_t> lineOfField(SheetLayout layout, std::string_view field);

// The field whose value stands on `line`; empty for a line without a value.
std::string_view fieldOnLine(SheetLayout layout, std::size_t line);

// The label column beside the sheet: each label on its value's line, the lines between empty,
// up to the last value line.
std::vector<std::string> labelColumn(SheetLayout layout);

} // namespace helmaro
