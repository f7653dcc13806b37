// Design from requirements: the worked example is found from its own loads; every candidate of a
// table of requirement sets is, fed back through the recomputation, a spring that passes every
// rule, meets the loads within the tolerance and fits the space, built from standard wire, a
// 0.1 mm outer diameter and quarter turns, in the promised order; a requirement no spring meets
// says why; a requirement that is no number or contradicts itself is refused.

#include "core/design/SpringDesign.h"

#include "cli/EnglishTexts.h"
#include "core/calc/NumberText.h"
#include "core/design/WireDiameters.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <variant>

namespace helmaro {
namespace {

Extended value(const std::string& text)
{
    return parseNumberText(text).value_or(-1);
}

template <class Result>
std::string shown(const std::vector<ResultText<Result>>& results, Result result)
{
    return std::string(reachedText(results, result));
}

bool withinTolerance(const std::string& shownText, const std::string& wanted, Extended percent)
{
    return std::fabs(value(shownText) - value(wanted)) <= percent / 100 * value(wanted) + 1e-12L;
}

// What every candidate must be, whatever the requirement.
template <class Result>
void expectStockSizes(const Candidate<Result>& c, const DesignSpace& space)
{
    EXPECT_NE(std::find(kStandardWireDiameters.begin(), kStandardWireDiameters.end(), c.d),
              kStandardWireDiameters.end())
        << c.d;
    const Extended D2 = value(c.D2);
    EXPECT_EQ(std::fmod(std::round(D2 * 1000), 100), 0) << "D2 on a 0.1 mm step: " << c.D2;
    EXPECT_EQ(std::fmod(value(c.Na) * 4, 1), 0) << "Na in quarter turns: " << c.Na;
    EXPECT_LE(D2, value(space.odMax));
    if (!space.idMin.empty()) {
        EXPECT_GE(D2 - 2 * value(c.d), value(space.idMin));
    }
}

template <class Result>
void expectBestFirst(const std::vector<Candidate<Result>>& candidates)
{
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const auto& a = candidates[i - 1];
        const auto& b = candidates[i];
        EXPECT_TRUE(a.ratio < b.ratio || (a.ratio == b.ratio && a.mass <= b.mass)) << i;
    }
}

DesignSpace space(const char* odMax, const char* idMin = "", const char* G = "8000")
{
    return {"SWP", G, odMax, idMin, "5"};
}

TEST(SpringDesign, FindsTheFirstWorkedExampleFromItsOwnLoads)
{
    const TensionRequirement requirement{space("20"), HookKind::Round, "",   "",
                                         "60",        "2.6467",        "70", "5.3901"};
    const auto report = designTension(requirement);
    ASSERT_TRUE(report.has_value()) << report.error().message;
    const auto& found = report.value().candidates;
    const auto example = std::find_if(
        found.begin(), found.end(), [](const auto& c) { return c.d == "2" && c.D2 == "20" && c.Na == "10"; });
    ASSERT_NE(example, found.end()) << found.size() << " candidates";
    EXPECT_EQ(shown(example->results, TensionResult::P1), "2.6467");
    EXPECT_EQ(shown(example->results, TensionResult::P2), "5.3901");
    EXPECT_EQ(shown(example->results, TensionResult::TRatio), "48.82");
}

// The springs listed for a requirement, checked for what every list must be: found, best
// first, of stock sizes that fit the space.
template <class Result>
std::vector<Candidate<Result>> listedFor(const Expected<DesignReport<Result>, DesignProblem>& report,
                                         const DesignSpace& space)
{
    if (!report.has_value()) {
        ADD_FAILURE() << report.error().message;
        return {};
    }
    const auto& found = report.value().candidates;
    EXPECT_FALSE(found.empty()) << report.value().reason;
    expectBestFirst(found);
    for (const auto& c : found) {
        expectStockSizes(c, space);
    }
    return found;
}

template <class Requirement>
struct Case
{
    const char* name;
    Requirement requirement;
};

template <class Requirement>
void PrintTo(const Case<Requirement>& c, std::ostream* os)
{
    *os << c.name;
}

class TensionDesigns : public testing::TestWithParam<Case<TensionRequirement>>
{
};

TEST_P(TensionDesigns, EveryCandidatePassesMeetsTheLoadsAndFits)
{
    const TensionRequirement& r = GetParam().requirement;
    for (const auto& c : listedFor(designTension(r), r.space)) {
        const TensionOutcome again =
            recomputeTension({r.hooks, c.d, c.D2, r.U1, r.U2, c.Na, r.x1, r.x2, r.space.G});
        ASSERT_EQ(again.check, TensionCheck::Passed) << c.d << " " << c.D2 << " " << c.Na;
        EXPECT_EQ(again.texts, c.results) << "the listed values are the window's";
        EXPECT_TRUE(withinTolerance(shown(again.texts, TensionResult::P1), r.P1, 5)) << c.d << " " << c.D2;
        EXPECT_TRUE(withinTolerance(shown(again.texts, TensionResult::P2), r.P2, 5)) << c.d << " " << c.D2;
    }
}

INSTANTIATE_TEST_SUITE_P(Requirements, TensionDesigns,
                         testing::Values(Case<TensionRequirement>{"round hooks",
                                                                  {space("25"), HookKind::Round, "", "", "60",
                                                                   "2.6467", "70", "5.3901"}},
                                         Case<TensionRequirement>{"U hooks, an inner diameter kept free",
                                                                  {space("20", "10"), HookKind::U, "10", "10",
                                                                   "60", "2.16", "70", "3.88"}},
                                         Case<TensionRequirement>{"stainless, heavier loads",
                                                                  {space("25", "", "7000"), HookKind::Round,
                                                                   "", "", "85", "4.9", "95", "8.33"}}));

class CompressionDesigns : public testing::TestWithParam<Case<CompressionRequirement>>
{
};

TEST_P(CompressionDesigns, EveryCandidatePassesMeetsTheLoadAndFits)
{
    const CompressionRequirement& r = GetParam().requirement;
    for (const auto& c : listedFor(designCompression(r), r.space)) {
        const Extended x0 = value(c.x0);
        EXPECT_GE(x0, value(r.x0Min));
        EXPECT_LE(x0, value(r.x0Max.empty() ? r.x0Min : r.x0Max));
        const CompressionOutcome again = recomputeCompression({c.d, c.D2, c.Na, r.Nt, c.x0, r.x1, r.space.G});
        ASSERT_EQ(again.check, CompressionCheck::Passed) << c.d << " " << c.D2 << " " << c.Na << " " << c.x0;
        EXPECT_EQ(again.texts, c.results);
        EXPECT_TRUE(withinTolerance(shown(again.texts, CompressionResult::P1), r.P1, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, CompressionDesigns,
    testing::Values(Case<CompressionRequirement>{"the example's free length and load",
                                                 {space("20"), "1", "50", "", "40", "2.7435"}},
                    Case<CompressionRequirement>{"a range of free lengths",
                                                 {space("30", "8"), "1", "45", "55", "35", "12"}},
                    Case<CompressionRequirement>{
                        "phosphor bronze, two end coils",
                        {{"C5191W-H", "4300", "15", "", "5"}, "2", "30", "", "24", "1.5"}}));

// A count of tenths, quarters or halves as the text a user would type.
std::string fractionText(long units, int perUnit)
{
    const long whole = units / perUnit;
    const long rest = units % perUnit;
    if (rest == 0) {
        return std::to_string(whole);
    }
    const Extended fraction = static_cast<Extended>(rest) / perUnit;
    std::string digits = std::to_string(static_cast<long>(std::lround(fraction * 100)));
    if (digits.back() == '0') {
        digits.pop_back();
    }
    return std::to_string(whole) + "." + digits;
}

// The solid height by end form and the least sum of the coil gaps, as docs/engineering-checks.md
// states them, from the recomputation's stored values.
Extended solidHeight(const CompressionValues& v, EndForm form)
{
    const Extended coils = v.Na + 2 * v.Nt;
    return form == EndForm::Ground      ? coils * v.d
           : form == EndForm::HotCoiled ? (coils - 0.3L) * v.d
                                        : (coils + 1.5L) * v.d;
}

Extended coilGaps(const CompressionValues& v, const CheckSettings& s)
{
    const bool dynamic = s.loading == Loading::Dynamic;
    return s.coiling == Coiling::Hot
               ? 0.02L * v.Na * (v.Dm + v.d) * (dynamic ? 2 : 1)
               : v.Na * (0.0015L * v.Dm * v.Dm / v.d + 0.1L * v.d) * (dynamic ? 1.5L : 1);
}

// A spring that an enumeration of every spring found, with what it is ranked by.
struct Enumerated
{
    std::string d, D2, Na, x0;
    Extended ratio, loadError, mass, length;

    // The documented order: the order's values as listed, then the smallest inputs.
    std::vector<Extended> key(DesignOrder order) const
    {
        const Extended listedError = value(loadErrorText(loadError));
        const Extended listedMass = value(massText(mass));
        std::vector<Extended> values;
        switch (order) {
        case DesignOrder::StressRatio:
            values = {ratio, listedMass};
            break;
        case DesignOrder::LoadError:
            values = {listedError, ratio, listedMass};
            break;
        case DesignOrder::Mass:
            values = {listedMass, ratio};
            break;
        case DesignOrder::Size:
            values = {value(D2), length, ratio};
            break;
        }
        for (const std::string* input : {&d, &D2, &Na, &x0}) {
            values.push_back(input->empty() ? 0 : value(*input));
        }
        return values;
    }
};

// The wires an enumeration tries: the stock series, a range of it or the one asked for.
std::vector<std::string> wiresFor(const SpringLimits& limits)
{
    if (!limits.dMin.empty() && limits.dMax.empty()) {
        return {limits.dMin};
    }
    std::vector<std::string> wires;
    for (const std::string_view d : kStandardWireDiameters) {
        const Extended v = value(std::string(d));
        if (limits.dMin.empty() || (v >= value(limits.dMin) - 1e-9L && v <= value(limits.dMax) + 1e-9L)) {
            wires.emplace_back(d);
        }
    }
    return wires;
}

// The outer diameters, in tenths, that an enumeration tries: every one in the space on the step.
std::vector<long> outerTenthsFor(const DesignSpace& space, const SpringLimits& limits, Extended d)
{
    std::vector<long> tenths;
    const long step = limits.D2Step.empty() ? 1 : std::lround(value(limits.D2Step) * 10);
    for (long t = step; t <= std::floor(value(space.odMax) * 10 + 1e-9L); t += step) {
        if (t / 10.0L - d > 0 && t / 10.0L - 2 * d >= value(space.idMin) - 1e-9L &&
            (limits.D2.empty() || t == std::lround(value(limits.D2) * 10))) {
            tenths.push_back(t);
        }
    }
    return tenths;
}

long quarterStepFor(const SpringLimits& limits)
{
    return limits.NaStep.empty() ? 1 : std::lround(value(limits.NaStep) * 4);
}

Extended densityOf(const DesignSpace& space)
{
    return space.material.starts_with("SUS") ? 7.93e-3L : 7.85e-3L; // g/mm³, for the materials used here
}

Extended massOf(Extended d, Extended Dm, Extended turns, Extended density)
{
    const Extended pi = std::numbers::pi_v<Extended>;
    return density * pi * d * d / 4 * pi * Dm * turns;
}

Extended loadErrorOf(const std::vector<std::pair<std::string, Extended>>& loads)
{
    Extended largest = 0;
    for (const auto& [shownText, wanted] : loads) {
        largest = std::max(largest, std::fabs(value(shownText) - wanted) / wanted * 100);
    }
    return largest;
}

// Every compression spring of the sizes tried, each free length on the half-millimetre grid and
// every quarter turn from a third to one and a half times the coils the load asks for (the load
// is proportional to 1 / Na: any spring within a 5 % tolerance lies well inside), recomputed one
// by one: what the search must find, however it narrows its work down.
std::vector<Enumerated> everySpringMeeting(const CompressionRequirement& r)
{
    const Extended G = value(r.space.G);
    const Extended P1 = value(r.P1);
    const Extended x1 = value(r.x1);
    const Extended tolerance = value(r.space.tolerance);
    const bool second = !r.xs.empty();
    const Extended shortest = second ? value(r.xs) : x1;
    const Extended margin = r.solidMargin.empty() ? 0 : value(r.solidMargin);
    std::vector<Enumerated> found;
    for (const std::string& dText : wiresFor(r.limits)) {
        const Extended d = value(dText);
        for (const long tenths : outerTenthsFor(r.space, r.limits, d)) {
            const Extended Dm = tenths / 10.0L - d;
            // One free length as given, or a range on the half-millimetre grid.
            std::vector<std::string> freeLengths{r.x0Min};
            if (!r.x0Max.empty()) {
                freeLengths.clear();
                for (long halves = std::lround(value(r.x0Min) * 2); halves <= std::lround(value(r.x0Max) * 2);
                     ++halves) {
                    freeLengths.push_back(fractionText(halves, 2));
                }
            }
            for (const std::string& x0Text : freeLengths) {
                const Extended x0 = value(x0Text);
                const Extended nominal = d * d * d * d * G * (x0 - x1) / (8 * Dm * Dm * Dm * P1);
                const long step = quarterStepFor(r.limits);
                long last = std::lround(std::min(nominal * 1.5L, x1 / d + 2) * 4);
                if (!r.limits.NaMax.empty()) {
                    last = std::min(last, std::lround(value(r.limits.NaMax) * 4));
                }
                for (long quarters = std::max(1L, std::lround(nominal / 1.5L * 4)) / step * step;
                     quarters <= last; quarters += step) {
                    if (quarters == 0) {
                        continue;
                    }
                    Enumerated spring{
                        dText, fractionText(tenths, 10), fractionText(quarters, 4), x0Text, 0, 0, 0, x0};
                    CompressionInputs inputs{spring.d,  spring.D2, spring.Na, r.Nt,
                                             spring.x0, r.x1,      r.space.G};
                    const CompressionOutcome outcome = recomputeCompression(inputs);
                    if (outcome.stop || outcome.check != CompressionCheck::Passed ||
                        !withinTolerance(shown(outcome.texts, CompressionResult::P1), r.P1, tolerance)) {
                        continue;
                    }
                    const Extended Hs = solidHeight(*outcome.values, r.ends.endForm);
                    if (Hs + coilGaps(*outcome.values, r.ends) > shortest + 1e-12L ||
                        Hs > shortest - margin + 1e-12L) {
                        continue;
                    }
                    std::vector<std::pair<std::string, Extended>> loads{
                        {shown(outcome.texts, CompressionResult::P1), P1}};
                    if (second) {
                        inputs.x1 = r.xs;
                        const CompressionOutcome there = recomputeCompression(inputs);
                        if (there.stop || there.check != CompressionCheck::Passed ||
                            !withinTolerance(shown(there.texts, CompressionResult::P1), r.Ps, tolerance)) {
                            continue;
                        }
                        loads.emplace_back(shown(there.texts, CompressionResult::P1), value(r.Ps));
                    }
                    spring.ratio = value(shown(outcome.texts, CompressionResult::TRatio));
                    spring.loadError = loadErrorOf(loads);
                    spring.mass = massOf(d, Dm, quarters / 4.0L + 2 * value(r.Nt), densityOf(r.space));
                    found.push_back(spring);
                }
            }
        }
    }
    return found;
}

// Every tension spring of the sizes tried and every quarter turn from half to twice the coils
// of the rate the two loads ask for, short of where the free length passes the installed
// length, recomputed one by one.
std::vector<Enumerated> everySpringMeeting(const TensionRequirement& r)
{
    const Extended x1 = value(r.x1);
    const Extended tolerance = value(r.space.tolerance);
    std::vector<Enumerated> found;
    for (const std::string& dText : wiresFor(r.limits)) {
        const Extended d = value(dText);
        for (const long tenths : outerTenthsFor(r.space, r.limits, d)) {
            // k = (P2 − P1) / (x2 − x1) within the tolerance of both loads, here within a
            // factor of two of that; the rate is d⁴G / (8 Dm³ Na).
            const Extended Dm = tenths / 10.0L - d;
            const Extended rate = (value(r.P2) - value(r.P1)) / (value(r.x2) - x1);
            const Extended nominal = d * d * d * d * value(r.space.G) / (8 * Dm * Dm * Dm * rate);
            const long step = quarterStepFor(r.limits);
            long last = std::lround(std::min(nominal * 2, x1 / d) * 4);
            if (!r.limits.NaMax.empty()) {
                last = std::min(last, std::lround(value(r.limits.NaMax) * 4));
            }
            for (long quarters = std::max(step, std::lround(nominal / 2 * 4) / step * step); quarters <= last;
                 quarters += step) {
                Enumerated spring{dText, fractionText(tenths, 10), fractionText(quarters, 4), "", 0, 0, 0, 0};
                const TensionOutcome outcome = recomputeTension(
                    {r.hooks, spring.d, spring.D2, r.U1, r.U2, spring.Na, r.x1, r.x2, r.space.G});
                if (outcome.stop || outcome.check != TensionCheck::Passed ||
                    !withinTolerance(shown(outcome.texts, TensionResult::P1), r.P1, tolerance) ||
                    !withinTolerance(shown(outcome.texts, TensionResult::P2), r.P2, tolerance)) {
                    continue;
                }
                spring.length = value(shown(outcome.texts, TensionResult::x0));
                if (!r.limits.freeLengthMax.empty() && spring.length > value(r.limits.freeLengthMax)) {
                    continue;
                }
                spring.ratio = value(shown(outcome.texts, TensionResult::TRatio));
                spring.loadError = loadErrorOf({{shown(outcome.texts, TensionResult::P1), value(r.P1)},
                                                {shown(outcome.texts, TensionResult::P2), value(r.P2)}});
                spring.mass = massOf(d, Dm, quarters / 4.0L + 2, densityOf(r.space));
                found.push_back(spring);
            }
        }
    }
    return found;
}

// The search lists exactly the best springs of the enumeration, in the documented order, and
// counts all of them.
template <class Requirement, class Search>
void expectSameAsEnumeration(const Requirement& requirement, Search search)
{
    std::vector<Enumerated> every = everySpringMeeting(requirement);
    const auto report = search(requirement);
    ASSERT_TRUE(report.has_value()) << report.error().message;
    ASSERT_GT(every.size(), 0u) << "a requirement that finds springs";
    EXPECT_EQ(report.value().found, every.size());
    std::sort(every.begin(), every.end(), [&](const Enumerated& a, const Enumerated& b) {
        return a.key(requirement.order) < b.key(requirement.order);
    });
    const auto& listed = report.value().candidates;
    ASSERT_EQ(listed.size(), std::min(every.size(), kShownCandidates));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].d + " " + listed[i].D2 + " " + listed[i].Na + " " + listed[i].x0,
                  every[i].d + " " + every[i].D2 + " " + every[i].Na + " " + every[i].x0)
            << "rank " << i + 1;
        EXPECT_NEAR(static_cast<double>(listed[i].loadError), static_cast<double>(every[i].loadError), 1e-9);
    }
}

struct EnumeratedCase
{
    const char* name;
    std::variant<TensionRequirement, CompressionRequirement> requirement;
};

void PrintTo(const EnumeratedCase& c, std::ostream* os)
{
    *os << c.name;
}

TensionRequirement exampleLoads(const char* odMax, SpringLimits limits = {},
                                DesignOrder order = DesignOrder::StressRatio)
{
    return {space(odMax), HookKind::Round, "", "", "60", "2.6467", "70", "5.3901", std::move(limits), order};
}

CompressionRequirement freeLengthRange(SpringLimits limits = {}, DesignOrder order = DesignOrder::StressRatio,
                                       const char* odMax = "16")
{
    return {space(odMax, "8"), "1", "45", "50", "35", "12", std::move(limits), order};
}

// The list is in the order of what it shows: where two springs show the same value of the order,
// the next value decides, as the order says, never digits the list does not show.
TEST(SpringDesign, ListedTiesFallToTheNextKey)
{
    CompressionRequirement fine{
        {"SUS304", "7000", "1.5", "", "5"}, "1", "5", "", "3", "0.005", {}, DesignOrder::LoadError};
    const auto fineReport = designCompression(fine);
    ASSERT_TRUE(fineReport.has_value());
    const auto shownKey = [](const auto& c, DesignOrder order) {
        const Extended error = value(loadErrorText(c.loadError));
        const Extended mass = value(massText(c.mass));
        return order == DesignOrder::LoadError ? std::vector<Extended>{error, c.ratio, mass}
                                               : std::vector<Extended>{mass, c.ratio};
    };
    const auto& springs = fineReport.value().candidates;
    ASSERT_GT(springs.size(), 8u);
    for (std::size_t i = 1; i < springs.size(); ++i) {
        EXPECT_LE(shownKey(springs[i - 1], DesignOrder::LoadError),
                  shownKey(springs[i], DesignOrder::LoadError))
            << "rank " << i + 1;
    }
    const auto byMass = designTension(exampleLoads("20", {}, DesignOrder::Mass));
    ASSERT_TRUE(byMass.has_value());
    const auto& light = byMass.value().candidates;
    for (std::size_t i = 1; i < light.size(); ++i) {
        EXPECT_LE(shownKey(light[i - 1], DesignOrder::Mass), shownKey(light[i], DesignOrder::Mass))
            << "rank " << i + 1;
    }
}

class EnumerationTest : public testing::TestWithParam<EnumeratedCase>
{
};

// However the search narrows its work down, it finds what trying every spring finds, for both
// kinds, every order and the limits a designer can set.
TEST_P(EnumerationTest, SearchFindsExactlyWhatTryingEverySpringFinds)
{
    std::visit(
        [](const auto& requirement) {
            if constexpr (std::is_same_v<std::decay_t<decltype(requirement)>, TensionRequirement>) {
                expectSameAsEnumeration(requirement, designTension);
            } else {
                expectSameAsEnumeration(requirement, designCompression);
            }
        },
        GetParam().requirement);
}

CompressionRequirement withSecondPoint(CompressionRequirement r, const char* xs, const char* Ps,
                                       const char* margin = "")
{
    r.xs = xs;
    r.Ps = Ps;
    r.solidMargin = margin;
    return r;
}

CompressionRequirement withEnds(CompressionRequirement r, EndForm form, Coiling coiling, Loading loading)
{
    r.ends.endForm = form;
    r.ends.coiling = coiling;
    r.ends.loading = loading;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, EnumerationTest,
    testing::Values(
        EnumeratedCase{"tension, every quarter turn", exampleLoads("12")},
        EnumeratedCase{"tension, smallest load error first", exampleLoads("12", {}, DesignOrder::LoadError)},
        EnumeratedCase{"tension, lightest first, a tight tolerance",
                       [] {
                           TensionRequirement r = exampleLoads("14", {}, DesignOrder::Mass);
                           r.space.tolerance = "2";
                           return r;
                       }()},
        EnumeratedCase{"tension, wire range, half turns, shortest free length",
                       exampleLoads("16",
                                    {.dMin = "1.4", .dMax = "2", .NaStep = "0.5", .freeLengthMax = "56"},
                                    DesignOrder::Size)},
        EnumeratedCase{"compression, every quarter turn", freeLengthRange()},
        EnumeratedCase{"compression, smallest first", freeLengthRange({}, DesignOrder::Size)},
        EnumeratedCase{
            "compression, a second working point, ground ends",
            withEnds(withSecondPoint(freeLengthRange({}, DesignOrder::LoadError, "20"), "30", "17"),
                     EndForm::Ground, Coiling::Cold, Loading::Static)},
        EnumeratedCase{"compression, a margin to solid and few coils",
                       withSecondPoint(freeLengthRange({.NaMax = "12"}), "", "", "2")},
        EnumeratedCase{
            "compression, hot formed and coiled, a second point and a margin",
            withEnds(withSecondPoint(freeLengthRange({}, DesignOrder::Mass, "20"), "30", "17", "1"),
                     EndForm::HotCoiled, Coiling::Hot, Loading::Static)},
        EnumeratedCase{"compression, hot formed ends, dynamic loading",
                       withEnds(freeLengthRange(), EndForm::HotCoiled, Coiling::Cold, Loading::Dynamic)},
        EnumeratedCase{"compression, a load of two grams-force, exactly",
                       CompressionRequirement{
                           {"SUS304", "3023.529", "2.11", "", "0"}, "0", "5.202", "", "4.702", "0.002"}},
        EnumeratedCase{
            "compression, one wire, a coarse diameter step, whole turns",
            freeLengthRange({.dMin = "2.6", .D2Step = "0.5", .NaStep = "1"}, DesignOrder::Mass, "20")}));

TEST(SpringDesign, ARequirementNoSpringMeetsSaysWhy)
{
    // A heavy load on a small spring: every wire that fits is overstressed.
    const auto tension = designTension({space("8"), HookKind::Round, "", "", "40", "10", "60", "20"});
    ASSERT_TRUE(tension.has_value());
    EXPECT_TRUE(tension.value().candidates.empty());
    EXPECT_EQ(tension.value().reason, "応力比が上限を超えます");

    // A ring too narrow for any stock wire: nothing to try. (An inner diameter at least the outer
    // one is refused as a contradiction.)
    const auto compression = designCompression({space("1", "0.9"), "1", "50", "", "40", "2"});
    ASSERT_TRUE(compression.has_value());
    EXPECT_TRUE(compression.value().candidates.empty());
    EXPECT_EQ(compression.value().reason, "最大外径・最小内径の中に収まる線径とコイル外径がありません");
}

// A report and a problem are the same whatever language is in force when they are computed: they
// hold what identifies their texts, which are put in words where they are shown.
TEST(SpringDesign, ReportsHoldTheirTextsUntranslated)
{
    const TensionRequirement overloaded{space("8"), HookKind::Round, "", "", "40", "10", "60", "20"};
    const TensionRequirement notANumber{space("20"), HookKind::Round, "", "", "60", "2.6467", "70", "abc"};
    const TensionRequirement empty{space("20"), HookKind::Round, "", "", "60", "", "70", "5"};
    const auto japanese = designTension(overloaded);
    const auto refused = designTension(notANumber);
    const auto missing = designTension(empty);
    ASSERT_TRUE(japanese.has_value());
    ASSERT_FALSE(refused.has_value());
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(refused.error().message.shown(), "荷重 P2 の「abc」は数値ではありません");
    EXPECT_EQ(missing.error().message.shown(), "取付荷重 P1 を入力してください");

    const TranslatorScope english(&englishTexts());
    const auto inEnglish = designTension(overloaded);
    ASSERT_TRUE(inEnglish.has_value());
    EXPECT_EQ(inEnglish.value().reason, japanese.value().reason);
    EXPECT_EQ(designReason(inEnglish.value()), "the stress ratio exceeds its limit");
    EXPECT_EQ(designTension(notANumber).error().message, refused.error().message);
    EXPECT_EQ(refused.error().message.shown(), "the load P2: “abc” is not a number");
    EXPECT_EQ(missing.error().message.shown(), "Enter the installed load P1");
}

// The design list's mass is the one the checks give for the same spring and material: a listed
// material's density, a typed name's family's (a stainless "SUS…", a steel "SW…", a copper
// alloy "C…"), and for a name of no known family no mass in either, rather than steel's.
TEST(SpringDesign, ListsTheMassTheChecksGiveForTheSameMaterial)
{
    for (const std::string material : {"SUS304", "SWP-B", "SUS304-WPB", "C5191W-H", "XYZ"}) {
        SCOPED_TRACE(material);
        const CompressionRequirement requirement{{material, "8000", "20", "", "5"}, "1", "50", "", "40", "2"};
        const auto report = designCompression(requirement);
        ASSERT_TRUE(report.has_value()) << report.error().message;
        ASSERT_FALSE(report.value().candidates.empty());
        const auto& first = report.value().candidates.front();
        const CompressionOutcome outcome =
            recomputeCompression({first.d, first.D2, first.Na, "1", first.x0, "40", "8000"});
        ASSERT_TRUE(outcome.values);
        const std::vector<CheckResult> checks =
            compressionChecks(*outcome.values, wireDataOf(material), CheckSettings{});
        const auto mass = std::find_if(checks.begin(), checks.end(), [](const CheckResult& result) {
            return result.id == CheckId::WireMass;
        });
        ASSERT_NE(mass, checks.end());
        EXPECT_EQ(report.value().massKnown, mass->value.has_value());
        if (mass->value) {
            EXPECT_EQ(massText(first.mass), massText(*mass->value));
        }
    }
}

TEST(SpringDesign, RefusesRequirementsThatAreNoNumbersOrContradictThemselves)
{
    const struct
    {
        TensionRequirement requirement;
        RequirementField field;
    } cases[] = {
        {{space("20"), HookKind::Round, "", "", "60", "2.6467", "70", "abc"}, RequirementField::P2},
        {{space("20"), HookKind::Round, "", "", "70", "2", "60", "5"}, RequirementField::x2},
        {{space("20"), HookKind::Round, "", "", "60", "5", "70", "2"}, RequirementField::P2},
        {{space(""), HookKind::Round, "", "", "60", "2", "70", "5"}, RequirementField::OdMax},
        {{space("20"), HookKind::U, "", "10", "60", "2", "70", "5"}, RequirementField::U1},
        {{space("20", "20"), HookKind::Round, "", "", "60", "2", "70", "5"}, RequirementField::IdMin},
        {{space("20"), HookKind::Round, "", "", "60", "-2", "70", "5"}, RequirementField::P1},
    };
    for (const auto& c : cases) {
        const auto report = designTension(c.requirement);
        ASSERT_FALSE(report.has_value()) << static_cast<int>(c.field);
        EXPECT_EQ(report.error().field, c.field);
        EXPECT_FALSE(report.error().message.empty());
    }
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// The same springs, in the same order, whatever the units the loads were typed in.
template <class Result>
void expectSameSprings(const Expected<DesignReport<Result>, DesignProblem>& kgf,
                       const Expected<DesignReport<Result>, DesignProblem>& si)
{
    ASSERT_TRUE(kgf.has_value()) << kgf.error().message.shown();
    ASSERT_TRUE(si.has_value()) << si.error().message.shown();
    ASSERT_FALSE(kgf.value().candidates.empty());
    EXPECT_EQ(si.value().found, kgf.value().found);
    ASSERT_EQ(si.value().candidates.size(), kgf.value().candidates.size());
    for (std::size_t i = 0; i < kgf.value().candidates.size(); ++i) {
        const Candidate<Result>& a = kgf.value().candidates[i];
        const Candidate<Result>& b = si.value().candidates[i];
        EXPECT_EQ(std::tie(a.d, a.D2, a.Na, a.x0, a.results, a.secondLoad),
                  std::tie(b.d, b.D2, b.Na, b.x0, b.results, b.secondLoad))
            << i;
    }
}

// Loads typed in newtons (each the kgf load times 9.80665, as a decimal) find the springs the
// loads in kgf find.
TEST(SpringDesign, LoadsTypedInNewtonsFindTheSameSprings)
{
    const TensionRequirement kgf{space("25"), HookKind::Round, "", "", "60", "2.6467", "70", "5.3901"};
    TensionRequirement newtons = kgf;
    newtons.P1 = "25.955260555";
    newtons.P2 = "52.858824165";
    newtons.units = UnitSystem::Si;
    expectSameSprings(designTension(kgf), designTension(newtons));

    // The compression example, with a second working point at 30 mm.
    CompressionRequirement compression{space("20"), "1", "50", "", "40", "2.7435"};
    compression.xs = "30";
    compression.Ps = "5.486";
    CompressionRequirement inNewtons = compression;
    inNewtons.P1 = "26.904544275";
    inNewtons.Ps = "53.7992819";
    inNewtons.units = UnitSystem::Si;
    expectSameSprings(designCompression(compression), designCompression(inNewtons));

    // Typed in kgf but read as newtons, the same figures ask for ten times lighter springs.
    TensionRequirement misread = kgf;
    misread.units = UnitSystem::Si;
    const auto lighter = designTension(misread);
    ASSERT_TRUE(lighter.has_value());
    EXPECT_TRUE(lighter.value().candidates.empty() ||
                lighter.value().candidates.front().results !=
                    designTension(kgf).value().candidates.front().results);
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// A load beyond the heaviest the search takes is refused in the units it was typed in: 200000 kgf,
// 1961330 N.
TEST(SpringDesign, TheHeaviestLoadIsSaidInTheUnitsTyped)
{
    TensionRequirement kgf{space("25"), HookKind::Round, "", "", "60", "1", "70", "300000"};
    const auto inKgf = designTension(kgf);
    ASSERT_FALSE(inKgf.has_value());
    EXPECT_EQ(inKgf.error().message.shown(), "荷重 P2 は 200000 kgf 以下にしてください");
    TensionRequirement newtons = kgf;
    newtons.P2 = "2000000";
    newtons.units = UnitSystem::Si;
    const auto inNewtons = designTension(newtons);
    ASSERT_FALSE(inNewtons.has_value());
    EXPECT_EQ(inNewtons.error().message.shown(), "荷重 P2 は 1961330 N 以下にしてください");

    CompressionRequirement compression{space("20"), "1", "50", "", "40", "2000000"};
    compression.units = UnitSystem::Si;
    const auto heavy = designCompression(compression);
    ASSERT_FALSE(heavy.has_value());
    EXPECT_EQ(heavy.error().message.shown(), "荷重 P1 は 1961330 N 以下にしてください");
}

} // namespace
} // namespace helmaro
