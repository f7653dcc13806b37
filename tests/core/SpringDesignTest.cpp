// Design from requirements: the worked example is found from its own loads; every candidate of a
// table of requirement sets is, fed back through the recomputation, a spring that passes every
// rule, meets the loads within the tolerance and fits the space, built from standard wire, a
// 0.1 mm outer diameter and quarter turns, in the promised order; a requirement no spring meets
// says why; a requirement that is no number or contradicts itself is refused.

#include "core/design/SpringDesign.h"

#include "core/calc/NumberText.h"
#include "core/design/WireDiameters.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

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

// Every spring of the stock sizes in the space, recomputed one by one: what the search must
// find, however it narrows its work down.
std::vector<Candidate<CompressionResult>> everySpringMeeting(const CompressionRequirement& r)
{
    const Extended G = value(r.space.G);
    const Extended P1 = value(r.P1);
    const Extended x1 = value(r.x1);
    std::vector<Candidate<CompressionResult>> found;
    for (const std::string_view dText : kStandardWireDiameters) {
        const Extended d = value(std::string(dText));
        for (long tenths = 1; tenths <= std::lround(value(r.space.odMax) * 10); ++tenths) {
            const Extended Dm = tenths / 10.0L - d;
            if (Dm <= 0 || tenths / 10.0L - 2 * d < value(r.space.idMin) - 1e-9L) {
                continue;
            }
            for (long halves = std::lround(value(r.x0Min) * 2); halves <= std::lround(value(r.x0Max) * 2);
                 ++halves) {
                const Extended x0 = halves / 2.0L;
                const long quarters =
                    std::lround(d * d * d * d * G * (x0 - x1) / (8 * Dm * Dm * Dm * P1) * 4);
                Candidate<CompressionResult> spring;
                spring.d = dText;
                spring.D2 = fractionText(tenths, 10);
                spring.Na = fractionText(quarters, 4);
                spring.x0 = fractionText(halves, 2);
                const CompressionOutcome outcome =
                    recomputeCompression({spring.d, spring.D2, spring.Na, r.Nt, spring.x0, r.x1, r.space.G});
                if (!outcome.stop && outcome.check == CompressionCheck::Passed &&
                    withinTolerance(shown(outcome.texts, CompressionResult::P1), r.P1, 5)) {
                    found.push_back(spring);
                }
            }
        }
    }
    return found;
}

// Every tension spring of the stock sizes in the space and every quarter turn up to where the
// free length passes the installed length, recomputed one by one.
std::vector<Candidate<TensionResult>> everySpringMeeting(const TensionRequirement& r)
{
    const Extended x1 = value(r.x1);
    std::vector<Candidate<TensionResult>> found;
    for (const std::string_view dText : kStandardWireDiameters) {
        const Extended d = value(std::string(dText));
        for (long tenths = 1; tenths <= std::lround(value(r.space.odMax) * 10); ++tenths) {
            if (tenths / 10.0L - d <= 0 || tenths / 10.0L - 2 * d < value(r.space.idMin) - 1e-9L) {
                continue;
            }
            for (long quarters = 1; quarters <= std::lround(x1 / d * 4); ++quarters) {
                Candidate<TensionResult> spring;
                spring.d = dText;
                spring.D2 = fractionText(tenths, 10);
                spring.Na = fractionText(quarters, 4);
                const TensionOutcome outcome = recomputeTension(
                    {r.hooks, spring.d, spring.D2, r.U1, r.U2, spring.Na, r.x1, r.x2, r.space.G});
                if (!outcome.stop && outcome.check == TensionCheck::Passed &&
                    withinTolerance(shown(outcome.texts, TensionResult::P1), r.P1, 5) &&
                    withinTolerance(shown(outcome.texts, TensionResult::P2), r.P2, 5)) {
                    found.push_back(spring);
                }
            }
        }
    }
    return found;
}

// The worked example's loads in a small space: the search finds exactly what trying every
// quarter turn finds, not only the one nearest the rate the loads ask for.
TEST(SpringDesign, TensionSearchFindsEveryQuarterTurnThatMeetsTheLoads)
{
    const TensionRequirement requirement{space("12"), HookKind::Round, "",   "",
                                         "60",        "2.6467",        "70", "5.3901"};
    const auto every = everySpringMeeting(requirement);
    const auto report = designTension(requirement);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report.value().found, every.size());
    EXPECT_GT(every.size(), 0u) << "a requirement that finds springs";
    for (const auto& listed : report.value().candidates) {
        EXPECT_TRUE(std::any_of(
            every.begin(), every.end(),
            [&](const auto& c) { return c.d == listed.d && c.D2 == listed.D2 && c.Na == listed.Na; }))
            << listed.d << " " << listed.D2 << " " << listed.Na;
    }
}

TEST(SpringDesign, NarrowingTheSearchLosesNoSpring)
{
    const CompressionRequirement requirement{space("30", "8"), "1", "45", "55", "35", "12"};
    const auto every = everySpringMeeting(requirement);
    const auto report = designCompression(requirement);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report.value().found, every.size());
    for (const auto& listed : report.value().candidates) {
        EXPECT_TRUE(std::any_of(every.begin(), every.end(),
                                [&](const auto& c) {
                                    return c.d == listed.d && c.D2 == listed.D2 && c.Na == listed.Na &&
                                           c.x0 == listed.x0;
                                }))
            << listed.d << " " << listed.D2 << " " << listed.Na << " " << listed.x0;
    }
}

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
