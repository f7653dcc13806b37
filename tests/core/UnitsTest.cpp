// The unit systems: a figure of the calculation shown in SI is its kgf figure times 9.80665 by
// the display rule; what both systems share, and what is no number, passes unchanged; a value
// typed in SI reaches the calculation in kgf.

#include "core/calc/Units.h"

#include "core/calc/NumberText.h"
#include "core/checks/EngineeringChecks.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

TEST(Units, AFigureInSiIsItsKgfFigureTimesStandardGravity)
{
    const struct
    {
        UnitSystem system;
        Unit unit;
        const char* kgf;
        const char* shown;
    } cases[] = {
        {UnitSystem::Si, Unit::Force, "2.6513", "26.0004"},    // 26.000371145
        {UnitSystem::Si, Unit::Rate, "0.2743", "2.69"},        // 2.689964095
        {UnitSystem::Si, Unit::Stress, "73.52", "720.9849"},   // 720.984908
        {UnitSystem::Si, Unit::Energy, "13.7174", "134.5217"}, // 134.52174071
        {UnitSystem::Si, Unit::Force, "0.5", "4.9033"},        // 4.903325
        {UnitSystem::Si, Unit::Force, "0", "0"},
        // The largest load the calculation displays, beyond the display's own 32-bit range once
        // converted.
        {UnitSystem::Si, Unit::Force, "214748.3647", "2105962.0507"},
        // Shared units, and texts that are no figure, as they stand.
        {UnitSystem::Si, Unit::Millimetre, "12.5", "12.5"},
        {UnitSystem::Si, Unit::Coils, "10.25", "10.25"},
        {UnitSystem::Si, Unit::Percent, "48.82", "48.82"},
        {UnitSystem::Si, Unit::Force, "", ""},
        {UnitSystem::Si, Unit::Force, "-", "-"},
        {UnitSystem::Kgf, Unit::Force, "2.6513", "2.6513"},
        {UnitSystem::Kgf, Unit::Stress, "73.52", "73.52"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(figureIn(c.system, c.unit, c.kgf), std::optional<std::string>(c.shown)) << c.kgf;
    }
    EXPECT_EQ(figureIn(UnitSystem::Si, Unit::Force, "1e20"), std::nullopt) << "no figure is made up";
}

TEST(Units, DocumentsGiveTheKgfFigureAfterTheSiOne)
{
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Force, "2.6513", FigureForm::Document),
              "26.0004 N (2.6513 kgf)");
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Stress, "73.52", FigureForm::Document),
              "720.9849 N/mm² (73.52 kgf/mm2)");
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Millimetre, "20", FigureForm::Document), "20 mm");
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::None, "9", FigureForm::Document), "9");
    EXPECT_EQ(figureText(UnitSystem::Kgf, Unit::Force, "2.6513", FigureForm::Document), "2.6513 kgf");
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Force, "1e20", FigureForm::Document), "1e20 kgf")
        << "unconverted, said so";
    // A check's figure: six significant digits, the SI one from the held value.
    EXPECT_EQ(checkFigureWithUnit(UnitSystem::Si, Unit::Force, 7.55534L), "74.0926 N (7.55534 kgf)");
    EXPECT_EQ(checkFigureWithUnit(UnitSystem::Si, Unit::Hertz, 219.614L), "219.614 Hz");
    EXPECT_EQ(checkFigureWithUnit(UnitSystem::Kgf, Unit::Energy, 13.7174L), "13.7174 kgf·mm");
    // In a window the unit follows; alone, where the unit has a column of its own, nothing does.
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Force, "2.6513", FigureForm::WithUnit), "26.0004 N");
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Force, "2.6513", FigureForm::Alone), "26.0004");
    EXPECT_EQ(figureText(UnitSystem::Si, Unit::Force, "-", FigureForm::Alone), "-");
}

TEST(Units, AValueTypedInSiReachesTheCalculationInKgf)
{
    // 26 kgf typed as the newtons it is.
    const Extended typed = *parseNumberText("254.9729");
    EXPECT_NEAR(static_cast<double>(toKgf(UnitSystem::Si, Unit::Force, typed)), 26, 1e-12);
    EXPECT_NEAR(static_cast<double>(toKgf(UnitSystem::Si, Unit::Stress, typed)), 26, 1e-12);
    EXPECT_EQ(toKgf(UnitSystem::Si, Unit::Millimetre, 40), 40);
    EXPECT_EQ(toKgf(UnitSystem::Kgf, Unit::Force, 26), 26);
}

TEST(Units, EachSystemIsNamedOnce)
{
    for (const UnitSystemInfo& info : kUnitSystems) {
        EXPECT_EQ(unitSystemNamed(info.name), info.system);
        EXPECT_EQ(unitSystemName(info.system), info.name);
    }
    for (const char* refused : {"", "SI", "N", "kgf ", "newton"}) {
        EXPECT_EQ(unitSystemNamed(refused), std::nullopt) << refused;
    }
    for (const UnitInfo& info : kUnits) {
        EXPECT_EQ(convertsToSi(info.unit), info.kgf != info.si) << info.kgf;
    }
}

} // namespace
} // namespace helmaro
