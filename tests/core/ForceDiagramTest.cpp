// The force–deflection diagram the checks window and the report draw: every mark on the
// spring's line, the lengths the checks found, red where their check fails, and the buckling
// length only where the spring reaches it before it is solid.

#include "core/checks/ForceDiagram.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

const ForceDiagram::Mark* markOf(const ForceDiagram& diagram, std::string_view label)
{
    for (const ForceDiagram::Mark& mark : diagram.marks) {
        if (mark.label == label) {
            return &mark;
        }
    }
    return nullptr;
}

// The load on the diagram's line at a length, by the line's segments.
double lineLoadAt(const ForceDiagram& diagram, double length)
{
    for (std::size_t i = 0; i + 1 < diagram.line.size(); ++i) {
        const ForceDiagram::Point a = diagram.line[i];
        const ForceDiagram::Point b = diagram.line[i + 1];
        if (length <= std::max(a.length, b.length) && length >= std::min(a.length, b.length) &&
            a.length != b.length) {
            return a.load + (b.load - a.load) * (length - a.length) / (b.length - a.length);
        }
    }
    ADD_FAILURE() << "no segment at " << length;
    return 0;
}

TEST(ForceDiagram, TensionRisesFromTheInitialTensionThroughBothWorkingPoints)
{
    // d 2, D2 20, Na 10, x1 60, x2 70, round hooks, G 8000: an initial tension P0 above zero.
    const TensionOutcome outcome =
        recomputeTension({HookKind::Round, "2", "20", "", "", "10", "60", "70", "8000"});
    ASSERT_TRUE(outcome.values);
    const TensionValues& v = *outcome.values;
    ASSERT_GT(v.P0, 0);
    const ForceDiagram diagram = tensionForceDiagram(v);
    ASSERT_EQ(diagram.line.size(), 3u);
    EXPECT_EQ(diagram.line.front().load, 0) << "unloaded at the free length";
    EXPECT_EQ(diagram.line[1].length, diagram.line.front().length) << "the initial tension at x0";
    for (const auto& [label, length, load] :
         {std::tuple{"x1, P1", v.x1, v.P1}, std::tuple{"x2, P2", v.x2, v.P2}}) {
        const ForceDiagram::Mark* mark = markOf(diagram, label);
        ASSERT_NE(mark, nullptr) << label;
        EXPECT_DOUBLE_EQ(mark->at.length, static_cast<double>(length));
        EXPECT_DOUBLE_EQ(mark->at.load, static_cast<double>(load));
        EXPECT_NEAR(lineLoadAt(diagram, mark->at.length), mark->at.load, 1e-9 * mark->at.load) << label;
        EXPECT_FALSE(mark->warning);
    }
}

// d 2, D2 20 (Dm 18), Na 10, Nt 1, x1 40, G 8000, steel; the free length varies.
struct CompressionCase
{
    const char* name;
    const char* x0;
    const char* Na;
    bool buckles;    // the buckling length is marked, before solid
    bool solidFails; // the solid height mark is red
};

class CompressionDiagram : public testing::TestWithParam<CompressionCase>
{
};

TEST_P(CompressionDiagram, MarksLieOnTheLineAndFollowTheirChecks)
{
    const CompressionCase& c = GetParam();
    const CompressionOutcome outcome = recomputeCompression({"2", "20", c.Na, "1", c.x0, "40", "8000"});
    ASSERT_TRUE(outcome.values);
    const CompressionValues& v = *outcome.values;
    const std::vector<CheckResult> checks = compressionChecks(v, WireData{21000, 7.85L}, CheckSettings{});
    const ForceDiagram diagram = compressionForceDiagram(v, checks);

    ASSERT_EQ(diagram.line.size(), 2u);
    EXPECT_DOUBLE_EQ(diagram.line.front().length, static_cast<double>(v.x0));
    EXPECT_EQ(diagram.line.front().load, 0);
    for (const ForceDiagram::Mark& mark : diagram.marks) {
        EXPECT_NEAR(mark.at.load, static_cast<double>(v.k) * (static_cast<double>(v.x0) - mark.at.length),
                    1e-9 * std::max(1.0, mark.at.load))
            << mark.label << " on the line P = k (x0 - x)";
    }
    const auto valueOf = [&](CheckId id) {
        for (const CheckResult& result : checks) {
            if (result.id == id) {
                return result;
            }
        }
        return CheckResult{id, std::nullopt, CheckVerdict::Advice, {}};
    };
    const ForceDiagram::Mark* solid = markOf(diagram, "Hs");
    ASSERT_NE(solid, nullptr);
    EXPECT_DOUBLE_EQ(solid->at.length, static_cast<double>(*valueOf(CheckId::SolidHeight).value));
    EXPECT_DOUBLE_EQ(diagram.line.back().length, solid->at.length) << "the line ends where it is solid";
    EXPECT_EQ(solid->style, ForceDiagram::Mark::Style::Length);
    EXPECT_EQ(solid->warning, c.solidFails);
    EXPECT_EQ(solid->warning, valueOf(CheckId::SolidHeight).verdict == CheckVerdict::Fails);

    const ForceDiagram::Mark* buckling = markOf(diagram, "PK");
    EXPECT_EQ(buckling != nullptr, c.buckles);
    if (buckling) {
        EXPECT_GT(buckling->at.length, solid->at.length);
        EXPECT_EQ(buckling->warning, valueOf(CheckId::BucklingDeflection).verdict == CheckVerdict::Fails);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompressionDiagram,
    testing::Values(CompressionCase{"ShortAndStoutDoesNotBuckleBeforeSolid", "50", "10", false, false},
                    CompressionCase{"LongAndSlenderBucklesOnTheWay", "200", "10", true, false},
                    CompressionCase{"ManyCoilsMakeTheSolidHeightFail", "50", "25", false, true}),
    [](const testing::TestParamInfo<CompressionCase>& param) { return std::string(param.param.name); });

// Without the checks (a material they cannot judge) the line still ends at a length, the
// calculation's solid height.
TEST(ForceDiagram, WithoutTheChecksTheLineEndsAtTheCalculatedSolidHeight)
{
    const CompressionOutcome outcome = recomputeCompression({"2", "20", "10", "1", "50", "40", "8000"});
    ASSERT_TRUE(outcome.values);
    const ForceDiagram diagram = compressionForceDiagram(*outcome.values, {});
    EXPECT_DOUBLE_EQ(diagram.line.back().length, static_cast<double>(outcome.values->x2));
    EXPECT_EQ(markOf(diagram, "PK"), nullptr);
    EXPECT_EQ(markOf(diagram, "Hs+Sa"), nullptr);
}

} // namespace
} // namespace helmaro
