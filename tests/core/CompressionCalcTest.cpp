// The compression spring recomputation, one case per row: inputs, every display text it
// reaches in order ("..." where only some are known), the check, and where it stopped.

#include "core/calc/CompressionCalc.h"

#include "OutcomeText.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

// One row of the table below. In each row exactly one of check and stop holds a value: a
// calculation that runs to its end gets a verdict from the design rules, and one that stops gets
// none. The rows fill the fields by position, so a field added or moved here has to be added or
// moved in all of them.
struct CompressionCase
{
    // Says what the row proves. It has spaces and punctuation, which GoogleTest does not accept in
    // test names, so it only reaches the output through PrintTo. The suite is instantiated without
    // a name generator, so the tests are numbered by position, and a row put in the middle shifts
    // the numbers after it.
    const char* name;
    // Held as text, the way a field is typed, so that an empty field, "one" or "4.0." can be a
    // case too. Nothing in the types tells one input from another: two values swapped in a row
    // still compile and simply describe a different spring.
    CompressionInputs in;
    // An empty string expects no result at all, and a row of only "..." leaves its weight on the
    // check. In the worked example k is 8000 × 2⁴ / (8 × 10 × 18³) = 0.274348, shown as 0.2743,
    // while P1 is 2.7435 and not 2.743: the load comes from the unrounded rate. The solid height
    // x2 fits d × (Na + 2 Nt − 1), 22 with Nt 1 and 18 with Nt 0.
    const char* texts;
    // Passed is a value of its own, different from an empty optional, which means the rules were
    // not reached. There is room for one rule only: with Na = 2 the stress ratio is 124.23, yet
    // the row expects ActiveCoils alone.
    std::optional<CompressionCheck> check;
    // Pairs the reason with the address of the input or result it happened at. Rows are built
    // before the tests run, so quantityOf has to return a reference to an object that outlives
    // them. When several fields are bad the earliest is expected: Na empty and Nt "one" gives Na.
    std::optional<CalcStop> stop;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CompressionCase. Without it a failing row would be shown as a dump of the struct's bytes.
void PrintTo(const CompressionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Has no members because the row is all a test needs. It gives TEST_P and the instantiation below
// a common suite name, and GoogleTest builds a new object for each row, so no row depends on
// another.
class CompressionSequence : public testing::TestWithParam<CompressionCase>
{
};

TEST_P(CompressionSequence, ReachesTheseTextsAndStopsThere)
{
    const CompressionCase& c = GetParam();
    const CompressionOutcome outcome = recomputeCompression(c.in);
    // Joins the results into one line of symbol=text pairs, the form the rows are written in, so a
    // missing, extra or misplaced result shows up as well as a wrong figure.
    const std::string texts = test::textsOf(outcome.texts, kCompressionResultQuantities);
    // EXPECT_TRUE alone would only say that the match was false, so both lines are added to the
    // message.
    EXPECT_TRUE(test::matchesTexts(c.texts, texts)) << "expected: " << c.texts << "\n  actual: " << texts;
    // Compares the optionals themselves: a verdict given for a stopped calculation fails the row
    // just as a wrong verdict does.
    EXPECT_EQ(outcome.check, c.check);
    // Compared in the rows that expect no stop too, so an unexpected stop is caught even where
    // "..." would let the shortened texts through.
    EXPECT_EQ(outcome.stop, c.stop);
}

using enum CompressionCheck;
using enum StopReason;

// Inputs in the order of CompressionInputs: d, D2, Na, Nt, x0, x1, G.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdges, CompressionSequence,
    testing::Values(
        CompressionCase{
            "worked example",
            {"2", "20", "10", "1", "50", "40", "8000"},
            "Dm=18 D1=16 Ta=73.52 c=9 k=0.2743 P1=2.7435 x2=22 T=18.2668 TRatio=24.85 a=2.7778 p=5",
            Passed,
            std::nullopt},
        CompressionCase{"worked example with three coils breaks the pitch rule",
                        {"2", "20", "3", "1", "40", "38", "8000"},
                        "Dm=18 D1=16 Ta=73.52 c=9 k=0.9145 P1=1.829 x2=8 T=12.1779 TRatio=16.56 a=2.2222 "
                        "p=13.3333",
                        Pitch,
                        std::nullopt},
        CompressionCase{"an empty field computes nothing",
                        {"2", "20", "10", "1", "50", "40", ""},
                        "",
                        std::nullopt,
                        CalcStop{NotANumber, &quantityOf(CompressionInput::G)}},
        CompressionCase{"two decimal points compute nothing",
                        {"2", "20", "10", "1", "50", "4.0.", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotANumber, &quantityOf(CompressionInput::x1)}},
        CompressionCase{"the first field that is no number is the one reported",
                        {"2", "20", "", "one", "50", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotANumber, &quantityOf(CompressionInput::Na)}},
        // What no spring can have stops at its field, before any result.
        CompressionCase{"d = 0 stops at d",
                        {"0", "10", "10", "1", "50", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotPositive, &quantityOf(CompressionInput::d)}},
        CompressionCase{"a negative outer diameter stops at D2",
                        {"2", "-20", "10", "1", "50", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotPositive, &quantityOf(CompressionInput::D2)}},
        CompressionCase{"D2 = 2d leaves no hole and stops at D2",
                        {"5", "10", "5", "1", "50", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NoBore, &quantityOf(CompressionInput::D2)}},
        CompressionCase{"Na = 0 stops at Na",
                        {"2", "20", "0", "1", "50", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotPositive, &quantityOf(CompressionInput::Na)}},
        CompressionCase{"negative end coils stop at Nt; none pass",
                        {"2", "20", "10", "-1", "50", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{Negative, &quantityOf(CompressionInput::Nt)}},
        CompressionCase{"no end coils compute",
                        {"2", "20", "10", "0", "50", "40", "8000"},
                        "... x2=18 ...",
                        Passed,
                        std::nullopt},
        CompressionCase{"x0 = 0 stops at x0",
                        {"2", "20", "10", "1", "0", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotPositive, &quantityOf(CompressionInput::x0)}},
        CompressionCase{"a negative x1 stops at x1",
                        {"2", "20", "10", "1", "50", "-40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{NotPositive, &quantityOf(CompressionInput::x1)}},
        CompressionCase{"G = 0 stops at G",
                        {"2", "20", "10", "1", "50", "40", "0"},
                        "",
                        std::nullopt,
                        CalcStop{NotPositive, &quantityOf(CompressionInput::G)}},
        CompressionCase{"a spring rate too large to show stops before the checks",
                        {"1", "2.1", "0.001", "1", "50", "40", "8000"},
                        "Dm=1.1 D1=0.1 Ta=84 c=1.1",
                        std::nullopt,
                        CalcStop{DisplayOutOfRange, &quantityOf(CompressionResult::k)}},
        CompressionCase{"1E39 in any field overflows before any result",
                        {"2", "20", "10", "1", "1E39", "40", "8000"},
                        "",
                        std::nullopt,
                        CalcStop{Overflow, &quantityOf(CompressionInput::x0)}},
        CompressionCase{"a huge shear modulus on a stiff spring overflows at the spring rate",
                        {"2", "4.001", "0.00001", "1", "50", "40", "1E37"},
                        "Dm=2.001 D1=0.001 Ta=73.52 c=1.0005",
                        std::nullopt,
                        CalcStop{Overflow, &quantityOf(CompressionResult::k)}},
        // The design rules at their bounds, with the worked example's other inputs.
        CompressionCase{"c = 4 passes the spring index rule",
                        {"2", "10", "10", "1", "50", "40", "8000"},
                        "Dm=8 D1=6 Ta=73.52 c=4 ...",
                        StressRatio,
                        std::nullopt},
        CompressionCase{"c = 15 passes the spring index rule",
                        {"1", "16", "10", "1", "50", "40", "8000"},
                        "... c=15 ...",
                        Passed,
                        std::nullopt},
        CompressionCase{"c = 15.01 breaks the spring index rule",
                        {"1", "16.01", "10", "1", "50", "40", "8000"},
                        "... c=15.01 ...",
                        SpringIndex,
                        std::nullopt},
        CompressionCase{"Na = 3 passes the active coils rule",
                        {"2", "20", "3", "1", "50", "40", "8000"},
                        "...",
                        StressRatio,
                        std::nullopt},
        CompressionCase{"Na = 2 reports only the active coils rule",
                        {"2", "20", "2", "1", "50", "40", "8000"},
                        "... TRatio=124.23 ...",
                        ActiveCoils,
                        std::nullopt},
        CompressionCase{"x1 above x0 gives negative load and stress",
                        {"2", "20", "10", "1", "50", "60", "8000"},
                        "... P1=-2.7435 x2=22 T=-18.2668 TRatio=-24.85 ...",
                        FreeLength,
                        std::nullopt},
        CompressionCase{"solid height above x0 breaks the free length rule",
                        {"2", "20", "10", "1", "20", "10", "8000"},
                        "... x2=22 ...",
                        FreeLength,
                        std::nullopt},
        CompressionCase{"x1 = x0 passes the free length rule",
                        {"2", "20", "10", "1", "50", "50", "8000"},
                        "... P1=0 ...",
                        Passed,
                        std::nullopt},
        CompressionCase{"x1 below the solid height breaks the solid height rule",
                        {"2", "20", "10", "1", "50", "20", "8000"},
                        "...",
                        SolidHeight,
                        std::nullopt},
        CompressionCase{"x1 = x2 passes the solid height rule",
                        {"2", "20", "10", "1", "50", "22", "8000"},
                        "... x2=22 ...",
                        Passed,
                        std::nullopt},
        CompressionCase{"a = 4 passes the aspect ratio rule",
                        {"2", "20", "10", "1", "72", "62", "8000"},
                        "... a=4 p=7.2",
                        Passed,
                        std::nullopt},
        CompressionCase{"a above 4 breaks the aspect ratio rule",
                        {"2", "20", "10", "1", "73", "63", "8000"},
                        "...",
                        AspectRatio,
                        std::nullopt},
        CompressionCase{"x0 = 1, Na = 32 shows p as 0.0312 (tie to even)",
                        {"2", "20", "32", "1", "1", "40", "8000"},
                        "... p=0.0312",
                        FreeLength,
                        std::nullopt}));

} // namespace
} // namespace helmaro
