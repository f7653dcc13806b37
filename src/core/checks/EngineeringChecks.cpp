#include "core/checks/EngineeringChecks.h"

#include "core/calc/Materials.h"
#include "core/calc/NumberText.h"
#include "core/calc/SpringFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace helmaro {

namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr Extended kGravity = 9806.65L; // mm/s²
// The published rule for surge: the natural frequency at least this many times the forcing one.
constexpr Extended kFrequencyRule = 13;

constexpr std::string_view kStopped = QT_TRANSLATE_NOOP("Check", "計算が止まっているため求められません");
constexpr std::string_view kNeedsModulus = QT_TRANSLATE_NOOP("Check", "材料の縦弾性係数 E が必要です");
constexpr std::string_view kNeedsDensity = QT_TRANSLATE_NOOP("Check", "材料の密度が必要です");
constexpr std::string_view kNeedsForcing = QT_TRANSLATE_NOOP("Check", "加振振動数を入れると判定します");
constexpr std::string_view kNeedsLoopRadius =
    QT_TRANSLATE_NOOP("Check", "U フックのループ半径を入れると求めます");
constexpr std::string_view kCannotBuckle = QT_TRANSLATE_NOOP("Check", "座屈しません");
constexpr std::string_view kNoFigure = QT_TRANSLATE_NOOP("Check", "この寸法では求められません");
constexpr std::string_view kNeedsSecond = QT_TRANSLATE_NOOP("Check", "第2作動長 xs を入れると求めます");
constexpr std::string_view kBelowSolid =
    QT_TRANSLATE_NOOP("Check", "自然長 x0 が密着高さ Hs より短く、作れません");

// Collects the checks in table order.
class Answers
{
public:
    void value(CheckId id, Extended v, CheckVerdict verdict = CheckVerdict::Advice)
    {
        // A spring whose rules fail may have values no formula here takes (a mean diameter
        // below zero, a hook radius within the wire), or a figure beyond what the reports write
        // (as doubles): no figure rather than a meaningless one.
        if (!std::isfinite(v) || !std::isfinite(static_cast<double>(v))) {
            none(id, kNoFigure);
            return;
        }
        m_results.push_back({id, v, verdict, {}});
    }
    // A rule: holds when `holds`.
    void rule(CheckId id, Extended v, bool holds)
    {
        value(id, v, holds ? CheckVerdict::Holds : CheckVerdict::Fails);
    }
    void none(CheckId id, std::string_view note, CheckVerdict verdict = CheckVerdict::Advice)
    {
        m_results.push_back({id, std::nullopt, verdict, note});
    }
    std::vector<CheckResult> take() { return std::move(m_results); }

private:
    std::vector<CheckResult> m_results;
};

// The first mode of surge over the active coils, both ends seated.
Extended naturalFrequency(Extended d, Extended Dm, Extended Na, Extended G, Extended density)
{
    const Extended weightDensity = density * 1e-6L; // kgf/mm³
    return d / (2 * std::numbers::sqrt2_v<Extended> * kPi * Na * Dm * Dm) *
           std::sqrt(G * kGravity / weightDensity);
}

// The frequency, its ratio to the forcing one, the wire's length and its mass.
void addSurgeAndWire(Answers& answers, Extended d, Extended Dm, Extended Na, Extended G, Extended turns,
                     const WireData& wire, const CheckSettings& settings)
{
    if (wire.density) {
        const Extended f1 = naturalFrequency(d, Dm, Na, G, *wire.density);
        answers.value(CheckId::NaturalFrequency, f1);
        if (settings.forcingFrequency && *settings.forcingFrequency > 0) {
            const Extended ratio = f1 / *settings.forcingFrequency;
            answers.rule(CheckId::FrequencyRatio, ratio, ratio >= kFrequencyRule);
        } else {
            answers.none(CheckId::FrequencyRatio, kNeedsForcing);
        }
    } else {
        answers.none(CheckId::NaturalFrequency, kNeedsDensity);
        answers.none(CheckId::FrequencyRatio, kNeedsDensity);
    }
    answers.value(CheckId::WireLength, wireLength(Dm, turns));
    if (wire.density) {
        answers.value(CheckId::WireMass, wireMass(d, Dm, turns, *wire.density));
    } else {
        answers.none(CheckId::WireMass, kNeedsDensity);
    }
}

// Buckling up to the shortest working length `working`.
void addBuckling(Answers& answers, const CompressionValues& v, const WireData& wire,
                 const CheckSettings& settings, Extended working)
{
    const EndCondition& ends =
        kEndConditions[static_cast<std::size_t>(std::clamp(settings.endCondition, 1, 5) - 1)];
    const Extended slenderness = ends.nu * v.x0 / v.Dm;
    answers.value(CheckId::Slenderness, slenderness);
    const std::optional<std::string_view> problem =
        wire.youngsModulus ? modulusProblem(*wire.youngsModulus, v.G) : kNeedsModulus;
    if (problem) {
        for (const CheckId id :
             {CheckId::BucklingDeflection, CheckId::CriticalLoad, CheckId::BucklingMargin}) {
            answers.none(id, *problem);
        }
        return;
    }
    const Extended E = *wire.youngsModulus;
    const Extended C1 = E / (2 * (E - v.G));
    const Extended C2 = 2 * kPi * kPi * (E - v.G) / (2 * v.G + E);
    const Extended root = 1 - C2 / (slenderness * slenderness);
    if (!(root > 0)) {
        // Too short for its ends to buckle at any deflection.
        answers.none(CheckId::BucklingDeflection, kCannotBuckle, CheckVerdict::Holds);
        answers.none(CheckId::CriticalLoad, kCannotBuckle);
        answers.none(CheckId::BucklingMargin, kCannotBuckle, CheckVerdict::Holds);
        return;
    }
    const Extended sK = v.x0 * C1 * (1 - std::sqrt(root));
    const Extended deflection = v.x0 - working;
    answers.rule(CheckId::BucklingDeflection, sK, sK > deflection);
    answers.value(CheckId::CriticalLoad, v.k * sK);
    answers.rule(CheckId::BucklingMargin, sK / deflection, sK > deflection);
}

// The checks of one kind, in the table's order: those of its own, then those both kinds have.
bool belongsTo(CheckId id, bool tension)
{
    const bool tensionOnly = id >= CheckId::InitialStress && id <= CheckId::WorkEnergy;
    const bool compressionOnly = id <= CheckId::StoredEnergy;
    return tension ? !compressionOnly : !tensionOnly;
}

// Every check of a kind, with no figure: the calculation stopped.
std::vector<CheckResult> stoppedChecks(bool tension)
{
    Answers answers;
    for (const CheckInfo& info : kCheckInfos) {
        if (belongsTo(info.id, tension)) {
            answers.none(info.id, kStopped);
        }
    }
    return answers.take();
}

// The 80 % rule and the load and stress at solid, for a spring longer than solid.
void addSolidLoad(Answers& answers, const CompressionValues& v, Extended Hs, Extended working)
{
    const Extended eighty = v.x0 - 0.8L * (v.x0 - Hs);
    answers.rule(CheckId::EightyPercentLength, eighty, working >= eighty);
    const Extended Pc = v.k * (v.x0 - Hs);
    answers.value(CheckId::SolidLoad, Pc);
    // As the calculation window computes the working stress; its denominators are the
    // recomputation's own, which went through.
    const Extended stress = detail::wahlCorrectedStress(quantityOf(CompressionResult::T), Pc, v.Dm, v.d, v.c);
    answers.rule(CheckId::SolidStress, stress, stress <= v.Ta);
    answers.value(CheckId::SolidStressRatio, stress / v.Ta * 100);
}

} // namespace

Extended solidHeightOf(const CompressionValues& v, EndForm form)
{
    const Extended coils = v.Na + 2 * v.Nt;
    switch (form) {
    case EndForm::Ground:
        return coils * v.d;
    case EndForm::HotCoiled:
        return (coils - 0.3L) * v.d;
    case EndForm::Unground:
        break;
    }
    return (coils + 1.5L) * v.d;
}

Extended coilGapsOf(const CompressionValues& v, const CheckSettings& settings)
{
    const bool dynamic = settings.loading == Loading::Dynamic;
    if (settings.coiling == Coiling::Hot) {
        return 0.02L * v.Na * (v.Dm + v.d) * (dynamic ? 2 : 1);
    }
    return v.Na * (0.0015L * v.Dm * v.Dm / v.d + 0.1L * v.d) * (dynamic ? 1.5L : 1);
}

Extended wireLength(Extended Dm, Extended turns)
{
    return kPi * Dm * turns;
}

Extended wireMass(Extended d, Extended Dm, Extended turns, Extended density)
{
    return density / 1000 * (kPi / 4 * d * d) * wireLength(Dm, turns);
}

namespace {

// A bound as a user writes it: "0.001", "1000000".
std::string boundText(Extended bound)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6Lf", bound);
    std::string written(text);
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') {
        written.pop_back();
    }
    return written;
}

} // namespace

Expected<std::optional<Extended>, std::string> settingValue(std::string_view text, std::string_view name,
                                                            SettingRange range, EmptySetting empty)
{
    if (text.empty() && empty == EmptySetting::None) {
        return std::optional<Extended>();
    }
    const std::optional<Extended> number = parseNumberText(text);
    if (!number || !(*number >= range.least && *number <= range.most)) {
        return Unexpected(filledIn(translate("CommandLine", "%1 は %2 から %3 の数にしてください: %4"),
                                   {name, boundText(range.least), boundText(range.most), text}));
    }
    return number;
}

std::string checkFigureText(Extended value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

std::string checkFigureIn(UnitSystem system, Unit unit, Extended value)
{
    return checkFigureText(system == UnitSystem::Si ? value * unitInfo(unit).siPerKgf : value);
}

std::string checkFigureWithUnit(UnitSystem system, Unit unit, Extended value)
{
    const auto withUnit = [&](Extended figure, UnitSystem in) {
        const std::string name = unitText(unit, in);
        return checkFigureText(figure) + (name.empty() ? std::string() : " " + name);
    };
    if (system == UnitSystem::Kgf || !convertsToSi(unit)) {
        return withUnit(value, UnitSystem::Kgf);
    }
    return withUnit(value * unitInfo(unit).siPerKgf, UnitSystem::Si) + " (" +
           withUnit(value, UnitSystem::Kgf) + ")";
}

WireData wireDataOf(std::string_view material)
{
    for (const SpringMaterial& listed : kSpringMaterials) {
        if (listed.name == material) {
            return {listed.youngsModulus, listed.density};
        }
    }
    // A typed name: its family's density, as the design list's mass has it; E is not guessed.
    return {std::nullopt, wireDensity(material)};
}

WireData wireDataOf(std::string_view material, const CheckSettings& settings)
{
    WireData wire = wireDataOf(material);
    if (settings.youngsModulus) {
        wire.youngsModulus = settings.youngsModulus;
    }
    if (settings.density) {
        wire.density = settings.density;
    }
    return wire;
}

const CheckInfo& checkInfo(CheckId id)
{
    return *std::find_if(kCheckInfos.begin(), kCheckInfos.end(),
                         [&](const CheckInfo& info) { return info.id == id; });
}

std::vector<CheckResult> compressionChecks(const std::optional<CompressionValues>& values,
                                           const WireData& wire, const CheckSettings& settings)
{
    if (!values) {
        return stoppedChecks(false);
    }
    Answers answers;
    const CompressionValues& v = *values;
    // The lengths are judged at the shortest working length: a second one where given, and
    // shorter than x1 (a longer one is no second working point of this spring).
    const std::optional<std::string_view> secondProblem =
        settings.secondLength ? secondLengthProblem(*settings.secondLength, v.x1) : std::nullopt;
    const bool atSecond = settings.secondLength && !secondProblem;
    const Extended working = atSecond ? *settings.secondLength : v.x1;
    addBuckling(answers, v, wire, settings, working);
    if (secondProblem) {
        answers.none(CheckId::SecondLoad, *secondProblem);
        answers.none(CheckId::SecondStressRatio, *secondProblem);
    } else if (atSecond) {
        // As the calculation window would show the working point with x1 set to xs.
        CompressionValues second = v;
        second.x1 = *settings.secondLength;
        second.P1 = v.k * (v.x0 - second.x1);
        second.T = detail::wahlCorrectedStress(quantityOf(CompressionResult::T), second.P1, v.Dm, v.d, v.c);
        second.TRatio = second.T / v.Ta;
        answers.value(CheckId::SecondLoad, second.P1);
        const auto& rule =
            *std::find_if(kCompressionRules.begin(), kCompressionRules.end(),
                          [](const auto& r) { return r.check == CompressionCheck::StressRatio; });
        answers.rule(CheckId::SecondStressRatio, second.TRatio * 100, !rule.broken(second));
    } else {
        answers.none(CheckId::SecondLoad, kNeedsSecond);
        answers.none(CheckId::SecondStressRatio, kNeedsSecond);
    }

    answers.rule(CheckId::ProgramSolidHeight, v.x2, working >= v.x2);
    const Extended Hs = solidHeightOf(v, settings.endForm);
    answers.rule(CheckId::SolidHeight, Hs, working >= Hs);
    const Extended Sa = coilGapsOf(v, settings);
    answers.value(CheckId::CoilGaps, Sa);
    answers.rule(CheckId::ShortestWorkingLength, Hs + Sa, working >= Hs + Sa);
    if (!(v.x0 > Hs)) {
        // A free length at or below solid: no such spring can be coiled, so there is no 80 %
        // length, load or stress at solid to give.
        answers.none(CheckId::EightyPercentLength, kBelowSolid, CheckVerdict::Fails);
        answers.none(CheckId::SolidLoad, kBelowSolid);
        answers.none(CheckId::SolidStress, kBelowSolid, CheckVerdict::Fails);
        answers.none(CheckId::SolidStressRatio, kBelowSolid);
    } else {
        addSolidLoad(answers, v, Hs, working);
    }
    answers.value(CheckId::HelixAngle, std::atan(v.p / (kPi * v.Dm)) * 180 / kPi);
    answers.value(CheckId::StoredEnergy, v.k * (v.x0 - v.x1) * (v.x0 - v.x1) / 2);
    addSurgeAndWire(answers, v.d, v.Dm, v.Na, v.G, v.Na + 2 * v.Nt, wire, settings);
    return answers.take();
}

std::string_view checkNote(const CheckResult& result)
{
    return translate("Check", result.note);
}

std::optional<std::string_view> hookRadiusProblem(HookRadius which, Extended radius, Extended d)
{
    if (radius > d / 2) {
        return std::nullopt;
    }
    return which == HookRadius::Bend
               ? QT_TRANSLATE_NOOP("Check", "フック曲げ半径は線径の半分 d/2 より大きくしてください")
               : QT_TRANSLATE_NOOP("Check", "U フックの輪の半径は線径の半分 d/2 より大きくしてください");
}

std::optional<std::string_view> secondLengthProblem(Extended xs, Extended x1)
{
    if (xs < x1) {
        return std::nullopt;
    }
    return QT_TRANSLATE_NOOP("Check", "第2作動長 xs は荷重長 x1 より短くしてください");
}

std::optional<std::string_view> modulusProblem(Extended E, Extended G)
{
    if (E >= 2 * G && E <= 3 * G) {
        return std::nullopt;
    }
    return QT_TRANSLATE_NOOP(
        "Check", "縦弾性係数 E は横弾性係数 G の 2 倍から 3 倍にしてください（ポアソン比 0〜0.5）");
}

std::vector<CheckResult> tensionChecks(const std::optional<TensionValues>& values, HookKind hooks,
                                       const WireData& wire, const CheckSettings& settings)
{
    if (!values) {
        return stoppedChecks(true);
    }
    Answers answers;
    const TensionValues& v = *values;
    answers.value(CheckId::InitialStress, 8 * v.P0 * v.Dm / (kPi * v.d * v.d * v.d));

    // The hooks at the greater load: the loop's bending and the torsion where the body bends
    // into the hook. No verdict: their allowables are not available as numbers.
    const std::optional<Extended> loopRadius =
        hooks == HookKind::Round ? std::optional<Extended>(v.Dm / 2) : settings.hookLoopRadius;
    const std::optional<std::string_view> loopProblem =
        loopRadius ? hookRadiusProblem(HookRadius::Loop, *loopRadius, v.d) : kNeedsLoopRadius;
    if (!loopProblem) {
        const Extended C1 = 2 * *loopRadius / v.d;
        const Extended K1 = (4 * C1 * C1 - C1 - 1) / (4 * C1 * (C1 - 1));
        const Extended sigma =
            v.P2 * (K1 * 32 * *loopRadius / (kPi * v.d * v.d * v.d) + 4 / (kPi * v.d * v.d));
        answers.value(CheckId::HookBendingStress, sigma);
        answers.value(CheckId::HookBendingRatio, sigma / v.T);
    } else {
        answers.none(CheckId::HookBendingStress, *loopProblem);
        answers.none(CheckId::HookBendingRatio, *loopProblem);
    }
    const Extended bendRadius = settings.hookBendRadius.value_or(2 * v.d);
    if (const auto bendProblem = hookRadiusProblem(HookRadius::Bend, bendRadius, v.d)) {
        answers.none(CheckId::HookTorsionStress, *bendProblem);
        answers.none(CheckId::HookTorsionRatio, *bendProblem);
    } else {
        const Extended C2 = 2 * bendRadius / v.d;
        const Extended K2 = (4 * C2 - 1) / (4 * C2 - 4);
        const Extended tauB = K2 * 8 * v.P2 * v.Dm / (kPi * v.d * v.d * v.d);
        answers.value(CheckId::HookTorsionStress, tauB);
        answers.value(CheckId::HookTorsionRatio, tauB / v.T);
    }
    answers.value(CheckId::WorkEnergy, (v.P1 + v.P2) / 2 * (v.x2 - v.x1));

    // The hooks as one coil each for the wire's length.
    addSurgeAndWire(answers, v.d, v.Dm, v.Na, v.G, v.Na + 2, wire, settings);
    return answers.take();
}

} // namespace helmaro
