// The makers' tolerances by grade: three worked springs (two compression springs, one tension
// spring) checked by hand against the makers' tables for each grade, the edges of the bands of
// spring index and active coils on both sides, the tension load's formula with and without
// initial tension, and the reference values.

#include "core/checks/Tolerances.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

using G = ToleranceGrade;
using I = ToleranceItem;

const ToleranceRow* rowOf(const std::vector<ToleranceRow>& rows, ToleranceItem item)
{
    for (const ToleranceRow& row : rows) {
        if (row.item == item) {
            return &row;
        }
    }
    return nullptr;
}

// Example A: SWP-A, d 1.0, D 7.0 (D2 8.0), Na 6, Nt 1 at each end (8 in all), ground ends, L0 30,
// F1 47.68 N at L1 20. Example B: SUS304-WPB, d 0.5, D 6.0 (D2 6.5), Na 12, F1 2.065 N, ends
// not ground.
CompressionValues exampleA()
{
    CompressionValues v{};
    v.d = 1;
    v.D2 = 8;
    v.Na = 6;
    v.Nt = 1;
    v.x0 = 30;
    v.x1 = 20;
    v.c = 7;
    v.k = 4.768L;
    v.P1 = 47.68L;
    return v;
}
CompressionValues exampleB()
{
    CompressionValues v{};
    v.d = 0.5L;
    v.D2 = 6.5L;
    v.Na = 12;
    v.Nt = 1;
    v.x0 = 25;
    v.x1 = 15;
    v.c = 12;
    v.k = 0.2065L;
    v.P1 = 2.065L;
    return v;
}
// Example C: SWP-B, d 1.0, D 9.0 (D2 10.0), Na 15, Fi 5.0 N, L0 40, F1 18.46 N at L1 55.
TensionValues exampleC()
{
    TensionValues v{};
    v.d = 1;
    v.D2 = 10;
    v.Na = 15;
    v.x1 = 55;
    v.x2 = 60;
    v.c = 9;
    v.x0 = 40;
    v.k = 0.8973L;
    v.P0 = 5;
    v.P1 = 18.46L;
    v.P2 = 22.95L;
    return v;
}

TEST(Tolerances, WorkedExamplesByGrade)
{
    CheckSettings ground;
    ground.endForm = EndForm::Ground;
    const struct
    {
        const char* example;
        std::vector<ToleranceRow> rows;
        ToleranceItem item;
        Extended plusMinus;
    } cases[] = {
        {"A 1級 F1 ±5 %", compressionTolerances(exampleA(), ground, G::First), I::LoadAtFirstLength, 2.384L},
        {"A 2級 F1 ±10 %", compressionTolerances(exampleA(), ground, G::Second), I::LoadAtFirstLength,
         4.768L},
        {"A 3級 F1 ±15 %", compressionTolerances(exampleA(), ground, G::Third), I::LoadAtFirstLength, 7.152L},
        {"A 1級 OD: 1 % below the least", compressionTolerances(exampleA(), ground, G::First),
         I::CoilDiameter, 0.15L},
        {"A 2級 OD", compressionTolerances(exampleA(), ground, G::Second), I::CoilDiameter, 0.2L},
        {"A 3級 OD", compressionTolerances(exampleA(), ground, G::Third), I::CoilDiameter, 0.4L},
        {"A 1級 inclination", compressionTolerances(exampleA(), ground, G::First), I::Squareness, 0.6L},
        {"A 2級 inclination", compressionTolerances(exampleA(), ground, G::Second), I::Squareness, 1.5L},
        {"A 3級 inclination", compressionTolerances(exampleA(), ground, G::Third), I::Squareness, 2.4L},
        {"B 1級 F1, Na above 10", compressionTolerances(exampleB(), {}, G::First), I::LoadAtFirstLength,
         0.0826L},
        {"B 2級 F1", compressionTolerances(exampleB(), {}, G::Second), I::LoadAtFirstLength, 0.1652L},
        {"B 3級 F1", compressionTolerances(exampleB(), {}, G::Third), I::LoadAtFirstLength, 0.2478L},
        {"B 1級 OD, index 8 to 15", compressionTolerances(exampleB(), {}, G::First), I::CoilDiameter, 0.2L},
        {"B 2級 OD", compressionTolerances(exampleB(), {}, G::Second), I::CoilDiameter, 0.3L},
        {"B 3級 OD", compressionTolerances(exampleB(), {}, G::Third), I::CoilDiameter, 0.5L},
        {"C 1級 F1 = 5.0 × 0.10 + 13.46 × 0.04", tensionTolerances(exampleC(), G::First),
         I::LoadAtFirstLength, 1.0384L},
        {"C 2級 F1", tensionTolerances(exampleC(), G::Second), I::LoadAtFirstLength, 1.8268L},
        {"C 3級 F1", tensionTolerances(exampleC(), G::Third), I::LoadAtFirstLength, 2.6152L},
        {"C 1級 OD", tensionTolerances(exampleC(), G::First), I::CoilDiameter, 0.2L},
        {"C 2級 OD", tensionTolerances(exampleC(), G::Second), I::CoilDiameter, 0.3L},
        {"C 3級 OD", tensionTolerances(exampleC(), G::Third), I::CoilDiameter, 0.5L},
    };
    for (const auto& c : cases) {
        const ToleranceRow* row = rowOf(c.rows, c.item);
        ASSERT_NE(row, nullptr) << c.example;
        ASSERT_TRUE(row->plusMinus) << c.example;
        EXPECT_NEAR(static_cast<double>(*row->plusMinus), static_cast<double>(c.plusMinus), 1e-9)
            << c.example;
        EXPECT_FALSE(row->reference) << c.example;
        EXPECT_TRUE(row->advice.empty()) << c.example;
        EXPECT_FALSE(row->source.empty()) << c.example;
    }
}

// With loads specified, the rate, the free length and the total coils are reference values
// without a tolerance; the inclination stands only for ground ends.
TEST(Tolerances, ReferenceValuesWhereLoadsAreSpecified)
{
    const std::vector<ToleranceRow> unground = compressionTolerances(exampleA(), {}, G::Second);
    for (const ToleranceItem item : {I::SpringRate, I::FreeLength, I::TotalCoils}) {
        const ToleranceRow* row = rowOf(unground, item);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->reference);
        EXPECT_FALSE(row->plusMinus);
    }
    EXPECT_EQ(rowOf(unground, I::TotalCoils)->nominal, 8);
    EXPECT_EQ(rowOf(unground, I::Squareness), nullptr);
    const std::vector<ToleranceRow> tension = tensionTolerances(exampleC(), G::Second);
    for (const ToleranceItem item : {I::SpringRate, I::FreeLength}) {
        EXPECT_TRUE(rowOf(tension, item)->reference);
    }
    EXPECT_EQ(rowOf(tension, I::TotalCoils), nullptr);
}

// The free length's cells, which hold where no characteristic is given: example A's
// ±0.3 / ±0.6 / ±0.9 (the percentage above the least), example B's 2級 ±0.75 and 3級 ±1.0.
TEST(Tolerances, FreeLengthCells)
{
    const struct
    {
        Extended index;
        Extended nominal;
        ToleranceGrade grade;
        Extended plusMinus;
    } cases[] = {
        {7, 30, G::First, 0.3L},  {7, 30, G::Second, 0.6L},   {7, 30, G::Third, 0.9L},
        {12, 25, G::First, 0.5L}, {12, 25, G::Second, 0.75L}, {12, 25, G::Third, 1.0L},
        {9, 40, G::First, 0.6L},  {9, 40, G::Second, 1.2L},   {9, 40, G::Third, 1.6L},
    };
    for (const auto& c : cases) {
        const std::optional<PercentAtLeast> cell = cellFor(kFreeLengthTolerances, c.index, c.grade);
        ASSERT_TRUE(cell);
        EXPECT_NEAR(static_cast<double>(std::max(c.nominal * cell->percent / 100, cell->least)),
                    static_cast<double>(c.plusMinus), 1e-12)
            << c.index << " " << c.nominal;
    }
}

// The bands' edges on both sides: D/d from 4 to 8 inclusive, above 8 to 15, above 15 to 22, none
// outside; active coils from 3 to 10 inclusive, above 10, none below 3.
TEST(Tolerances, BandEdges)
{
    const struct
    {
        Extended index;
        std::optional<Extended> least; // 1級 coil diameter
    } indices[] = {
        {3.99L, std::nullopt},  {4, 0.15L}, {8, 0.15L}, {8.01L, 0.2L}, {15, 0.2L}, {15.01L, 0.3L}, {22, 0.3L},
        {22.01L, std::nullopt},
    };
    for (const auto& c : indices) {
        const std::optional<PercentAtLeast> cell = cellFor(kCoilDiameterTolerances, c.index, G::First);
        ASSERT_EQ(cell.has_value(), c.least.has_value()) << c.index;
        if (cell) {
            EXPECT_EQ(cell->least, *c.least) << c.index;
        }
    }
    const struct
    {
        Extended Na;
        std::optional<Extended> percent; // 2級
    } coils[] = {{2.75L, std::nullopt}, {3, 10}, {10, 10}, {10.25L, 8}};
    for (const auto& c : coils) {
        EXPECT_EQ(percentFor(kLoadAndRateTolerances, c.Na, G::Second), c.percent) << c.Na;
    }
}

// The tension load's tolerance: without initial tension it is β of the load alone; a deflection
// below 4 mm and fewer than 3 coils are advised, with no figure for the latter; outside the
// index bands the coil diameter has none.
TEST(Tolerances, TensionLoadAndAdvice)
{
    TensionValues noInitial = exampleC();
    noInitial.P0 = 0;
    EXPECT_NEAR(
        static_cast<double>(*rowOf(tensionTolerances(noInitial, G::Second), I::LoadAtFirstLength)->plusMinus),
        18.46 * 0.08, 1e-12);

    TensionValues near = exampleC();
    near.x1 = 43; // 3 mm of deflection
    const ToleranceRow* shortRow = rowOf(tensionTolerances(near, G::Second), I::LoadAtFirstLength);
    EXPECT_FALSE(shortRow->advice.empty());
    EXPECT_TRUE(shortRow->plusMinus);
    EXPECT_TRUE(rowOf(tensionTolerances(near, G::Second), I::LoadAtSecondLength)->advice.empty());

    TensionValues few = exampleC();
    few.Na = 2.5L;
    const ToleranceRow* fewRow = rowOf(tensionTolerances(few, G::Second), I::LoadAtFirstLength);
    EXPECT_FALSE(fewRow->plusMinus);
    EXPECT_FALSE(fewRow->advice.empty());

    TensionValues wide = exampleC();
    wide.c = 25;
    const ToleranceRow* wideRow = rowOf(tensionTolerances(wide, G::Second), I::CoilDiameter);
    EXPECT_FALSE(wideRow->plusMinus);
    EXPECT_FALSE(wideRow->advice.empty());
}

TEST(Tolerances, GradesByNumber)
{
    EXPECT_EQ(toleranceGradeNumbered(1), G::First);
    EXPECT_EQ(toleranceGradeNumbered(3), G::Third);
    EXPECT_EQ(toleranceGradeNumbered(0), std::nullopt);
    EXPECT_EQ(toleranceGradeNumbered(4), std::nullopt);
    EXPECT_EQ(toleranceGradeInfo(kDefaultToleranceGrade).number, 2);
}

} // namespace
} // namespace helmaro
