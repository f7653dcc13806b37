#include "core/design/SpringDesign.h"

#include "core/calc/NumberText.h"
#include "core/design/WireDiameters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <type_traits>

namespace helmaro {

namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;

// Why a spring tried was not a candidate; the most frequent reason is reported when none is.
enum class Rejection
{
    SpringIndex,
    ActiveCoils,
    TooManyCoils, // millions of turns: no spring made
    FreeLength,
    SolidHeight,
    StressRatio,
    AspectRatio,
    Pitch,
    Loads,
    LoadsOutOfReach, // no active coils give the loads: said only when nothing else was tried
    Stopped,
};

std::string_view reasonText(Rejection rejection, bool tension)
{
    switch (rejection) {
    case Rejection::SpringIndex:
        return "ばね指数が範囲外になります";
    case Rejection::ActiveCoils:
        return "有効巻数が3巻未満になります";
    case Rejection::TooManyCoils:
        return "有効巻数が多すぎます（数百万巻以上）";
    case Rejection::FreeLength:
        return tension ? "自然長が取付長を超えます" : "荷重長または密着高さが自然長を超えます";
    case Rejection::SolidHeight:
        return "密着高さが荷重長を超えます";
    case Rejection::StressRatio:
        return "応力比が上限を超えます";
    case Rejection::AspectRatio:
        return "縦横比が範囲外になります";
    case Rejection::Pitch:
        return "ピッチが大きすぎます";
    case Rejection::Loads:
    case Rejection::LoadsOutOfReach:
        return "荷重が許容差に収まりません";
    case Rejection::Stopped:
        break;
    }
    return "計算が途中で止まります";
}

// How finely a range of free lengths is tried (see designCompression), and the longest length
// searched.
constexpr long kFreeLengthSteps = 100;
constexpr Extended kLongestLength = 100000;

constexpr std::string_view kNoSpace = "最大外径・最小内径の中に収まる線径とコイル外径がありません";

Rejection rejectionOf(TensionCheck check)
{
    switch (check) {
    case TensionCheck::SpringIndex:
        return Rejection::SpringIndex;
    case TensionCheck::ActiveCoils:
        return Rejection::ActiveCoils;
    case TensionCheck::FreeLength:
    case TensionCheck::InstalledLength:
        return Rejection::FreeLength;
    case TensionCheck::StressRatio:
    case TensionCheck::Passed:
        break;
    }
    return Rejection::StressRatio;
}

Rejection rejectionOf(CompressionCheck check)
{
    switch (check) {
    case CompressionCheck::SpringIndex:
        return Rejection::SpringIndex;
    case CompressionCheck::ActiveCoils:
        return Rejection::ActiveCoils;
    case CompressionCheck::FreeLength:
        return Rejection::FreeLength;
    case CompressionCheck::SolidHeight:
        return Rejection::SolidHeight;
    case CompressionCheck::AspectRatio:
        return Rejection::AspectRatio;
    case CompressionCheck::Pitch:
        return Rejection::Pitch;
    case CompressionCheck::StressRatio:
    case CompressionCheck::Passed:
        break;
    }
    return Rejection::StressRatio;
}

class Tally
{
public:
    void add(Rejection rejection, std::size_t count = 1) { m_counts[rejection] += count; }
    // The reason most springs tried were excluded for. Wires and diameters that no number of
    // coils brings to the loads count only when no spring was tried at all: the springs that
    // could give the loads say more of what stands in the way.
    std::string_view mostFrequent(bool tension) const
    {
        const auto tried = [](const auto& entry) { return entry.first != Rejection::LoadsOutOfReach; };
        auto most = m_counts.end();
        for (auto entry = m_counts.begin(); entry != m_counts.end(); ++entry) {
            if (tried(*entry) && (most == m_counts.end() || entry->second > most->second)) {
                most = entry;
            }
        }
        if (most != m_counts.end()) {
            return reasonText(most->first, tension);
        }
        return m_counts.empty() ? kNoSpace : reasonText(Rejection::LoadsOutOfReach, tension);
    }

private:
    std::map<Rejection, std::size_t> m_counts;
};

// A requirement's text as a number, or the problem with it.
struct Numbers
{
    std::optional<DesignProblem> problem;

    Extended operator()(RequirementField field, const std::string& text, const char* what)
    {
        const std::optional<Extended> value = parseNumberText(text);
        if (!value && !problem) {
            // A particle after a Latin symbol reads better with a blank before it.
            std::string name(what);
            if (static_cast<unsigned char>(name.back()) < 0x80) {
                name += ' ';
            }
            problem =
                DesignProblem{field, name + (text.empty() ? "を入力してください" : notANumberPhrase(text))};
        }
        return value.value_or(0);
    }

    void require(bool holds, RequirementField field, const char* message)
    {
        if (!holds && !problem) {
            problem = DesignProblem{field, message};
        }
    }
};

struct Space
{
    Extended G;
    Extended odMax;
    std::optional<Extended> idMin;
    Extended tolerance; // as a fraction
    Extended density;   // grams per cubic millimetre
};

// The wire's density by its name: stainless steels, the copper alloys, else steel.
Extended densityOf(std::string_view material)
{
    const auto starts = [&](std::string_view prefix) { return material.substr(0, prefix.size()) == prefix; };
    if (starts("SUS")) {
        return 7.93e-3L;
    }
    if (starts("C17")) {
        return 8.25e-3L; // beryllium copper
    }
    if (starts("C26") || starts("C27") || starts("C28")) {
        return 8.5e-3L; // brass
    }
    if (starts("C75") || starts("C77")) {
        return 8.7e-3L; // nickel silver
    }
    if (starts("C51") || starts("C52")) {
        return 8.8e-3L; // phosphor bronze
    }
    return 7.85e-3L;
}

Space spaceOf(const DesignSpace& space, Numbers& numbers)
{
    Space parsed{};
    parsed.odMax = numbers(RequirementField::OdMax, space.odMax, "最大外径");
    numbers.require(parsed.odMax > 0, RequirementField::OdMax, "最大外径は正の値にしてください");
    if (!space.idMin.empty()) {
        parsed.idMin = numbers(RequirementField::IdMin, space.idMin, "最小内径");
        numbers.require(*parsed.idMin >= 0, RequirementField::IdMin, "最小内径は0以上にしてください");
        numbers.require(*parsed.idMin < parsed.odMax, RequirementField::IdMin,
                        "最小内径は最大外径より小さくしてください");
    }
    parsed.G = numbers(RequirementField::ShearModulus, space.G, "横弾性係数");
    numbers.require(parsed.G > 0, RequirementField::ShearModulus, "横弾性係数は正の値にしてください");
    parsed.tolerance =
        (space.tolerance.empty() ? 5
                                 : numbers(RequirementField::Tolerance, space.tolerance, "荷重の許容差")) /
        100;
    numbers.require(parsed.tolerance >= 0, RequirementField::Tolerance, "荷重の許容差は0以上にしてください");
    parsed.density = densityOf(space.material);
    return parsed;
}

// A number of tenths or quarters as the text a user would type: "20", "20.3", "10.25".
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

// The outer diameters to try for a wire, in tenths of a millimetre: inside the space, and with
// the spring index from 4 to 15 (a mean diameter of 4 to 15 wire diameters).
std::pair<long, long> outerDiameters(Extended d, const Space& space)
{
    Extended lowest = 5 * d;
    if (space.idMin) {
        lowest = std::max(lowest, *space.idMin + 2 * d);
    }
    const Extended highest = std::min(16 * d, space.odMax);
    if (lowest > highest) {
        return {1, 0}; // none
    }
    return {static_cast<long>(std::ceil(lowest * 10 - 1e-9L)),
            static_cast<long>(std::floor(highest * 10 + 1e-9L))};
}

// A shown result as a number; 0 when it was not reached.
template <class Result>
Extended shownValue(const std::vector<ResultText<Result>>& results, Result result)
{
    return parseNumberText(reachedText(results, result)).value_or(0);
}

// The best kShownCandidates of all found and their count: the least stress ratio as shown,
// then the least mass, then the smallest inputs, so the order never depends on the search's
// own. Only the best are kept while searching, in a heap whose top is the worst of them.
template <class Result>
class BestCandidates
{
public:
    void add(Candidate<Result> candidate)
    {
        ++m_found;
        if (m_best.size() == kShownCandidates) {
            if (!better(candidate, m_best.front())) {
                return;
            }
            std::pop_heap(m_best.begin(), m_best.end(), better);
            m_best.pop_back();
        }
        m_best.push_back(std::move(candidate));
        std::push_heap(m_best.begin(), m_best.end(), better);
    }

    void report(DesignReport<Result>& report)
    {
        std::sort_heap(m_best.begin(), m_best.end(), better);
        report.candidates = std::move(m_best);
        report.found = m_found;
    }

private:
    static bool better(const Candidate<Result>& a, const Candidate<Result>& b)
    {
        if (a.ratio != b.ratio) {
            return a.ratio < b.ratio;
        }
        if (a.mass != b.mass) {
            return a.mass < b.mass;
        }
        const auto key = [](const Candidate<Result>& c) {
            const auto value = [](const std::string& text) { return parseNumberText(text).value_or(0); };
            return std::array{value(c.d), value(c.D2), value(c.Na), value(c.x0)};
        };
        return key(a) < key(b);
    }

    std::vector<Candidate<Result>> m_best;
    std::size_t m_found = 0;
};

// One search: every spring recomputed is judged here, a candidate or a rejection tallied.
template <class Result>
class Search
{
public:
    explicit Search(Extended tolerance) : m_tolerance(tolerance) {}

    // A candidate when its recomputation went through, it passed every rule and each of its
    // `loads` (a result and the load asked for) lies within the tolerance.
    template <class Outcome>
    void judge(Candidate<Result> candidate, Outcome&& outcome,
               std::initializer_list<std::pair<Result, Extended>> loads, Extended mass)
    {
        using Check = typename decltype(outcome.check)::value_type;
        if (outcome.stop) {
            tally.add(Rejection::Stopped);
            return;
        }
        if (*outcome.check != Check::Passed) {
            tally.add(rejectionOf(*outcome.check));
            return;
        }
        for (const auto& [result, wanted] : loads) {
            if (std::fabs(shownValue(outcome.texts, result) - wanted) >
                m_tolerance * std::fabs(wanted) + 1e-12L) {
                tally.add(Rejection::Loads);
                return;
            }
        }
        candidate.ratio = shownValue(outcome.texts, Result::TRatio);
        candidate.mass = mass;
        candidate.results = std::move(outcome.texts);
        m_best.add(std::move(candidate));
    }

    // The best found, or when none, why most springs failed.
    DesignReport<Result> report()
    {
        DesignReport<Result> report;
        m_best.report(report);
        if (report.candidates.empty()) {
            report.reason = tally.mostFrequent(std::is_same_v<Result, TensionResult>);
        }
        return report;
    }

    Tally tally;

private:
    Extended m_tolerance;
    BestCandidates<Result> m_best;
};

// Whether every spring of this wire and coil diameter breaks the stress rule, whatever its free
// length, given what one of them shows. The stress is proportional to the load, and no
// candidate carries less than `leastLoad`; the shown texts are rounded to their last digit, so
// the bound takes the least that they may stand for.
bool overstressedAtLeastLoad(const std::vector<ResultText<CompressionResult>>& results, Extended leastLoad)
{
    const Extended shownLoad = shownValue(results, CompressionResult::P1);
    const Extended shownPercent = shownValue(results, CompressionResult::TRatio);
    if (shownLoad <= 0 || shownPercent <= 0) {
        return false;
    }
    constexpr Extended kLastDigit = 1e-4L; // of the load in kgf, and of the ratio as a fraction
    CompressionValues least{};
    least.TRatio = (shownPercent / 100 - kLastDigit) * (leastLoad - kLastDigit) / (shownLoad + kLastDigit);
    const auto stress =
        std::find_if(kCompressionRules.begin(), kCompressionRules.end(),
                     [](const CompressionRule& rule) { return rule.check == CompressionCheck::StressRatio; });
    return stress->broken(least);
}

// The rule that a compression spring of one wire and coil diameter surely breaks, judged before
// its recomputation from the values that decide the geometric rules, estimated here. Only a
// verdict that holds with those values 1 % either way counts, far beyond any difference in the
// last bits from the recomputation's own, which judges every spring that is not skipped here.
class GeometryEstimate
{
public:
    // The rules whose values the estimate holds; any other rule is left to the recomputation.
    static bool decidedByGeometry(CompressionCheck check)
    {
        switch (check) {
        case CompressionCheck::SpringIndex:
        case CompressionCheck::ActiveCoils:
        case CompressionCheck::FreeLength:
        case CompressionCheck::SolidHeight:
        case CompressionCheck::AspectRatio:
        case CompressionCheck::Pitch:
            return true;
        case CompressionCheck::StressRatio:
        case CompressionCheck::Passed:
            break;
        }
        return false;
    }

    GeometryEstimate(Extended d, Extended Dm, Extended Nt, Extended x1)
    {
        m_values.d = d;
        m_values.Dm = Dm;
        m_values.Nt = Nt;
        m_values.x1 = x1;
    }

    std::optional<CompressionCheck> surelyBroken(Extended x0, Extended Na)
    {
        CompressionValues& v = m_values;
        v.x0 = x0;
        v.Na = Na;
        const Extended c = v.Dm / v.d;
        const Extended x2 = v.d * (2 * v.Nt + Na - 1);
        const Extended a = x0 / v.Dm;
        const Extended p = x0 / Na;
        const Extended pDm = p / v.Dm;
        const auto scale = [&](Extended factor) {
            v.c = c * factor;
            v.x2 = x2 * factor;
            v.a = a * factor;
            v.p = p * factor;
            v.pDm = pDm * factor;
        };
        // The rules broken with the values 1 % less, then those of them still broken with the
        // values 1 % more.
        scale(0.99L);
        unsigned brokenBothWays = 0;
        for (std::size_t i = 0; i < kCompressionRules.size(); ++i) {
            const CompressionRule& rule = kCompressionRules[i];
            if (decidedByGeometry(rule.check) && rule.broken(v)) {
                brokenBothWays |= 1U << i;
            }
        }
        if (brokenBothWays == 0) {
            return std::nullopt;
        }
        scale(1.01L);
        for (unsigned left = brokenBothWays; left != 0; left &= left - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(left));
            if (!kCompressionRules[i].broken(v)) {
                brokenBothWays &= ~(1U << i);
            }
        }
        if (brokenBothWays == 0) {
            return std::nullopt;
        }
        return kCompressionRules[static_cast<std::size_t>(std::countr_zero(brokenBothWays))].check;
    }

private:
    CompressionValues m_values{};
};

// The active coils that give a spring of this wire and mean diameter the rate, in quarter turns
// rounded to the nearest; none when that is less than a quarter (too few coils) or a million
// turns or more, beyond any spring made (too many).
Expected<long, Rejection> activeQuarters(Extended d, Extended Dm, Extended G, Extended rate)
{
    const Extended quarters = d * d * d * d * G / (8 * Dm * Dm * Dm * rate) * 4;
    if (quarters >= 4e6L) {
        return Unexpected(Rejection::TooManyCoils);
    }
    if (!(quarters >= 0.5L)) {
        return Unexpected(Rejection::ActiveCoils);
    }
    return std::lround(quarters);
}

Extended wireMass(Extended d, Extended Dm, Extended turns, Extended density)
{
    return density * (kPi / 4 * d * d) * (kPi * Dm * turns);
}

// A tension spring of one wire and mean diameter, with the sum of its hook lengths, and the two
// working points asked for.
struct TensionCoil
{
    Extended d, Dm, G, hooks;
};
struct TensionPoints
{
    Extended x1, P1, x2, P2;
};

// The active coils, in quarter turns, for which a tension spring can give both loads within the
// tolerance. A load at length x is P = P0 + (x − x0)·k with x0 = d·(Na + 2) + U1 + U2 and
// k = C / Na, C = d⁴G / (8 Dm³), while P0 does not depend on Na: so P = P0 − d·C + (x − 2d − U)·C / Na
// falls as Na grows, and each load's tolerance is an interval of Na. A quarter turn more on
// either side absorbs the rounding of stored and shown values; every quarter in between is
// judged by the recomputation itself. None when no Na gives both loads, when the hooks alone
// pass the installed length, or beyond a million turns.
Expected<std::pair<long, long>, Rejection> tensionQuarters(const TensionCoil& coil,
                                                           const TensionPoints& wanted, Extended tolerance)
{
    const Extended C = coil.d * coil.d * coil.d * coil.d * coil.G / (8 * coil.Dm * coil.Dm * coil.Dm);
    const Extended P0 = coil.d * coil.d * coil.d * coil.d * coil.G / (255 * coil.Dm * coil.Dm);
    const Extended base = P0 - coil.d * C;
    // Beyond this the free length passes the installed length, which no rule allows.
    const Extended most = (wanted.x1 - 2 * coil.d - coil.hooks) / coil.d;
    if (!(most > 0)) {
        return Unexpected(Rejection::FreeLength);
    }
    Extended lowest = 0;
    Extended highest = most;
    const Extended slack = tolerance + 1e-9L;
    for (const auto& [x, P] : {std::pair{wanted.x1, wanted.P1}, std::pair{wanted.x2, wanted.P2}}) {
        const Extended A = (x - 2 * coil.d - coil.hooks) * C;
        const Extended above = P * (1 + slack) - base; // A / Na may be at most this
        const Extended below = P * (1 - slack) - base; // and at least this
        if (!(above > 0)) {
            return Unexpected(Rejection::LoadsOutOfReach);
        }
        lowest = std::max(lowest, A / above);
        if (below > 0) {
            highest = std::min(highest, A / below);
        }
    }
    if (!(lowest <= highest)) {
        return Unexpected(Rejection::LoadsOutOfReach);
    }
    if (lowest * 4 >= 4e6L) {
        return Unexpected(Rejection::TooManyCoils);
    }
    const auto first = std::max(1L, static_cast<long>(std::floor(lowest * 4)) - 1);
    const auto last = static_cast<long>(std::ceil(std::min(highest * 4, Extended{4e6L}))) + 1;
    return std::pair{first, last};
}

} // namespace

std::string massText(Extended grams)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(grams));
    return text;
}

Expected<DesignReport<TensionResult>, DesignProblem> designTension(const TensionRequirement& requirement)
{
    Numbers numbers;
    const Space space = spaceOf(requirement.space, numbers);
    const Extended G = space.G;
    const Extended x1 = numbers(RequirementField::x1, requirement.x1, "取付長 x1");
    const Extended P1 = numbers(RequirementField::P1, requirement.P1, "取付荷重 P1");
    const Extended x2 = numbers(RequirementField::x2, requirement.x2, "荷重長 x2");
    const Extended P2 = numbers(RequirementField::P2, requirement.P2, "荷重 P2");
    Extended hookLengths = 0; // U1 + U2 for U hooks; round hooks' follow from the diameter
    if (requirement.hooks == HookKind::U) {
        hookLengths = numbers(RequirementField::U1, requirement.U1, "フック長 U1") +
                      numbers(RequirementField::U2, requirement.U2, "フック長 U2");
    }
    numbers.require(x1 > 0, RequirementField::x1, "取付長 x1 は正の値にしてください");
    numbers.require(P1 > 0, RequirementField::P1, "取付荷重 P1 は正の値にしてください");
    numbers.require(x2 > x1, RequirementField::x2, "荷重長 x2 は取付長 x1 より長くしてください");
    numbers.require(P2 > P1, RequirementField::P2, "荷重 P2 は取付荷重 P1 より大きくしてください");
    if (numbers.problem) {
        return Unexpected(*numbers.problem);
    }

    Search<TensionResult> search(space.tolerance);
    for (const std::string_view dText : kStandardWireDiameters) {
        const Extended d = *parseNumberText(dText);
        const auto [first, last] = outerDiameters(d, space);
        for (long tenths = first; tenths <= last; ++tenths) {
            const Extended Dm = tenths / 10.0L - d;
            const Extended U = requirement.hooks == HookKind::Round ? 2 * (Dm - d) : hookLengths;
            const Expected<std::pair<long, long>, Rejection> range =
                tensionQuarters({d, Dm, G, U}, {x1, P1, x2, P2}, space.tolerance);
            if (!range) {
                search.tally.add(range.error());
                continue;
            }
            for (long quarters = range.value().first; quarters <= range.value().second; ++quarters) {
                Candidate<TensionResult> candidate;
                candidate.d = dText;
                candidate.D2 = decimalText(tenths, 10);
                candidate.Na = decimalText(quarters, 4);
                TensionOutcome outcome = recomputeTension({.hook = requirement.hooks,
                                                           .d = candidate.d,
                                                           .D2 = candidate.D2,
                                                           .U1 = requirement.U1,
                                                           .U2 = requirement.U2,
                                                           .Na = candidate.Na,
                                                           .x1 = requirement.x1,
                                                           .x2 = requirement.x2,
                                                           .G = requirement.space.G});
                search.judge(std::move(candidate), std::move(outcome),
                             {{TensionResult::P1, P1}, {TensionResult::P2, P2}},
                             wireMass(d, Dm, quarters / 4.0L + 2, space.density)); // the hooks as a turn each
            }
        }
    }
    return search.report();
}

Expected<DesignReport<CompressionResult>, DesignProblem>
designCompression(const CompressionRequirement& requirement)
{
    Numbers numbers;
    const Space space = spaceOf(requirement.space, numbers);
    const Extended G = space.G;
    const Extended Nt = numbers(RequirementField::Nt, requirement.Nt, "座巻数 Nt");
    const Extended x0Min = numbers(RequirementField::x0, requirement.x0Min, "自然長 x0");
    const Extended x0Max =
        requirement.x0Max.empty() ? x0Min : numbers(RequirementField::x0, requirement.x0Max, "自然長 x0");
    const Extended x1 = numbers(RequirementField::x1, requirement.x1, "荷重長 x1");
    const Extended P1 = numbers(RequirementField::P1, requirement.P1, "荷重 P1");
    numbers.require(Nt >= 0, RequirementField::Nt, "座巻数 Nt は0以上にしてください");
    numbers.require(x1 > 0, RequirementField::x1, "荷重長 x1 は正の値にしてください");
    numbers.require(P1 > 0, RequirementField::P1, "荷重 P1 は正の値にしてください");
    numbers.require(x0Min > x1, RequirementField::x0, "自然長 x0 は荷重長 x1 より長くしてください");
    numbers.require(x0Max >= x0Min, RequirementField::x0,
                    "自然長 x0 の範囲は短い方から長い方へ指定してください");
    numbers.require(x0Max <= kLongestLength, RequirementField::x0,
                    "自然長 x0 は 100000 mm 以下にしてください");
    if (numbers.problem) {
        return Unexpected(*numbers.problem);
    }

    // The free lengths to try: the one asked for, or the whole range on a 0.5 mm step, a
    // coarser one of whole half millimetres over a range longer than 50 mm, so that at most
    // kFreeLengthSteps + 1 lengths are tried.
    std::vector<std::string> freeLengths;
    if (requirement.x0Max.empty()) {
        freeLengths.push_back(requirement.x0Min);
    } else {
        const long from = static_cast<long>(std::ceil(x0Min * 2 - 1e-9L));
        const long to = static_cast<long>(std::floor(x0Max * 2 + 1e-9L));
        const long step = std::max(1L, (to - from + kFreeLengthSteps - 1) / kFreeLengthSteps);
        for (long halves = from; halves <= to; halves += step) {
            freeLengths.push_back(decimalText(halves * 5, 10));
        }
        // A range without a half millimetre in it: its own ends.
        if (freeLengths.empty()) {
            freeLengths.push_back(requirement.x0Min);
            if (x0Max != x0Min) {
                freeLengths.push_back(requirement.x0Max);
            }
        }
    }

    std::vector<Extended> freeLengthValues;
    for (const std::string& x0Text : freeLengths) {
        freeLengthValues.push_back(*parseNumberText(x0Text));
    }

    Search<CompressionResult> search(space.tolerance);
    for (const std::string_view dText : kStandardWireDiameters) {
        const Extended d = *parseNumberText(dText);
        const auto [first, last] = outerDiameters(d, space);
        for (long tenths = first; tenths <= last; ++tenths) {
            const Extended Dm = tenths / 10.0L - d;
            bool probed = false; // whether a spring of this wire and diameter was recomputed yet
            GeometryEstimate estimate(d, Dm, Nt, x1);
            for (std::size_t i = 0; i < freeLengths.size(); ++i) {
                const std::string& x0Text = freeLengths[i];
                const Extended x0 = freeLengthValues[i];
                // The rate that gives P1 at x1 from this free length.
                const Expected<long, Rejection> found = activeQuarters(d, Dm, G, P1 / (x0 - x1));
                if (!found) {
                    search.tally.add(found.error());
                    continue;
                }
                const long quarters = found.value();
                if (const std::optional<CompressionCheck> broken = estimate.surelyBroken(x0, quarters / 4.0L);
                    broken && probed) {
                    search.tally.add(rejectionOf(*broken));
                    continue;
                }
                Candidate<CompressionResult> candidate;
                candidate.d = dText;
                candidate.D2 = decimalText(tenths, 10);
                candidate.Na = decimalText(quarters, 4);
                candidate.x0 = x0Text;
                CompressionOutcome outcome = recomputeCompression({.d = candidate.d,
                                                                   .D2 = candidate.D2,
                                                                   .Na = candidate.Na,
                                                                   .Nt = requirement.Nt,
                                                                   .x0 = x0Text,
                                                                   .x1 = requirement.x1,
                                                                   .G = requirement.space.G});
                // What the first spring recomputed shows holds for every free length of this wire
                // and diameter: the spring index, and a stress too high even at the least load
                // within the tolerance.
                if (!probed && !outcome.stop) {
                    probed = true;
                    const bool index = *outcome.check == CompressionCheck::SpringIndex;
                    if (index || overstressedAtLeastLoad(outcome.texts, P1 * (1 - space.tolerance))) {
                        search.tally.add(index ? Rejection::SpringIndex : Rejection::StressRatio,
                                         freeLengths.size() - i);
                        break;
                    }
                }
                search.judge(std::move(candidate), std::move(outcome), {{CompressionResult::P1, P1}},
                             wireMass(d, Dm, quarters / 4.0L + 2 * Nt, space.density));
            }
        }
    }
    return search.report();
}

} // namespace helmaro
