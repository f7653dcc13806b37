#pragma once

// The calculation behind the compression spring window: from seven field texts to the
// display texts of up to eleven results and the first broken design rule. It keeps no state;
// the window calls recomputeCompression on every change and applies the outcome in order.
//
// The sequence: parse all seven inputs; the results Dm to p, each shown before the next is
// computed, then the hidden pitch ratio pDm; the checks. It can stop part way (see
// CalcStop); what it reached before is in the outcome, and the window leaves everything after
// as it was.

#include "core/calc/CalcStop.h"
#include "core/calc/CompressionField.h"
#include "core/calc/DesignRule.h"
#include "core/calc/Quantity.h"
#include "core/calc/StoredReal.h"
#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace helmaro {

struct CompressionInputs
{
    std::string d;
    std::string D2;
    std::string Na;
    std::string Nt;
    std::string x0;
    std::string x1;
    std::string G;
};

// In the order in which they are parsed.
enum class CompressionInput
{
    d,
    D2,
    Na,
    Nt,
    x0,
    x1,
    G,
};

inline constexpr std::array<Quantity, 7> kCompressionInputQuantities{{
    {"d", QT_TRANSLATE_NOOP("Quantity", "線径"), "d", Unit::Millimetre},
    {"D2", QT_TRANSLATE_NOOP("Quantity", "コイル外径"), "D2", Unit::Millimetre},
    {"Na", QT_TRANSLATE_NOOP("Quantity", "有効巻数"), "Na", Unit::Coils},
    {.key = "Nt",
     .caption = QT_TRANSLATE_NOOP("Quantity", "座巻数"),
     .symbol = "Nt",
     .unit = Unit::Coils,
     .eachEnd = true},
    {"x0", QT_TRANSLATE_NOOP("Quantity", "自然長"), "x0", Unit::Millimetre},
    {"x1", QT_TRANSLATE_NOOP("Quantity", "荷重長"), "x1", Unit::Millimetre},
    {"G", QT_TRANSLATE_NOOP("Quantity", "横弾性係数"), "", Unit::Stress},
}};

// The shown results, in the order in which they are computed.
enum class CompressionResult
{
    Dm,
    D1,
    Ta,
    c,
    k,
    P1,
    x2,
    T,
    TRatio,
    a,
    p,
};

inline constexpr std::array<Quantity, 11> kCompressionResultQuantities{{
    {"Dm", QT_TRANSLATE_NOOP("Quantity", "コイル平均径"), "Dm", Unit::Millimetre},
    {"D1", QT_TRANSLATE_NOOP("Quantity", "コイル内径"), "D1", Unit::Millimetre},
    {"Ta", QT_TRANSLATE_NOOP("Quantity", "許容ねじり応力"), "τa", Unit::Stress},
    {"c", QT_TRANSLATE_NOOP("Quantity", "ばね指数"), "c", Unit::None},
    {"k", QT_TRANSLATE_NOOP("Quantity", "ばね定数"), "k", Unit::Rate},
    {"P1", QT_TRANSLATE_NOOP("Quantity", "荷重"), "P1", Unit::Force},
    {"x2", QT_TRANSLATE_NOOP("Quantity", "密着高さ"), "x2", Unit::Millimetre},
    {"T", QT_TRANSLATE_NOOP("Quantity", "最大ねじり応力"), "τ", Unit::Stress},
    {"TRatio", QT_TRANSLATE_NOOP("Quantity", "τ／τa"), "", Unit::Percent, DisplayScale::Percent},
    {"a", QT_TRANSLATE_NOOP("Quantity", "縦横比"), "a", Unit::None},
    {"p", QT_TRANSLATE_NOOP("Quantity", "ピッチ"), "p", Unit::Millimetre},
}};

// The pitch over the mean coil diameter, which the pitch rule compares and no field shows;
// named by its key where a calculation stops at it.
inline constexpr Quantity kPitchRatioQuantity{"pDm", "pDm", "", Unit::None};

constexpr const Quantity& quantityOf(CompressionInput input)
{
    return kCompressionInputQuantities[static_cast<std::size_t>(input)];
}

constexpr const Quantity& quantityOf(CompressionResult result)
{
    return kCompressionResultQuantities[static_cast<std::size_t>(result)];
}

// The stored values that the design rules compare; pDm is the pitch over the mean coil
// diameter, computed last and never shown.
struct CompressionValues
{
    Extended d, D2, Na, Nt, x0, x1, G;
    Extended Dm, D1, Ta, c, k, P1, x2, T, TRatio, a, p, pDm;
};

enum class CompressionCheck
{
    Passed,
    SpringIndex,
    ActiveCoils,
    FreeLength,
    SolidHeight,
    StressRatio,
    AspectRatio,
    Pitch,
};

using CompressionRule = DesignRule<CompressionValues, CompressionCheck, CompressionField>;

// Checked in this order; the bounds themselves pass. The constants are extended-precision
// literals compared with the stored values, as the verdict on a boundary depends on it.
inline constexpr std::array<CompressionRule, 7> kCompressionRules{{
    {CompressionCheck::SpringIndex,
     "SpringIndex",
     "4 ≦ c ≦ 15",
     CompressionField::c,
     [](const CompressionValues& v) { return v.c < 4 || v.c > 15; },
     kSpringIndexMessage,
     QT_TRANSLATE_NOOP("DesignReason", "ばね指数が範囲外になります"),
     {CompressionField::c, CompressionField::D2, CompressionField::d},
     {CompressionField::c, CompressionField::D2, CompressionField::d}},
    {CompressionCheck::ActiveCoils,
     "ActiveCoils",
     "Na ≧ 3",
     CompressionField::Na,
     [](const CompressionValues& v) { return v.Na < 3; },
     QT_TRANSLATE_NOOP("DesignRule", "有効巻数Naが範囲外です。有効巻数Na3以上に調節して下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "有効巻数が3巻未満になります"),
     {CompressionField::Na},
     {CompressionField::Na}},
    {CompressionCheck::FreeLength,
     "FreeLength",
     QT_TRANSLATE_NOOP("DesignRule", "x1 ≦ x0、x2 ≦ x0"),
     CompressionField::x0,
     [](const CompressionValues& v) { return v.x1 > v.x0 || v.x2 > v.x0; },
     QT_TRANSLATE_NOOP("DesignRule", "荷重長x1または密着高さx2が自然長x0を超えています。調節して下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "荷重長または密着高さが自然長を超えます"),
     {CompressionField::x0, CompressionField::x1, CompressionField::x2},
     {CompressionField::x0, CompressionField::x1, CompressionField::x2}},
    {CompressionCheck::SolidHeight,
     "SolidHeight",
     "x2 ≦ x1",
     CompressionField::x2,
     [](const CompressionValues& v) { return v.x1 < v.x2; },
     QT_TRANSLATE_NOOP("DesignRule", "荷重長x1が密着高さx2を超えています。調節して下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "密着高さが荷重長を超えます"),
     {CompressionField::x1, CompressionField::x2},
     {CompressionField::x1, CompressionField::x2}},
    {CompressionCheck::StressRatio,
     "StressRatio",
     QT_TRANSLATE_NOOP("DesignRule", "τ／τa ≦ 80 %"),
     CompressionField::TRatio,
     [](const CompressionValues& v) { return v.TRatio > 0.8L; },
     QT_TRANSLATE_NOOP("DesignRule", "τ／τaが80%を超えています。各項目を調整下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "応力比が上限を超えます"),
     {},
     {}},
    {CompressionCheck::AspectRatio,
     "AspectRatio",
     "0.8 ≦ a ≦ 4",
     CompressionField::a,
     [](const CompressionValues& v) { return v.a < 0.8L || v.a > 4; },
     QT_TRANSLATE_NOOP("DesignRule", "縦横比aが範囲外です。各項目を調整下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "縦横比が範囲外になります"),
     {CompressionField::x0, CompressionField::D2},
     {CompressionField::x0, CompressionField::D2}},
    {CompressionCheck::Pitch,
     "Pitch",
     "p ≦ 0.5 Dm",
     CompressionField::p,
     [](const CompressionValues& v) { return v.pDm > 0.5L; },
     QT_TRANSLATE_NOOP("DesignRule", "ピッチpが範囲外です。各項目を調整下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "ピッチが大きすぎます"),
     {CompressionField::x0, CompressionField::D2, CompressionField::Na},
     {CompressionField::x0, CompressionField::D2, CompressionField::Na}},
}};

CompressionCheck checkCompression(const CompressionValues& values);

struct CompressionOutcome
{
    // The results reached, in order; none when an input is no number.
    std::vector<ResultText<CompressionResult>> texts;
    // Present only when every result, pDm included, was computed.
    std::optional<CompressionCheck> check;
    // The stored values behind the texts, with the verdict: what the engineering checks start from.
    std::optional<CompressionValues> values;
    // Absent when the sequence ran to its end.
    std::optional<CalcStop> stop;
};

CompressionOutcome recomputeCompression(const CompressionInputs& inputs);

} // namespace helmaro
