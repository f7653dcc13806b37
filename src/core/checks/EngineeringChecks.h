#pragma once

// The checks a spring maker asks about, beside the exact calculation: buckling, natural
// frequency, solid height and working length, stress at solid, hook stresses, the wire's length
// and mass, the energy stored. They are advice: they start from a recomputation's stored values
// and never change its results, red fields or rule verdicts. One table (kCheckInfos, below)
// gives each check's key, caption, unit, source and inputs; the formulas, their sources and
// worked examples are in docs/engineering-checks.md.

#include "core/calc/CompressionCalc.h"
#include "core/calc/StoredReal.h"
#include "core/calc/TensionCalc.h"
#include "core/calc/Units.h"
#include "core/checks/ToleranceGrade.h"
#include "core/text/Expected.h"
#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

// How the compression spring's ends sit, with its seating coefficient ν.
struct EndCondition
{
    int number; // 1 to 5
    Extended nu;
    std::string_view caption;
};
inline constexpr std::array<EndCondition, 5> kEndConditions{{
    {1, 2.0L, QT_TRANSLATE_NOOP("Check", "一端固定・他端自由")},
    {2, 1.0L, QT_TRANSLATE_NOOP("Check", "両端ヒンジ（荷重側案内）")},
    {3, 1.0L, QT_TRANSLATE_NOOP("Check", "両端固定・荷重側横移動")},
    {4, 0.7L, QT_TRANSLATE_NOOP("Check", "一端固定・他端ヒンジ")},
    {5, 0.5L, QT_TRANSLATE_NOOP("Check", "両端固定（平行平面間）")},
}};

enum class EndForm
{
    Unground, // closed, not ground
    Ground,   // closed and ground
    HotCoiled // hot coiled, closed and ground
};

enum class Coiling
{
    Cold,
    Hot,
};

enum class Loading
{
    Static,
    Dynamic,
};

// Each choice's name on the command line and in JSON, and its words in Japanese.
template <class Choice>
struct ChoiceName
{
    Choice choice;
    std::string_view name;
    std::string_view caption;
};
inline constexpr std::array<ChoiceName<EndForm>, 3> kEndForms{{
    {EndForm::Unground, "unground", QT_TRANSLATE_NOOP("Check", "クローズドエンド（研削なし）")},
    {EndForm::Ground, "ground", QT_TRANSLATE_NOOP("Check", "クローズドエンド（研削あり）")},
    {EndForm::HotCoiled, "hot", QT_TRANSLATE_NOOP("Check", "熱間成形（研削あり）")},
}};
inline constexpr std::array<ChoiceName<Coiling>, 2> kCoilings{{
    {Coiling::Cold, "cold", QT_TRANSLATE_NOOP("Check", "冷間成形")},
    {Coiling::Hot, "hot", QT_TRANSLATE_NOOP("Check", "熱間成形")},
}};
inline constexpr std::array<ChoiceName<Loading>, 2> kLoadings{{
    {Loading::Static, "static", QT_TRANSLATE_NOOP("Check", "静荷重")},
    {Loading::Dynamic, "dynamic", QT_TRANSLATE_NOOP("Check", "動荷重")},
}};

template <class Choice, std::size_t N>
constexpr const ChoiceName<Choice>& choiceName(const std::array<ChoiceName<Choice>, N>& names, Choice choice)
{
    for (const auto& named : names) {
        if (named.choice == choice) {
            return named;
        }
    }
    return names.front();
}

// Each of the settings below, as its table (CheckSettingTable.h) and a refused setting name it.
enum class CheckSetting
{
    EndCondition,
    EndForm,
    Coiling,
    Loading,
    Frequency,
    HookBendRadius,
    HookLoopRadius,
    YoungsModulus,
    Density,
    SecondLength,
    Grade, // the last
};
inline constexpr std::size_t kCheckSettingCount = static_cast<std::size_t>(CheckSetting::Grade) + 1;

// What the checks assume. The defaults are the cautious ones: ν = 1, ends not ground, cold
// coiled, static loading.
struct CheckSettings
{
    int endCondition = 2;
    EndForm endForm = EndForm::Unground;
    Coiling coiling = Coiling::Cold;
    Loading loading = Loading::Static;
    std::optional<Extended> forcingFrequency; // Hz
    std::optional<Extended> hookBendRadius;   // mm; 2d unless given
    std::optional<Extended> hookLoopRadius;   // mm; U hooks only, a round hook's is Dm / 2
    // A compression spring's second working length xs, shorter than x1: the load and stress
    // there, and the lengths and buckling judged at the shorter of the two.
    std::optional<Extended> secondLength; // mm
    // The wire's data when given for the spring's material; a listed material's otherwise.
    std::optional<Extended> youngsModulus; // kgf/mm²
    std::optional<Extended> density;       // g/cm³
    // The grade of the makers' tolerances (Tolerances.h).
    ToleranceGrade grade = kDefaultToleranceGrade;
};

// The range each number among the settings may take: what a machine, a spring and a wire can
// be. The command line, the checks windows and their stored settings take them from here.
struct SettingRange
{
    Extended least;
    Extended most;
};
inline constexpr SettingRange kFrequencyRange{0.001L, 100000}; // Hz
inline constexpr SettingRange kRadiusRange{0.001L, 1000};      // mm, the hook radii
inline constexpr SettingRange kModulusRange{1, 1000000};       // kgf/mm²
inline constexpr SettingRange kDensityRange{0.1L, 30};         // g/cm³; osmium is 22.6
inline constexpr SettingRange kLengthRange{0.001L, 100000};    // mm, a working length

// A setting's text as its value: none for an empty text (a field left blank; on the command line
// an option given an empty value is a problem); for a text that is no number or lies outside the
// range, the problem, naming the setting (`name`) and its range.
enum class EmptySetting
{
    None,
    Problem,
};
Expected<std::optional<Extended>, std::string> settingValue(std::string_view text, std::string_view name,
                                                            SettingRange range, EmptySetting empty);

// The wire's data the checks need beyond the calculation: Young's modulus (kgf/mm²) for
// buckling, the density (g/cm³) for the frequency and the mass; absent for a material typed by
// the user until given.
struct WireData
{
    std::optional<Extended> youngsModulus;
    std::optional<Extended> density;
};
// A listed material's figures; for a typed name its family's density (wireDensity), no E.
WireData wireDataOf(std::string_view material);
// What the checks use: the settings' figures where given, else the material's as above.
WireData wireDataOf(std::string_view material, const CheckSettings& settings);

// The wire of a coil of `turns` turns: its length in mm, and its mass in grams for a density in
// g/cm³. The design search ranks by the same mass.
Extended wireLength(Extended Dm, Extended turns);
Extended wireMass(Extended d, Extended Dm, Extended turns, Extended density);

// The solid height Hs by the end form, the least sum of the gaps between the coils Sa by the
// coiling and loading, from a compression spring's stored values (d, Dm, Na, Nt); the design
// search judges its springs by the same.
Extended solidHeightOf(const CompressionValues& v, EndForm form);
Extended coilGapsOf(const CompressionValues& v, const CheckSettings& settings);

// A check's figure as the reports and the window show it: six significant digits, "27.5392".
std::string checkFigureText(Extended value);
// A check's figure with its unit in the system; in SI a converted figure is followed by the kgf
// figure in parentheses: "254.973 N (26 kgf)". Six significant digits each: the SI figure is
// the check's value times 9.80665.
std::string checkFigureWithUnit(UnitSystem system, Unit unit, Extended value);
// The figure alone in the system: the value times 9.80665 in SI for a unit that converts.
std::string checkFigureIn(UnitSystem system, Unit unit, Extended value);

// In the order the checks are listed; each kind's own first, then those of both.
enum class CheckId
{
    // compression springs
    Slenderness,
    BucklingDeflection,
    CriticalLoad,
    BucklingMargin,
    SecondLoad,
    SecondStressRatio,
    ProgramSolidHeight,
    SolidHeight,
    CoilGaps,
    ShortestWorkingLength,
    EightyPercentLength,
    SolidLoad,
    SolidStress,
    SolidStressRatio,
    HelixAngle,
    StoredEnergy,
    // tension springs
    InitialStress,
    HookBendingStress,
    HookBendingRatio,
    HookTorsionStress,
    HookTorsionRatio,
    WorkEnergy,
    // both
    NaturalFrequency,
    FrequencyRatio,
    WireLength,
    WireMass,
};

// What a check's verdict is: a rule it holds to, or advice only.
enum class CheckVerdict
{
    Holds,
    Fails,
    Advice,
};

struct CheckInfo
{
    CheckId id;
    std::string_view key;     // in JSON records, the unit in the name: "solidHeight_mm"
    std::string_view caption; // in the window and the text report
    Unit unit;
    std::string_view source;
    std::string_view inputs; // what it is computed from
};

inline constexpr std::string_view kEnSource = "EN 13906-1";
inline constexpr std::string_view kJapaneseSource = QT_TRANSLATE_NOOP("Check", "国内ばねメーカーの設計資料");
inline constexpr std::string_view kPhysicsSource = QT_TRANSLATE_NOOP("Check", "力学（材料力学の式）");
inline constexpr std::string_view kHookSource =
    QT_TRANSLATE_NOOP("Check", "Associated Spring / Shigley のフック応力式");

inline constexpr std::array<CheckInfo, 26> kCheckInfos{{
    {CheckId::Slenderness, "slenderness", QT_TRANSLATE_NOOP("Check", "細長比 λ = ν·x0/Dm"), Unit::None,
     kEnSource, "ν, x0, Dm"},
    {CheckId::BucklingDeflection, "bucklingDeflection_mm", QT_TRANSLATE_NOOP("Check", "座屈たわみ sK"),
     Unit::Millimetre, kEnSource, "ν, x0, Dm, E, G, x1"},
    {CheckId::CriticalLoad, "criticalLoad_kgf", QT_TRANSLATE_NOOP("Check", "座屈荷重 PK = k·sK"), Unit::Force,
     kEnSource, "k, sK"},
    {CheckId::BucklingMargin, "bucklingMargin", QT_TRANSLATE_NOOP("Check", "座屈の余裕 sK/(x0−x1)"),
     Unit::None, kEnSource, "sK, x0, x1"},
    {CheckId::SecondLoad, "secondLoad_kgf", QT_TRANSLATE_NOOP("Check", "第2作動点の荷重 Ps（xs）"),
     Unit::Force, kPhysicsSource, "k, x0, xs"},
    {CheckId::SecondStressRatio, "secondStressRatio_percent",
     QT_TRANSLATE_NOOP("Check", "第2作動点の応力比 τs/τa"), Unit::Percent, kJapaneseSource, "Ps, Dm, d, τa"},
    {CheckId::ProgramSolidHeight, "programSolidHeight_mm",
     QT_TRANSLATE_NOOP("Check", "密着高さ（計算画面の x2）"), Unit::Millimetre, kJapaneseSource, "x2, x1"},
    {CheckId::SolidHeight, "solidHeight_mm", QT_TRANSLATE_NOOP("Check", "密着高さ Hs（端部形状による）"),
     Unit::Millimetre, kEnSource, "d, Na, Nt, end form, x1"},
    {CheckId::CoilGaps, "coilGaps_mm", QT_TRANSLATE_NOOP("Check", "コイル間の最小すきまの和 Sa"),
     Unit::Millimetre, kEnSource, "d, Dm, Na, coiling, loading"},
    {CheckId::ShortestWorkingLength, "shortestWorkingLength_mm",
     QT_TRANSLATE_NOOP("Check", "最小作動長 Hs+Sa"), Unit::Millimetre, kEnSource, "Hs, Sa, x1"},
    {CheckId::EightyPercentLength, "eightyPercentLength_mm", QT_TRANSLATE_NOOP("Check", "80 % たわみの長さ"),
     Unit::Millimetre, kJapaneseSource, "x0, Hs, x1"},
    {CheckId::SolidLoad, "solidLoad_kgf", QT_TRANSLATE_NOOP("Check", "密着荷重 Pc"), Unit::Force,
     kPhysicsSource, "k, x0, Hs"},
    {CheckId::SolidStress, "solidStress_kgfmm2", QT_TRANSLATE_NOOP("Check", "密着時の応力 τc"), Unit::Stress,
     kJapaneseSource, "Pc, Dm, d, τa"},
    {CheckId::SolidStressRatio, "solidStressRatio_percent",
     QT_TRANSLATE_NOOP("Check", "密着時の応力比 τc/τa"), Unit::Percent, kJapaneseSource, "τc, τa"},
    {CheckId::HelixAngle, "helixAngle_deg", QT_TRANSLATE_NOOP("Check", "ピッチ角"), Unit::Degree,
     kPhysicsSource, "p, Dm"},
    {CheckId::StoredEnergy, "energyAtX1_kgfmm", QT_TRANSLATE_NOOP("Check", "x1 で蓄えるエネルギー"),
     Unit::Energy, kPhysicsSource, "k, x0, x1"},
    {CheckId::InitialStress, "initialStress_kgfmm2", QT_TRANSLATE_NOOP("Check", "初応力 τi"), Unit::Stress,
     kPhysicsSource, "P0, Dm, d"},
    {CheckId::HookBendingStress, "hookBendingStress_kgfmm2",
     QT_TRANSLATE_NOOP("Check", "フックの曲げ応力 σA（P2）"), Unit::Stress, kHookSource,
     "P2, d, loop radius"},
    {CheckId::HookBendingRatio, "hookBendingRatio", QT_TRANSLATE_NOOP("Check", "σA / 本体の応力 τ"),
     Unit::None, kHookSource, "σA, τ"},
    {CheckId::HookTorsionStress, "hookTorsionStress_kgfmm2",
     QT_TRANSLATE_NOOP("Check", "フック根元のねじり応力 τB（P2）"), Unit::Stress, kHookSource,
     "P2, Dm, d, bend radius"},
    {CheckId::HookTorsionRatio, "hookTorsionRatio", QT_TRANSLATE_NOOP("Check", "τB / 本体の応力 τ"),
     Unit::None, kHookSource, "τB, τ"},
    {CheckId::WorkEnergy, "energyX1toX2_kgfmm", QT_TRANSLATE_NOOP("Check", "x1 から x2 までの仕事"),
     Unit::Energy, kPhysicsSource, "P1, P2, x1, x2"},
    {CheckId::NaturalFrequency, "naturalFrequency_Hz", QT_TRANSLATE_NOOP("Check", "固有振動数 f1"),
     Unit::Hertz, kEnSource, "d, Dm, Na, G, density"},
    {CheckId::FrequencyRatio, "frequencyRatio", QT_TRANSLATE_NOOP("Check", "f1 / 加振振動数（13 倍以上）"),
     Unit::None, kEnSource, "f1, forcing frequency"},
    {CheckId::WireLength, "wireLength_mm", QT_TRANSLATE_NOOP("Check", "線の長さ"), Unit::Millimetre,
     kPhysicsSource, "Dm, Na, Nt"},
    {CheckId::WireMass, "wireMass_g", QT_TRANSLATE_NOOP("Check", "線の質量"), Unit::Gram, kPhysicsSource,
     "d, wire length, density"},
}};

const CheckInfo& checkInfo(CheckId id);

// One check's answer: its value, or what it needs instead (or why it has none, as "座屈しません"
// for a spring too short to buckle); and its verdict.
struct CheckResult
{
    CheckId id;
    std::optional<Extended> value;
    CheckVerdict verdict = CheckVerdict::Advice;
    // When there is no value: what is missing, or the answer in words; the source text, shown
    // through checkNote() in the language in force.
    std::string_view note;
};

// A result's note in the language in force.
std::string_view checkNote(const CheckResult& result);

// Settings in their ranges that a spring still cannot have, each as the message the checks that
// depend on it show instead of a figure: a hook radius not above half the wire (a hook's
// curvature factor has no meaning there), Young's modulus outside 2G to 3G (a Poisson's ratio
// outside 0 to 0.5, which no spring wire has), a second working length not shorter than x1.
// None when the setting holds.
enum class HookRadius
{
    Bend, // where the body bends into the hook
    Loop, // a U hook's loop
};
std::optional<std::string_view> hookRadiusProblem(HookRadius which, Extended radius, Extended d);
std::optional<std::string_view> modulusProblem(Extended E, Extended G);
// A compression spring's second working length not shorter than its x1.
std::optional<std::string_view> secondLengthProblem(Extended xs, Extended x1);

// The checks of a compression spring from its recomputation's stored values; none when the
// recomputation stopped (`stopped` says so).
std::vector<CheckResult> compressionChecks(const std::optional<CompressionValues>& values,
                                           const WireData& wire, const CheckSettings& settings);
std::vector<CheckResult> tensionChecks(const std::optional<TensionValues>& values, HookKind hooks,
                                       const WireData& wire, const CheckSettings& settings);

} // namespace helmaro
