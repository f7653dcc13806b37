// The tension spring recomputation, one case per row: inputs, every display text it reaches
// in order ("..." where only some are known), whether the hook picture step was reached, the
// check, and where it stopped.

#include "core/calc/TensionCalc.h"

#include "OutcomeText.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

// With round hooks both hook lengths are results, equal to the inner diameter of the coil, D2 -
// 2d: 20 - 2 * 2 = 16 in the first worked example.
constexpr auto Round = HookKind::Round;
// With U hooks the lengths come from the inputs, so the expected texts start at Dm. They enter x0
// as U1 + U2 + (Na + 2) * d: 10 + 10 + 12 * 2 = 44 in the second worked example, against 16 + 16 +
// 24 = 56 with round hooks.
constexpr auto UHook = HookKind::U;

// One run and all that is expected of it. In each row exactly one of check and stop is set: a run
// either gets as far as the design rules or stops before them. The rows fill the fields by
// position, so a change in the order of the members, here or in TensionInputs, has to be made in
// the rows too.
struct TensionCase
{
    const char* name;
    // The numbers are given as typed text, so that a row can hold an empty field, "2.0.0" or a
    // value too large to store.
    TensionInputs in;
    // Results are shown one at a time, so a run that stops keeps the texts it had reached. The
    // texts have at most four decimals and round ties to even, unlike the stored values: d = 32
    // and D2 = 65 give c = 33 / 32 = 1.03125, shown as 1.0312, and D2 = 67 gives 35 / 32 =
    // 1.09375, shown as 1.0938.
    const char* texts;
    // Empty when the run stopped before the picture step. That step comes after d, D2 and the hook
    // lengths have been accepted but before Na, x2 and G are, so a bad d leaves this empty while a
    // bad Na does not.
    std::optional<HookKind> pictures;
    // The first rule broken, or Passed. The bounds themselves pass: c = 4 and c = 15, Na = 3, and
    // x1 = x2 = x0. With x0 = 56, x1 = 60 and x2 = 50 both length rules are broken and FreeLength
    // is reported. The stress ratio gives way to the other rules, and is T as a percentage of Ta:
    // 35.8889 / 73.52 gives 48.82, which passes, while 66.94 does not.
    std::optional<TensionCheck> check;
    // The reason and the address of the quantity at fault, which may be an input or a result. G =
    // 1E39 cannot be stored and stops at G. G = 1E37 can, but with d = 2, Na = 0.00001 and Dm =
    // 2.001 the rate G * d^4 / (8 * Na * Dm^3) is about 2.5e41, so that run overflows at k. A rate
    // that can be stored but not shown stops at k as well, with DisplayOutOfRange.
    std::optional<CalcStop> stop;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TensionCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const TensionCase& c, std::ostream* os)
{
    *os << c.name;
}

class TensionSequence : public testing::TestWithParam<TensionCase>
{
};

// Each row is computed once and all four parts of that outcome are compared. The checks are
// EXPECT, not ASSERT, so one failing part does not hide the others.
TEST_P(TensionSequence, ReachesTheseTextsAndStopsThere)
{
    const TensionCase& c = GetParam();
    const TensionOutcome outcome = recomputeTension(c.in);
    // Joins the reached results into one line of name=text entries, in the form the rows use.
    const std::string texts = test::textsOf(outcome.texts, kTensionResultQuantities);
    // The match yields only true or false, so both lines are added to the message by hand.
    EXPECT_TRUE(test::matchesTexts(c.texts, texts)) << "expected: " << c.texts << "\n  actual: " << texts;
    // An empty optional equals only another empty one, so a row with nullopt also fails if the
    // pictures were updated when they should not have been.
    EXPECT_EQ(outcome.hookPictures, c.pictures);
    EXPECT_EQ(outcome.check, c.check);
    EXPECT_EQ(outcome.stop, c.stop);
}

using enum TensionCheck;
using enum StopReason;

// Inputs in the order of TensionInputs: hook, d, D2, U1, U2, Na, x1, x2, G.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdges, TensionSequence,
    testing::Values(
        TensionCase{"first worked example, round hooks",
                    {Round, "2", "20", "0", "0", "10", "60", "70", "8000"},
                    "U1=16 U2=16 Dm=18 Ta=73.52 c=9 x0=56 k=0.2743 P0=1.5493 P1=2.6467 P2=5.3901 T=35.8889 "
                    "TRatio=48.82",
                    Round,
                    Passed,
                    std::nullopt},
        TensionCase{"second worked example, U hooks of 10",
                    {UHook, "2", "20", "10", "10", "10", "60", "70", "8000"},
                    "Dm=18 Ta=73.52 c=9 x0=44 k=0.2743 P0=1.5493 P1=5.9388 P2=8.6823 T=57.809 TRatio=78.63",
                    UHook,
                    StressRatio,
                    std::nullopt},
        TensionCase{
            "third worked example",
            {Round, "1", "8", "", "", "20", "40", "50", "7000"},
            "U1=6 U2=6 Dm=7 Ta=84 c=7 x0=34 k=0.1276 P0=0.5602 P1=1.3255 P2=2.601 T=56.2335 TRatio=66.94",
            Round,
            StressRatio,
            std::nullopt},
        TensionCase{"empty d changes nothing",
                    {Round, "", "20", "0", "0", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NotANumber, &quantityOf(TensionInput::d)}},
        TensionCase{"two decimal points in D2 change nothing",
                    {Round, "2", "2.0.0", "0", "0", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NotANumber, &quantityOf(TensionInput::D2)}},
        TensionCase{"U hooks with a hook length that is no number change nothing",
                    {UHook, "2", "20", "10", "x", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NotANumber, &quantityOf(TensionInput::U2)}},
        TensionCase{"round hooks with empty Na update only the hook lengths and pictures",
                    {Round, "2", "20", "0", "0", "", "60", "70", "8000"},
                    "U1=16 U2=16",
                    Round,
                    std::nullopt,
                    CalcStop{NotANumber, &quantityOf(TensionInput::Na)}},
        TensionCase{"U hooks with an empty G update only the pictures",
                    {UHook, "2", "20", "10", "10", "10", "60", "70", ""},
                    "",
                    UHook,
                    std::nullopt,
                    CalcStop{NotANumber, &quantityOf(TensionInput::G)}},
        // What no spring can have stops at its field.
        TensionCase{"a negative wire diameter stops at d",
                    {Round, "-1", "-5.15", "0", "0", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NotPositive, &quantityOf(TensionInput::d)}},
        TensionCase{"D2 = 0 stops at D2",
                    {Round, "2", "0", "0", "0", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NotPositive, &quantityOf(TensionInput::D2)}},
        TensionCase{"D2 = 2d leaves no hole and stops at D2",
                    {Round, "5", "10", "0", "0", "10", "100", "120", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NoBore, &quantityOf(TensionInput::D2)}},
        TensionCase{"U hooks of no length stop at U1",
                    {UHook, "2", "20", "0", "10", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{NotPositive, &quantityOf(TensionInput::U1)}},
        TensionCase{"Na = 0 stops at Na after the hook lengths",
                    {Round, "2", "20", "0", "0", "0", "60", "70", "8000"},
                    "U1=16 U2=16",
                    Round,
                    std::nullopt,
                    CalcStop{NotPositive, &quantityOf(TensionInput::Na)}},
        TensionCase{"a negative x2 stops at x2",
                    {Round, "2", "20", "0", "0", "10", "60", "-70", "8000"},
                    "U1=16 U2=16",
                    Round,
                    std::nullopt,
                    CalcStop{NotPositive, &quantityOf(TensionInput::x2)}},
        TensionCase{"G = 0 stops at G",
                    {UHook, "2", "20", "10", "10", "10", "60", "70", "0"},
                    "",
                    UHook,
                    std::nullopt,
                    CalcStop{NotPositive, &quantityOf(TensionInput::G)}},
        TensionCase{"a spring rate too large to show stops before the checks",
                    {Round, "1", "2.1", "0", "0", "0.001", "60", "70", "8000"},
                    "U1=0.1 U2=0.1 Dm=1.1 Ta=84 c=1.1 x0=2.201",
                    Round,
                    std::nullopt,
                    CalcStop{DisplayOutOfRange, &quantityOf(TensionResult::k)}},
        TensionCase{"d = 32, D2 = 65 shows c as 1.0312 (tie to even)",
                    {Round, "32", "65", "0", "0", "10", "390", "400", "8000"},
                    "... c=1.0312 ...",
                    Round,
                    SpringIndex,
                    std::nullopt},
        TensionCase{"d = 32, D2 = 67 shows c as 1.0938 (tie to even)",
                    {Round, "32", "67", "0", "0", "10", "390", "400", "8000"},
                    "... c=1.0938 ...",
                    Round,
                    SpringIndex,
                    std::nullopt},
        TensionCase{"G = 1E39 overflows after the hook lengths",
                    {Round, "2", "20", "0", "0", "10", "60", "70", "1E39"},
                    "U1=16 U2=16",
                    Round,
                    std::nullopt,
                    CalcStop{Overflow, &quantityOf(TensionInput::G)}},
        TensionCase{"d = 1E39 overflows before anything",
                    {Round, "1E39", "20", "0", "0", "10", "60", "70", "8000"},
                    "",
                    std::nullopt,
                    std::nullopt,
                    CalcStop{Overflow, &quantityOf(TensionInput::d)}},
        TensionCase{"a spring rate beyond the stored range overflows",
                    {Round, "2", "4.001", "0", "0", "0.00001", "60", "70", "1E37"},
                    "U1=0.001 U2=0.001 Dm=2.001 Ta=73.52 c=1.0005 x0=4.002",
                    Round,
                    std::nullopt,
                    CalcStop{Overflow, &quantityOf(TensionResult::k)}},
        // The design rules at their bounds, with the first worked example's other inputs.
        TensionCase{"c = 4 passes the spring index rule",
                    {Round, "2", "10", "0", "0", "10", "60", "70", "8000"},
                    "U1=6 U2=6 Dm=8 Ta=73.52 c=4 ...",
                    Round,
                    StressRatio,
                    std::nullopt},
        TensionCase{"c = 15 passes the spring index rule",
                    {Round, "1", "16", "0", "0", "10", "60", "70", "8000"},
                    "... c=15 ...",
                    Round,
                    Passed,
                    std::nullopt},
        TensionCase{"c = 15.01 breaks the spring index rule",
                    {Round, "1", "16.01", "0", "0", "10", "60", "70", "8000"},
                    "... c=15.01 ...",
                    Round,
                    SpringIndex,
                    std::nullopt},
        TensionCase{"Na = 3 passes the active coils rule",
                    {Round, "2", "20", "0", "0", "3", "60", "70", "8000"},
                    "...",
                    Round,
                    StressRatio,
                    std::nullopt},
        TensionCase{"Na = 2.9 breaks the active coils rule, the ratio is not reported",
                    {Round, "2", "20", "0", "0", "2.9", "60", "70", "8000"},
                    "...",
                    Round,
                    ActiveCoils,
                    std::nullopt},
        TensionCase{"x1 = x2 = x0 passes both length rules",
                    {Round, "2", "20", "0", "0", "10", "56", "56", "8000"},
                    "... x0=56 k=0.2743 P0=1.5493 P1=1.5493 P2=1.5493 ...",
                    Round,
                    Passed,
                    std::nullopt},
        TensionCase{"x2 below x0 breaks the free length rule first",
                    {Round, "2", "20", "0", "0", "10", "60", "50", "8000"},
                    "...",
                    Round,
                    FreeLength,
                    std::nullopt},
        TensionCase{"x1 below x0 gives a load below the initial tension",
                    {Round, "2", "20", "0", "0", "10", "55", "70", "8000"},
                    "... P0=1.5493 P1=1.2749 ...",
                    Round,
                    FreeLength,
                    std::nullopt},
        TensionCase{"x2 below x1 breaks the installed length rule",
                    {Round, "2", "20", "0", "0", "10", "60", "58", "8000"},
                    "... TRatio=19",
                    Round,
                    InstalledLength,
                    std::nullopt}));

// With round hooks the hook length fields are results: their texts are never read.
TEST(TensionCalc, RoundHooksIgnoreTheHookLengthTexts)
{
    // Neither text could pass if it were read: "abc" is no number and 1E99 is beyond the stored
    // range. With U hooks, such a text for U2 stops the run at that field.
    const TensionOutcome withTexts =
        recomputeTension({Round, "2", "20", "abc", "1E99", "10", "60", "70", "8000"});
    // Valid numbers that differ from the computed 16. If they were used, x0 would be 3 + 4 + 24 =
    // 31 instead of 56, and the loads would change with it.
    const TensionOutcome withNumbers =
        recomputeTension({Round, "2", "20", "3", "4", "10", "60", "70", "8000"});
    EXPECT_EQ(withTexts.texts, withNumbers.texts);
    // Equal texts alone would not be enough, since two runs that stopped at the same early point
    // would have equal texts too.
    EXPECT_FALSE(withTexts.stop.has_value());
}

// The loads come from the stored spring rate, not from its four-decimal text.
TEST(TensionCalc, LaterResultsReadStoredValuesNotTexts)
{
    // x1 is 4 above x0 = 56, so P1 = P0 + 4 * k. The stored k is 128000 / 466560, about 0.274348,
    // which adds 1.0974 and gives 2.6467. The factor 4 is enough to bring the digits lost in the
    // text of k into the fourth decimal.
    const TensionOutcome outcome = recomputeTension({Round, "2", "20", "", "", "10", "60", "70", "8000"});
    const std::string texts = test::textsOf(outcome.texts, kTensionResultQuantities);
    // 1.5493 + 4 * 0.2743 would give 2.6465.
    EXPECT_TRUE(test::matchesTexts("... k=0.2743 P0=1.5493 P1=2.6467 ...", texts)) << texts;
}

} // namespace
} // namespace helmaro
