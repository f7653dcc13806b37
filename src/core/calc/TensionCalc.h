#pragma once

// The calculation behind the tension spring window: from the hook kind and eight field texts
// to the display texts of up to twelve results and the first broken design rule. It keeps no
// state; the window calls recomputeTension on every change and applies the outcome in order.
//
// The sequence: parse d and D2; the hook lengths (computed for round hooks, parsed for U
// hooks); the hook pictures; parse Na, x1, x2, G; the results Dm to TRatio, each shown before
// the next is computed; the checks. It can stop part way (see CalcStop); what it reached
// before is in the outcome, and the window leaves everything after as it was.

#include "core/calc/CalcStop.h"
#include "core/calc/DesignRule.h"
#include "core/calc/Quantity.h"
#include "core/calc/StoredReal.h"
#include "core/calc/TensionField.h"
#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace helmaro {

enum class HookKind
{
    Round, // "丸フック": the hook lengths are the coil's inner diameter
    U,     // "Ｕフック等": the hook lengths are inputs
};

// Which way the two hooks face. The calculation does not depend on it; the data sheet keeps it
// and the pictures and the drawing show it.
enum class HookDirection
{
    Opposite, // "異方向"
    Same,     // "同方向"
};

struct TensionInputs
{
    HookKind hook = HookKind::Round;
    std::string d;
    std::string D2;
    std::string U1; // read for U hooks only
    std::string U2; // read for U hooks only
    std::string Na;
    std::string x1;
    std::string x2;
    std::string G;
};

// In the order in which they are parsed.
enum class TensionInput
{
    d,
    D2,
    U1,
    U2,
    Na,
    x1,
    x2,
    G,
};

inline constexpr std::array<Quantity, 8> kTensionInputQuantities{{
    {"d", QT_TRANSLATE_NOOP("Quantity", "線径"), "d", Unit::Millimetre},
    {"D2", QT_TRANSLATE_NOOP("Quantity", "コイル外径"), "D2", Unit::Millimetre},
    {"U1", QT_TRANSLATE_NOOP("Quantity", "フック長"), "U1", Unit::Millimetre},
    {"U2", QT_TRANSLATE_NOOP("Quantity", "フック長"), "U2", Unit::Millimetre},
    {"Na", QT_TRANSLATE_NOOP("Quantity", "有効巻数"), "Na", Unit::Coils},
    {"x1", QT_TRANSLATE_NOOP("Quantity", "取付長"), "x1", Unit::Millimetre},
    {"x2", QT_TRANSLATE_NOOP("Quantity", "荷重長"), "x2", Unit::Millimetre},
    {"G", QT_TRANSLATE_NOOP("Quantity", "横弾性係数"), "", Unit::Stress},
}};

// In the order in which they are computed; U1 and U2 only with round hooks.
enum class TensionResult
{
    U1,
    U2,
    Dm,
    Ta,
    c,
    x0,
    k,
    P0,
    P1,
    P2,
    T,
    TRatio,
};

inline constexpr std::array<Quantity, 12> kTensionResultQuantities{{
    {"U1", QT_TRANSLATE_NOOP("Quantity", "フック長"), "U1", Unit::Millimetre},
    {"U2", QT_TRANSLATE_NOOP("Quantity", "フック長"), "U2", Unit::Millimetre},
    {"Dm", QT_TRANSLATE_NOOP("Quantity", "コイル平均径"), "Dm", Unit::Millimetre},
    {"Ta", QT_TRANSLATE_NOOP("Quantity", "許容ねじり応力"), "τa", Unit::Stress},
    {"c", QT_TRANSLATE_NOOP("Quantity", "ばね指数"), "c", Unit::None},
    {"x0", QT_TRANSLATE_NOOP("Quantity", "自然長"), "x0", Unit::Millimetre},
    {"k", QT_TRANSLATE_NOOP("Quantity", "ばね定数"), "k", Unit::Rate},
    {"P0", QT_TRANSLATE_NOOP("Quantity", "初張力"), "P0", Unit::Force},
    {"P1", QT_TRANSLATE_NOOP("Quantity", "取付荷重"), "P1", Unit::Force},
    {"P2", QT_TRANSLATE_NOOP("Quantity", "荷重"), "P2", Unit::Force},
    {"T", QT_TRANSLATE_NOOP("Quantity", "最大ねじり応力"), "τ", Unit::Stress},
    {"TRatio", QT_TRANSLATE_NOOP("Quantity", "τ／τa"), "", Unit::Percent, DisplayScale::Percent},
}};

constexpr const Quantity& quantityOf(TensionInput input)
{
    return kTensionInputQuantities[static_cast<std::size_t>(input)];
}

constexpr const Quantity& quantityOf(TensionResult result)
{
    return kTensionResultQuantities[static_cast<std::size_t>(result)];
}

// The stored values that the design rules compare.
struct TensionValues
{
    Extended d, D2, U1, U2, Na, x1, x2, G;
    Extended Dm, Ta, c, x0, k, P0, P1, P2, T, TRatio;
};

enum class TensionCheck
{
    Passed,
    SpringIndex,
    ActiveCoils,
    FreeLength,
    InstalledLength,
    StressRatio,
};

using TensionRule = DesignRule<TensionValues, TensionCheck, TensionField>;

// Checked in this order; the bounds themselves pass. The constants are extended-precision
// literals compared with the stored values, as the verdict on a boundary depends on it.
inline constexpr std::array<TensionRule, 5> kTensionRules{{
    {TensionCheck::SpringIndex,
     "SpringIndex",
     "4 ≦ c ≦ 15",
     TensionField::c,
     [](const TensionValues& v) { return v.c < 4 || v.c > 15; },
     kSpringIndexMessage,
     QT_TRANSLATE_NOOP("DesignReason", "ばね指数が範囲外になります"),
     {TensionField::c, TensionField::D2, TensionField::d},
     {TensionField::c, TensionField::D2, TensionField::d}},
    {TensionCheck::ActiveCoils,
     "ActiveCoils",
     "Na ≧ 3",
     TensionField::Na,
     [](const TensionValues& v) { return v.Na < 3; },
     QT_TRANSLATE_NOOP("DesignRule", "有効巻数Naが範囲外です。有効巻数Naを3以上に調整して下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "有効巻数が3巻未満になります"),
     {TensionField::Na},
     {TensionField::Na}},
    {TensionCheck::FreeLength,
     "FreeLength",
     QT_TRANSLATE_NOOP("DesignRule", "x0 ≦ x1、x0 ≦ x2"),
     TensionField::x0,
     [](const TensionValues& v) { return v.x0 > v.x1 || v.x0 > v.x2; },
     QT_TRANSLATE_NOOP("DesignRule", "自然長x0が取付長x1または荷重長x2を超えています。調節して下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "自然長が取付長を超えます"),
     {TensionField::x0, TensionField::x1, TensionField::x2},
     {TensionField::x0, TensionField::x1, TensionField::x2}},
    {TensionCheck::InstalledLength,
     "InstalledLength",
     "x1 ≦ x2",
     TensionField::x1,
     [](const TensionValues& v) { return v.x1 > v.x2; },
     QT_TRANSLATE_NOOP("DesignRule", "取付長x1が荷重長x2を超えています。調節して下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "自然長が取付長を超えます"),
     {TensionField::x1, TensionField::x2},
     {TensionField::x1, TensionField::x2}},
    {TensionCheck::StressRatio,
     "StressRatio",
     QT_TRANSLATE_NOOP("DesignRule", "τ／τa ≦ 64 %"),
     TensionField::TRatio,
     [](const TensionValues& v) { return v.TRatio > 0.64L; },
     QT_TRANSLATE_NOOP("DesignRule", "τ／τaが64%を超えています。各項目を調整下さい。"),
     QT_TRANSLATE_NOOP("DesignReason", "応力比が上限を超えます"),
     {},
     {}},
}};

TensionCheck checkTension(const TensionValues& values);

struct TensionOutcome
{
    // U1 and U2 first (round hooks, once both are computed), then the results reached.
    std::vector<ResultText<TensionResult>> texts;
    // Set once the hook picture step is reached: the kind whose pictures to show.
    std::optional<HookKind> hookPictures;
    // Present only when every result was computed.
    std::optional<TensionCheck> check;
    // The stored values behind the texts, with the verdict: what the engineering checks start from.
    std::optional<TensionValues> values;
    // Absent when the sequence ran to its end.
    std::optional<CalcStop> stop;
};

TensionOutcome recomputeTension(const TensionInputs& inputs);

} // namespace helmaro
