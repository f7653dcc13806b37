// The design rules on stored values: each bound passes, the next stored value beyond it
// breaks, the ratio bounds are extended-precision constants, and the first broken rule wins.

#include "core/calc/CompressionCalc.h"
#include "core/calc/TensionCalc.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

// One unit in the last of the 40 significant bits of a stored value.
Extended unitOf(Extended stored)
{
    // ilogb gives the exponent e of the leading bit, so the last of 40 bits weighs 2^(e - 39). For
    // 3 the exponent is 1 and the unit is 2^-38. The value must not be zero, for which ilogb
    // returns a special value and not an exponent.
    return std::ldexp(1.0L, std::ilogb(stored) - 39);
}

// The largest stored value below `bound`, and the smallest above it.
Extended storedBelow(Extended bound)
{
    // Storing rounds, so the result can land on either side of the bound or on it. If it is
    // already below, it is the neighbour wanted; otherwise one step down is needed.
    const Extended s = storeReal(bound);
    if (s < bound) {
        return s;
    }
    const Extended down = s - unitOf(s);
    // Below a power of two the stored values lie twice as close. From 4 the full unit of 2^-37
    // would skip a neighbour, since numbers just under 4 have exponent 1 and a unit of 2^-38; the
    // drop in exponent reveals this, and half a step is taken.
    return std::ilogb(down) < std::ilogb(s) ? s - unitOf(s) / 2 : down;
}

Extended storedAbove(Extended bound)
{
    const Extended s = storeReal(bound);
    // Going up needs no such correction: the spacing above a power of two is that value's own
    // unit. A bound that is stored exactly, such as 15, must still move one unit, hence the strict
    // comparison.
    return s > bound ? s : s + unitOf(s);
}

// The verdict cases below rest on these helpers, so they are checked first: each neighbour must
// survive storing unchanged and lie strictly on its own side of the bound.
TEST(StoredNeighbours, AreStoredAndAdjacent)
{
    // The list mixes the kinds of bound that take different paths: 4 and 0.5 are powers of two, 3
    // and 15 are exact but not powers, and 0.64 and 0.8 have no exact binary form.
    for (Extended bound : {3.0L, 4.0L, 15.0L, 0.5L, 0.64L, 0.8L}) {
        const Extended below = storedBelow(bound);
        const Extended above = storedAbove(bound);
        EXPECT_EQ(storeReal(below), below);
        EXPECT_EQ(storeReal(above), above);
        EXPECT_LT(below, bound);
        EXPECT_GT(above, bound);
    }
}

namespace tension {

struct TensionVerdict
{
    const char* name;
    // Edits the passing spring in place before the check, so a case names just the values it moves
    // away from that spring.
    std::function<void(TensionValues&)> change;
    TensionCheck check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes and not by its name.
void PrintTo(const TensionVerdict& v, std::ostream* os)
{
    *os << v.name;
}

// Empty, but needed: its name ties the parameterised test to the list of cases.
class TensionRuleBounds : public testing::TestWithParam<TensionVerdict>
{
};

TEST_P(TensionRuleBounds, Verdict)
{
    // A spring that passes every rule: the first worked example.
    TensionValues values{};
    // Every value keeps clear of its bound: c lies between 4 and 15, Na is above 3, the lengths
    // rise 56, 60, 70, and the ratio is under 0.64. A case that changes one value can therefore
    // break no rule by accident through another.
    values.c = 9;
    values.Na = 10;
    values.x0 = 56;
    values.x1 = 60;
    values.x2 = 70;
    values.TRatio = storeReal(0.488151L);
    GetParam().change(values);
    EXPECT_EQ(checkTension(values), GetParam().check);
}

using enum TensionCheck;

INSTANTIATE_TEST_SUITE_P(
    Cases, TensionRuleBounds,
    testing::Values(
        TensionVerdict{"passing spring", [](TensionValues&) {}, Passed},
        TensionVerdict{"c = 4", [](TensionValues& v) { v.c = 4; }, Passed},
        TensionVerdict{"c just below 4", [](TensionValues& v) { v.c = storedBelow(4); }, SpringIndex},
        TensionVerdict{"c = 15", [](TensionValues& v) { v.c = 15; }, Passed},
        TensionVerdict{"c = 15.00004 shows 15 but breaks",
                       [](TensionValues& v) { v.c = storeReal(15.00004L); }, SpringIndex},
        TensionVerdict{"c just above 15", [](TensionValues& v) { v.c = storedAbove(15); }, SpringIndex},
        TensionVerdict{"Na = 3", [](TensionValues& v) { v.Na = 3; }, Passed},
        TensionVerdict{"Na just below 3", [](TensionValues& v) { v.Na = storedBelow(3); }, ActiveCoils},
        TensionVerdict{"x0 = x1 = x2",
                       [](TensionValues& v) {
                           // Both lengths come down to the unchanged x0 of 56, which shows that
                           // equal lengths pass.
                           v.x1 = 56;
                           v.x2 = 56;
                       },
                       Passed},
        TensionVerdict{"x0 just above x1", [](TensionValues& v) { v.x0 = storedAbove(60); }, FreeLength},
        TensionVerdict{"x0 just above x2",
                       [](TensionValues& v) {
                           // With x0 = x1 = 56 the comparison of those two holds, so the verdict
                           // must come from x0 against x2. x1 exceeds x2 as well, yet the free
                           // length is reported, which also fixes the order of the two rules.
                           v.x1 = 56;
                           v.x2 = storedBelow(56);
                           v.x0 = 56;
                       },
                       FreeLength},
        TensionVerdict{"x1 just above x2", [](TensionValues& v) { v.x1 = storedAbove(70); }, InstalledLength},
        TensionVerdict{"ratio just below 0.64", [](TensionValues& v) { v.TRatio = storedBelow(0.64L); },
                       Passed},
        // No stored value equals the extended 0.64; the nearest one lies above it.
        TensionVerdict{"ratio stored from 0.64", [](TensionValues& v) { v.TRatio = storeReal(0.64L); },
                       StressRatio},
        TensionVerdict{"every rule broken reports the first",
                       [](TensionValues& v) {
                           v.c = 2;
                           v.Na = 1;
                           v.x0 = 100;
                           v.x1 = 90;
                           v.TRatio = 3;
                       },
                       SpringIndex},
        TensionVerdict{"later rules broken report the earliest of them",
                       [](TensionValues& v) {
                           // x0 is still 56, below both 80 and 70, so the first length rule holds.
                           // x1 = 80 against x2 = 70 and the ratio of 3 both break, and the length
                           // comes first.
                           v.x1 = 80;
                           v.TRatio = 3;
                       },
                       InstalledLength}));

} // namespace tension

namespace compression {

// The tension and compression cases live in separate namespaces because both check enums have
// enumerators such as Passed and SpringIndex, which would clash if both were brought into one
// scope.
struct CompressionVerdict
{
    const char* name;
    std::function<void(CompressionValues&)> change;
    CompressionCheck check;
};

void PrintTo(const CompressionVerdict& v, std::ostream* os)
{
    *os << v.name;
}

class CompressionRuleBounds : public testing::TestWithParam<CompressionVerdict>
{
};

TEST_P(CompressionRuleBounds, Verdict)
{
    // A spring that passes every rule: the worked example.
    CompressionValues values{};
    // The order of lengths differs from tension: the spring is pressed from x0 = 50 to x1 = 40,
    // and x2 = 22 is the lower limit. The aspect value is about 2.78, between 0.8 and 4, and pDm
    // is about 0.28, under 0.5.
    values.c = 9;
    values.Na = 10;
    values.x0 = 50;
    values.x1 = 40;
    values.x2 = 22;
    values.TRatio = storeReal(0.248464L);
    values.a = storeReal(50.0L / 18);
    values.pDm = storeReal(5.0L / 18);
    GetParam().change(values);
    EXPECT_EQ(checkCompression(values), GetParam().check);
}

using enum CompressionCheck;

INSTANTIATE_TEST_SUITE_P(
    Cases, CompressionRuleBounds,
    testing::Values(
        CompressionVerdict{"passing spring", [](CompressionValues&) {}, Passed},
        CompressionVerdict{"c = 4", [](CompressionValues& v) { v.c = 4; }, Passed},
        CompressionVerdict{"c just below 4", [](CompressionValues& v) { v.c = storedBelow(4); }, SpringIndex},
        CompressionVerdict{"c = 15", [](CompressionValues& v) { v.c = 15; }, Passed},
        CompressionVerdict{"c just above 15", [](CompressionValues& v) { v.c = storedAbove(15); },
                           SpringIndex},
        CompressionVerdict{"Na = 3", [](CompressionValues& v) { v.Na = 3; }, Passed},
        CompressionVerdict{"Na just below 3", [](CompressionValues& v) { v.Na = storedBelow(3); },
                           ActiveCoils},
        CompressionVerdict{"x1 = x0", [](CompressionValues& v) { v.x1 = 50; }, Passed},
        CompressionVerdict{"x1 just above x0", [](CompressionValues& v) { v.x1 = storedAbove(50); },
                           FreeLength},
        CompressionVerdict{"x2 = x0",
                           [](CompressionValues& v) {
                               // x1 has to move too: left at 40 it would lie below x2 = 50 and
                               // break the solid height rule, hiding what this case tests.
                               v.x2 = 50;
                               v.x1 = 50;
                           },
                           Passed},
        CompressionVerdict{"x2 just above x0",
                           [](CompressionValues& v) {
                               // Two rules break here, x2 above x0 and x1 below x2. The expected
                               // verdict fixes that the free length is judged before the solid
                               // height.
                               v.x2 = storedAbove(50);
                               v.x1 = 50;
                           },
                           FreeLength},
        CompressionVerdict{"x1 = x2", [](CompressionValues& v) { v.x1 = 22; }, Passed},
        CompressionVerdict{"x1 just below x2", [](CompressionValues& v) { v.x1 = storedBelow(22); },
                           SolidHeight},
        CompressionVerdict{"ratio just below 0.8", [](CompressionValues& v) { v.TRatio = storedBelow(0.8L); },
                           Passed},
        CompressionVerdict{"ratio stored from 0.8", [](CompressionValues& v) { v.TRatio = storeReal(0.8L); },
                           StressRatio},
        // The stored value nearest 0.8 lies above the extended 0.8, so it passes the aspect rule.
        CompressionVerdict{"a stored from 0.8", [](CompressionValues& v) { v.a = storeReal(0.8L); }, Passed},
        CompressionVerdict{"a just below 0.8", [](CompressionValues& v) { v.a = storedBelow(0.8L); },
                           AspectRatio},
        CompressionVerdict{"a = 4", [](CompressionValues& v) { v.a = 4; }, Passed},
        CompressionVerdict{"a just above 4", [](CompressionValues& v) { v.a = storedAbove(4); }, AspectRatio},
        CompressionVerdict{"pDm = 0.5", [](CompressionValues& v) { v.pDm = 0.5L; }, Passed},
        CompressionVerdict{"pDm just above 0.5", [](CompressionValues& v) { v.pDm = storedAbove(0.5L); },
                           Pitch},
        CompressionVerdict{"stress ratio reported before aspect and pitch",
                           [](CompressionValues& v) {
                               // The values of 9 and 1 would break the aspect and pitch rules on
                               // their own, so this verdict depends on the order of checks.
                               v.TRatio = 2;
                               v.a = 9;
                               v.pDm = 1;
                           },
                           StressRatio}));

} // namespace compression

} // namespace
} // namespace helmaro
