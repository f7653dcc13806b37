/*
 * Turns the texts of a design requirement into the numbers the search works with, or into the
 * first problem met. Both `readRequirement` overloads pass one `Numbers` through `readSpace`,
 * `readLimits` and `readWires`, then read their own lengths and loads, and look at its `problem`
 * only at the end. Until then an unreadable text counts as 0, so each step has to stand values
 * that already failed. The order of the reads decides which problem is reported, and some checks
 * lean on values read earlier. The remaining functions lay out the sizes to try on whole-number
 * grids and write them back as texts.
 */
#include "core/design/DesignRequirement.h"

#include "core/calc/Materials.h"
#include "core/calc/NumberText.h"
#include "core/design/DesignParameters.h"
#include "core/design/WireDiameters.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace helmaro {

namespace {

// How finely a range of free lengths is tried, and the longest length searched.
constexpr long kFreeLengthSteps = 100;
// The messages for `x2` and `x0` spell this figure out, so they change with it.
constexpr Extended kLongestLength = 100000;
// The heaviest load asked for: the calculation window shows no load beyond 214748 kgf.
constexpr Extended kHeaviestLoad = 200000;
// The same figure as `kHeaviestLoad`, as the text that `figureText` puts into the message; the two
// must be changed together.
constexpr std::string_view kHeaviestLoadText = "200000";
// Sizes on a step: a value counts as on it when it is this close.
constexpr Extended kOnStep = 1e-9L;
// The thickest wire a designer may name (the stock series ends at 12 mm), and the most end coils.
constexpr Extended kThickestWire = 100;
// The message for `Nt` names this limit in words, as the one for `d` names `kThickestWire`.
constexpr Extended kMostEndCoils = 100;

// The requirement's texts as numbers, keeping the first problem met.
struct Numbers
{
    // Set once and then left alone: later failures, often mere consequences of the first, don't
    // replace it. Still empty at the end means that every check held.
    std::optional<DesignProblem> problem;

    // Gives 0 for a text that isn't a number, so that reading goes on. The range check that
    // follows may fail on that 0 as well, but the problem noted here stands.
    Extended operator()(RequirementField field, const std::string& text, const char* what)
    {
        const std::optional<Extended> value = parseNumberText(text);
        if (!value && !problem) {
            problem = DesignProblem{
                field, text.empty() ? Message("DesignRequirement",
                                              QT_TRANSLATE_NOOP("DesignRequirement", "%1を入力してください"))
                                          .name("DesignRequirement", what)
                                    : notANumber("DesignRequirement", what, text)};
        }
        // The 0 is a placeholder; the callers return the problem instead of the values once one is
        // noted.
        return value.value_or(0);
    }

    // A text that may be left empty: its value, or none.
    std::optional<Extended> optional(RequirementField field, const std::string& text, const char* what)
    {
        // Only an empty text means none. One that can't be read notes a problem and comes back as
        // 0, so a caller sees a value there.
        if (text.empty()) {
            return std::nullopt;
        }
        return (*this)(field, text, what);
    }

    // The message is wrapped in `QT_TRANSLATE_NOOP` by the callers, which marks it for translation
    // while passing the plain key.
    void require(bool holds, RequirementField field, const char* message)
    {
        if (!holds && !problem) {
            problem = DesignProblem{field, Message("DesignRequirement", message)};
        }
    }

    // A load no heavier than the heaviest the search takes, said in the units it was typed in.
    void requireHeaviest(Extended load, UnitSystem units, RequirementField field, const char* message)
    {
        // The load must already be in kgf, the unit of the limit; `units` serves the message
        // alone. Written as a negated comparison, so a NaN counts as too heavy.
        if (!(load <= kHeaviestLoad) && !problem) {
            problem = DesignProblem{
                field, Message("DesignRequirement", message)
                           .arg(figureText(units, Unit::Force, kHeaviestLoadText, FigureForm::WithUnit))};
        }
    }
};

// A text left empty means its parameter's default.
std::string orDefault(RequirementField field, const std::string& text)
{
    // The default is a text too and goes through the same parsing and checks as a typed one.
    return text.empty() ? std::string(designParameter(field).defaultText) : text;
}

// Fills the wires in one of three ways: the whole standard series when `dMin` is empty, the one
// wire typed when only `dMin` is given, or the standard wires from `dMin` to `dMax`. The upper end
// is looked at only when there is a lower one.
void readWires(const SpringLimits& limits, SearchSpace& space, Numbers& numbers)
{
    if (limits.dMin.empty()) {
        for (const std::string_view text : kStandardWireDiameters) {
            space.wires.push_back({std::string(text), *parseNumberText(text)});
        }
        return;
    }
    const Extended least =
        numbers(RequirementField::d, limits.dMin, QT_TRANSLATE_NOOP("DesignRequirement", "線径 d"));
    numbers.require(least > 0, RequirementField::d,
                    QT_TRANSLATE_NOOP("DesignRequirement", "線径 d は正の値にしてください"));
    numbers.require(least <= kThickestWire, RequirementField::d,
                    QT_TRANSLATE_NOOP("DesignRequirement", "線径 d は 100 mm 以下にしてください"));
    // A single wire need not be in the standard series; its text is kept as typed.
    if (limits.dMax.empty()) {
        space.wires.push_back({limits.dMin, least});
        return;
    }
    const Extended most =
        numbers(RequirementField::dMax, limits.dMax, QT_TRANSLATE_NOOP("DesignRequirement", "線径 d"));
    numbers.require(
        most >= least, RequirementField::dMax,
        QT_TRANSLATE_NOOP("DesignRequirement", "線径 d の範囲は細い方から太い方へ指定してください"));
    for (const std::string_view text : kStandardWireDiameters) {
        const Extended d = *parseNumberText(text);
        // The slack keeps a wire that equals either end of the range, whatever the last bits of
        // the two parsed values.
        if (d >= least - kOnStep && d <= most + kOnStep) {
            space.wires.push_back({std::string(text), d});
        }
    }
    // Reached only for a range. Without this check, one that falls between two neighbouring
    // standard sizes would leave nothing to search and no reason why.
    numbers.require(!space.wires.empty(), RequirementField::d,
                    QT_TRANSLATE_NOOP("DesignRequirement", "線径 d の範囲に標準の線径がありません"));
}

// `space.odMax` must be read before this is called, since a fixed `D2` is checked against it.
void readLimits(const SpringLimits& limits, SearchSpace& space, Numbers& numbers)
{
    readWires(limits, space, numbers);
    if (!limits.D2.empty()) {
        const Extended D2 =
            numbers(RequirementField::D2, limits.D2, QT_TRANSLATE_NOOP("DesignRequirement", "コイル外径 D2"));
        numbers.require(
            D2 > 0 && D2 <= space.odMax + kOnStep, RequirementField::D2,
            QT_TRANSLATE_NOOP("DesignRequirement", "コイル外径 D2 は最大外径以下の正の値にしてください"));
        space.outerDiameter = TriedSize{limits.D2, D2};
    }
    const Extended outerStep =
        numbers(RequirementField::D2Step, orDefault(RequirementField::D2Step, limits.D2Step),
                QT_TRANSLATE_NOOP("DesignRequirement", "外径の刻み"));
    // Steps are held as whole tenths of a millimetre, so that adding them up gathers no rounding
    // error. A step of 0.5 gives 5; one of 0.25 gives 2.5, rounds to 3, and the difference of 0.5
    // is refused below.
    const Extended tenths = std::round(outerStep * 10);
    numbers.require(tenths >= 1 && std::fabs(outerStep * 10 - tenths) < 1e-6L, RequirementField::D2Step,
                    QT_TRANSLATE_NOOP("DesignRequirement", "外径の刻みは 0.1 mm の倍数にしてください"));
    // Runs even when the check above failed: the clamp keeps the cast within `long` and the step
    // at 1 or more, as `outerDiameters` divides by it and advances its loop by it.
    space.outerStepTenths = static_cast<long>(std::clamp(tenths, Extended{1}, Extended{1e6L}));
    const Extended coilStep =
        numbers(RequirementField::NaStep, orDefault(RequirementField::NaStep, limits.NaStep),
                QT_TRANSLATE_NOOP("DesignRequirement", "有効巻数の刻み"));
    // Exact comparison works here because 0.25, 0.5 and 1 have exact binary values.
    numbers.require(
        coilStep == 0.25L || coilStep == 0.5L || coilStep == 1, RequirementField::NaStep,
        QT_TRANSLATE_NOOP("DesignRequirement", "有効巻数の刻みは 0.25、0.5、1 のいずれかにしてください"));
    // Coils are counted in quarter turns: 0.25 gives 1, 0.5 gives 2 and 1 gives 4. The lower bound
    // of 1 covers an unreadable step, which arrives as 0.
    space.quarterStep = std::max(1L, std::lround(coilStep * 4));
    space.NaMax = numbers.optional(RequirementField::NaMax, limits.NaMax,
                                   QT_TRANSLATE_NOOP("DesignRequirement", "最大の有効巻数"));
    numbers.require(!space.NaMax || *space.NaMax >= 3, RequirementField::NaMax,
                    QT_TRANSLATE_NOOP("DesignRequirement", "最大の有効巻数は3巻以上にしてください"));
}

// Reads what both kinds of spring share. The largest outer diameter comes first because the inner
// diameter here and the fixed `D2` in `readLimits` are checked against it.
SearchSpace readSpace(const DesignSpace& space, const SpringLimits& limits, DesignOrder order,
                      Numbers& numbers)
{
    SearchSpace parsed;
    parsed.order = order;
    parsed.odMax =
        numbers(RequirementField::OdMax, space.odMax, QT_TRANSLATE_NOOP("DesignRequirement", "最大外径"));
    numbers.require(parsed.odMax > 0, RequirementField::OdMax,
                    QT_TRANSLATE_NOOP("DesignRequirement", "最大外径は正の値にしてください"));
    // Left empty, `idMin` stays unset and `outerDiameters` applies only its bound from the wire
    // diameter.
    if (!space.idMin.empty()) {
        parsed.idMin =
            numbers(RequirementField::IdMin, space.idMin, QT_TRANSLATE_NOOP("DesignRequirement", "最小内径"));
        numbers.require(*parsed.idMin >= 0, RequirementField::IdMin,
                        QT_TRANSLATE_NOOP("DesignRequirement", "最小内径は0以上にしてください"));
        numbers.require(*parsed.idMin < parsed.odMax, RequirementField::IdMin,
                        QT_TRANSLATE_NOOP("DesignRequirement", "最小内径は最大外径より小さくしてください"));
    }
    parsed.G = numbers(RequirementField::ShearModulus, space.G,
                       QT_TRANSLATE_NOOP("DesignRequirement", "横弾性係数"));
    numbers.require(parsed.G > 0, RequirementField::ShearModulus,
                    QT_TRANSLATE_NOOP("DesignRequirement", "横弾性係数は正の値にしてください"));
    // Typed in per cent, kept as a fraction: 5 becomes 0.05.
    parsed.tolerance =
        numbers(RequirementField::Tolerance, orDefault(RequirementField::Tolerance, space.tolerance),
                QT_TRANSLATE_NOOP("DesignRequirement", "荷重の許容差")) /
        100;
    // A tolerance of 100 % or more would take any load, down to none.
    numbers.require(
        parsed.tolerance >= 0 && parsed.tolerance < 1, RequirementField::Tolerance,
        QT_TRANSLATE_NOOP("DesignRequirement", "荷重の許容差は 0 以上 100 未満の % にしてください"));
    parsed.density = wireDensity(space.material);
    readLimits(limits, parsed, numbers);
    return parsed;
}

// The free lengths to try: the one asked for, or the whole range on a 0.5 mm step, a coarser one
// of whole half millimetres over a range longer than 50 mm, so that at most kFreeLengthSteps + 1
// lengths are tried; a range without a half millimetre in it tries its own ends.
std::vector<TriedSize> freeLengthsOf(const CompressionRequirement& requirement, Extended least, Extended most)
{
    if (requirement.x0Max.empty()) {
        return {{requirement.x0Min, least}};
    }
    std::vector<TriedSize> lengths;
    // Lengths are counted in half millimetres, the range rounded inwards: 20.3 gives 40.6, so 41,
    // which is 20.5 mm. The slack keeps an end that lies on the step from being rounded past it.
    const long from = saturatedSteps(std::ceil(least * 2 - kOnStep));
    const long to = saturatedSteps(std::floor(most * 2 + kOnStep));
    // Division rounded up. From 20 to 80 mm is 120 halves, so the step is 2 and 61 lengths are
    // tried; 50 mm is 100 halves, step 1 and 101 lengths. With a step above 1 the upper end may be
    // passed over: 20 to 80.5 stops at 80.
    const long step = std::max(1L, (to - from + kFreeLengthSteps - 1) / kFreeLengthSteps);
    for (long halves = from; halves <= to; halves += step) {
        // Five tenths to each half: 41 halves give 205 tenths, the text "20.5". Text and value
        // come from the same whole number, so they agree.
        lengths.push_back({decimalText(halves * 5, 10), halves / 2.0L});
    }
    // For example 20.1 to 20.4, where `from` is 41 and `to` is 40. Equal ends are listed once.
    if (lengths.empty()) {
        lengths.push_back({requirement.x0Min, least});
        if (most != least) {
            lengths.push_back({requirement.x0Max, most});
        }
    }
    return lengths;
}

} // namespace

// An order absent from the table gets the first entry, so the reference returned is valid for any
// value.
const DesignOrderInfo& designOrderInfo(DesignOrder order)
{
    for (const DesignOrderInfo& info : kDesignOrders) {
        if (info.order == order) {
            return info;
        }
    }
    return kDesignOrders.front();
}

// The name must match exactly; an unknown one gives none, and the choice of a fallback is the
// caller's.
std::optional<DesignOrder> designOrderNamed(std::string_view name)
{
    for (const DesignOrderInfo& info : kDesignOrders) {
        if (info.name == name) {
            return info.order;
        }
    }
    return std::nullopt;
}

// The outer diameters to try for one wire, smallest first. The mean diameter is the outer less one
// wire, so 5d to 16d keeps it between 4 and 15 wire diameters. The inner diameter is the outer
// less two wires, hence `idMin` + 2d. With d = 2, `idMin` 10 and `odMax` 20, the range is 14 to
// 20. An empty list means that this wire has nothing to try.
std::vector<TriedSize> SearchSpace::outerDiameters(Extended d) const
{
    Extended lowest = 5 * d;
    if (idMin) {
        lowest = std::max(lowest, *idMin + 2 * d);
    }
    const Extended highest = std::min(16 * d, odMax);
    std::vector<TriedSize> sizes;
    // A fixed diameter is tried as typed, on the step or off it, but only where this wire's bounds
    // allow it.
    if (outerDiameter) {
        if (outerDiameter->value >= lowest - kOnStep && outerDiameter->value <= highest + kOnStep) {
            sizes.push_back(*outerDiameter);
        }
        return sizes;
    }
    if (!(lowest <= highest + kOnStep)) {
        return sizes; // no coil of this wire fits the space
    }
    const long first = saturatedSteps(std::ceil(lowest * 10 - kOnStep));
    const long last = saturatedSteps(std::floor(highest * 10 + kOnStep));
    // Starts at the first multiple of the step, so the sizes are multiples counted from zero and
    // not from `lowest`: with `first` 142 and a step of 5 the start is 145, or 14.5 mm. A range
    // without a multiple in it gives an empty list.
    for (long tenths = (first + outerStepTenths - 1) / outerStepTenths * outerStepTenths; tenths <= last;
         tenths += outerStepTenths) {
        sizes.push_back({decimalText(tenths, 10), tenths / 10.0L});
    }
    return sizes;
}

// Converts a count of steps to `long` without leaving its range, where the cast would be
// undefined. Keeping to a quarter of the range leaves the callers room to subtract two results or
// add a step.
long saturatedSteps(Extended steps)
{
    constexpr Extended kMost = static_cast<Extended>(std::numeric_limits<long>::max() / 4);
    // Tested first, because `std::clamp` would hand a NaN through to the cast.
    if (std::isnan(steps)) {
        return 0;
    }
    return static_cast<long>(std::clamp(steps, -kMost, kMost));
}

// Writes a count of tenths (`perUnit` 10) or of quarters (4) as a decimal without trailing zeros:
// 145 tenths give "14.5", 13 quarters "3.25" and 12 quarters "3". Any `perUnit` other than 10 has
// its rest taken as quarters. `units` must not be negative, as the rest would carry a sign of its
// own.
std::string decimalText(long units, int perUnit)
{
    std::string text = std::to_string(units / perUnit);
    const long rest = units % perUnit;
    if (rest != 0) {
        // A tenth is one digit; a quarter is 25, 50 or 75 hundredths, "5" for the half.
        const std::string fraction = perUnit == 10 ? std::to_string(rest) : std::to_string(rest * 25);
        text += "." + (fraction == "50" ? std::string("5") : fraction);
    }
    return text;
}

// Reads each text before judging any of the lengths and loads, so a text that isn't a number is
// reported ahead of a wrong order between two values. Loads leave here in kgf, whatever unit they
// were typed in.
Expected<TensionNeeds, DesignProblem> readRequirement(const TensionRequirement& requirement)
{
    Numbers numbers;
    TensionNeeds needs;
    needs.space = readSpace(requirement.space, requirement.limits, requirement.order, numbers);
    needs.x1 =
        numbers(RequirementField::x1, requirement.x1, QT_TRANSLATE_NOOP("DesignRequirement", "取付長 x1"));
    needs.P1 = toKgf(
        requirement.units, Unit::Force,
        numbers(RequirementField::P1, requirement.P1, QT_TRANSLATE_NOOP("DesignRequirement", "取付荷重 P1")));
    needs.x2 =
        numbers(RequirementField::x2, requirement.x2, QT_TRANSLATE_NOOP("DesignRequirement", "荷重長 x2"));
    needs.P2 = toKgf(
        requirement.units, Unit::Force,
        numbers(RequirementField::P2, requirement.P2, QT_TRANSLATE_NOOP("DesignRequirement", "荷重 P2")));
    // The `U1` and `U2` texts count only for this kind of hook; for another they may hold
    // anything.
    if (requirement.hooks == HookKind::U) {
        const Extended U1 = numbers(RequirementField::U1, requirement.U1,
                                    QT_TRANSLATE_NOOP("DesignRequirement", "フック長 U1"));
        const Extended U2 = numbers(RequirementField::U2, requirement.U2,
                                    QT_TRANSLATE_NOOP("DesignRequirement", "フック長 U2"));
        numbers.require(U1 > 0, RequirementField::U1,
                        QT_TRANSLATE_NOOP("DesignRequirement", "フック長 U1 は正の値にしてください"));
        numbers.require(U2 > 0, RequirementField::U2,
                        QT_TRANSLATE_NOOP("DesignRequirement", "フック長 U2 は正の値にしてください"));
        needs.hookLengths = U1 + U2;
    }
    numbers.require(needs.x1 > 0, RequirementField::x1,
                    QT_TRANSLATE_NOOP("DesignRequirement", "取付長 x1 は正の値にしてください"));
    numbers.require(needs.P1 > 0, RequirementField::P1,
                    QT_TRANSLATE_NOOP("DesignRequirement", "取付荷重 P1 は正の値にしてください"));
    // A tension spring grows longer under load, so the second point needs both the greater length
    // and the greater load.
    numbers.require(needs.x2 > needs.x1, RequirementField::x2,
                    QT_TRANSLATE_NOOP("DesignRequirement", "荷重長 x2 は取付長 x1 より長くしてください"));
    numbers.require(needs.x2 <= kLongestLength, RequirementField::x2,
                    QT_TRANSLATE_NOOP("DesignRequirement", "荷重長 x2 は 100000 mm 以下にしてください"));
    numbers.require(needs.P2 > needs.P1, RequirementField::P2,
                    QT_TRANSLATE_NOOP("DesignRequirement", "荷重 P2 は取付荷重 P1 より大きくしてください"));
    // `P1` needs no such check, being less than `P2`.
    numbers.requireHeaviest(needs.P2, requirement.units, RequirementField::P2,
                            QT_TRANSLATE_NOOP("DesignRequirement", "荷重 P2 は %1 以下にしてください"));
    needs.space.x0Max = numbers.optional(RequirementField::FreeLengthMax, requirement.limits.freeLengthMax,
                                         QT_TRANSLATE_NOOP("DesignRequirement", "最大の自然長"));
    numbers.require(!needs.space.x0Max || *needs.space.x0Max > 0, RequirementField::FreeLengthMax,
                    QT_TRANSLATE_NOOP("DesignRequirement", "最大の自然長は正の値にしてください"));
    // Decided only here, after the last check, so no placeholder 0 reaches the search.
    if (numbers.problem) {
        return Unexpected(*numbers.problem);
    }
    return needs;
}

// As for tension, but the second point is optional and the free length is given, as one value or
// as a range.
Expected<CompressionNeeds, DesignProblem> readRequirement(const CompressionRequirement& requirement)
{
    Numbers numbers;
    CompressionNeeds needs;
    needs.space = readSpace(requirement.space, requirement.limits, requirement.order, numbers);
    needs.Nt =
        numbers(RequirementField::Nt, requirement.Nt, QT_TRANSLATE_NOOP("DesignRequirement", "座巻数 Nt"));
    const Extended x0Min =
        numbers(RequirementField::x0, requirement.x0Min, QT_TRANSLATE_NOOP("DesignRequirement", "自然長 x0"));
    // Without an upper end the range shrinks to one length, and the checks on `x0Max` below hold
    // for it unchanged.
    const Extended x0Max = requirement.x0Max.empty()
                               ? x0Min
                               : numbers(RequirementField::x0Max, requirement.x0Max,
                                         QT_TRANSLATE_NOOP("DesignRequirement", "自然長 x0"));
    needs.x1 =
        numbers(RequirementField::x1, requirement.x1, QT_TRANSLATE_NOOP("DesignRequirement", "荷重長 x1"));
    needs.P1 = toKgf(
        requirement.units, Unit::Force,
        numbers(RequirementField::P1, requirement.P1, QT_TRANSLATE_NOOP("DesignRequirement", "荷重 P1")));
    numbers.require(needs.Nt >= 0 && needs.Nt <= kMostEndCoils, RequirementField::Nt,
                    QT_TRANSLATE_NOOP("DesignRequirement", "座巻数 Nt は 0 以上 100 以下にしてください"));
    numbers.require(needs.x1 > 0, RequirementField::x1,
                    QT_TRANSLATE_NOOP("DesignRequirement", "荷重長 x1 は正の値にしてください"));
    numbers.require(needs.P1 > 0, RequirementField::P1,
                    QT_TRANSLATE_NOOP("DesignRequirement", "荷重 P1 は正の値にしてください"));
    numbers.requireHeaviest(needs.P1, requirement.units, RequirementField::P1,
                            QT_TRANSLATE_NOOP("DesignRequirement", "荷重 P1 は %1 以下にしてください"));
    // Checking the lower end is enough: with `x0Max` no less than `x0Min`, the whole range is
    // longer than `x1`, and the spring is compressed at its working point.
    numbers.require(x0Min > needs.x1, RequirementField::x0,
                    QT_TRANSLATE_NOOP("DesignRequirement", "自然長 x0 は荷重長 x1 より長くしてください"));
    numbers.require(
        x0Max >= x0Min, RequirementField::x0Max,
        QT_TRANSLATE_NOOP("DesignRequirement", "自然長 x0 の範囲は短い方から長い方へ指定してください"));
    numbers.require(x0Max <= kLongestLength, RequirementField::x0Max,
                    QT_TRANSLATE_NOOP("DesignRequirement", "自然長 x0 は 100000 mm 以下にしてください"));
    // Filling in either text asks for a second point. The other is then required, and if empty it
    // is reported as missing by the ordinary read.
    if (!requirement.xs.empty() || !requirement.Ps.empty()) {
        const Extended xs = numbers(RequirementField::xs, requirement.xs,
                                    QT_TRANSLATE_NOOP("DesignRequirement", "第2の作動長 xs"));
        const Extended Ps = toKgf(requirement.units, Unit::Force,
                                  numbers(RequirementField::Ps, requirement.Ps,
                                          QT_TRANSLATE_NOOP("DesignRequirement", "第2の荷重 Ps")));
        // A compression spring grows shorter under load, so the second point lies below `x1` in
        // length and above `P1` in load.
        numbers.require(xs > 0 && xs < needs.x1, RequirementField::xs,
                        QT_TRANSLATE_NOOP("DesignRequirement",
                                          "第2の作動長 xs は荷重長 x1 より短い正の値にしてください"));
        numbers.require(
            Ps > needs.P1, RequirementField::Ps,
            QT_TRANSLATE_NOOP("DesignRequirement", "第2の荷重 Ps は荷重 P1 より大きくしてください"));
        numbers.requireHeaviest(
            Ps, requirement.units, RequirementField::Ps,
            QT_TRANSLATE_NOOP("DesignRequirement", "第2の荷重 Ps は %1 以下にしてください"));
        needs.second = std::pair{xs, Ps};
    }
    needs.ends = requirement.ends;
    needs.solidMargin = numbers(RequirementField::SolidMargin,
                                orDefault(RequirementField::SolidMargin, requirement.solidMargin),
                                QT_TRANSLATE_NOOP("DesignRequirement", "密着までの余裕"));
    numbers.require(needs.solidMargin >= 0, RequirementField::SolidMargin,
                    QT_TRANSLATE_NOOP("DesignRequirement", "密着までの余裕は0以上にしてください"));
    if (numbers.problem) {
        return Unexpected(*numbers.problem);
    }
    // Laid out only after the checks, when the ends are real numbers in order and no longer than
    // `kLongestLength`, which keeps the counts of half millimetres small.
    needs.freeLengths = freeLengthsOf(requirement, x0Min, x0Max);
    return needs;
}

} // namespace helmaro
