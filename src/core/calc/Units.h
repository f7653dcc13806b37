#pragma once

// The units figures are shown in, and the two systems they are shown by. The calculation, the
// spring files and the JSON records work in the program's own units (kgf, kgf/mm, kgf/mm2);
// in SI a force, a rate, a stress or an energy is shown in newtons, converted by standard
// gravity, exactly 9.80665 N per kgf. Lengths, coils, ratios and the rest are the same in both.
//
// A figure of the calculation (its inputs and four-decimal results) is converted from the text
// shown in kgf: its value times 9.80665, shown by the calculation's display rule (at most four
// decimals, ties to even). A reader can thus check every SI figure against the kgf figure beside
// it. A typed SI value is divided by 9.80665 before the calculation reads it.

#include "core/calc/StoredReal.h"
#include "core/text/Translation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

enum class UnitSystem : unsigned char
{
    Kgf, // the program's own: kgf, kgf/mm, kgf/mm2
    Si,  // N, N/mm, N/mm² (= MPa)
};

enum class Unit : unsigned char
{
    None, // a pure number
    Millimetre,
    Coils,
    Percent,
    Degree,
    Hertz,
    Gram,
    Force,
    Rate,
    Stress,
    Energy,
};

// Standard gravity: newtons per kilogram-force, exact by definition (the nearest extended real).
inline constexpr Extended kNewtonsPerKgf = 9.80665L;

struct UnitInfo
{
    Unit unit;
    std::string_view kgf; // its name among the program's units (translated in the context "Quantity")
    std::string_view si;  // its name in SI
    Extended siPerKgf;    // 1 for the units both systems share
};

// In Unit's order.
inline constexpr std::array<UnitInfo, 11> kUnits{{
    {Unit::None, "", "", 1},
    {Unit::Millimetre, "mm", "mm", 1},
    {Unit::Coils, QT_TRANSLATE_NOOP("Quantity", "巻"), QT_TRANSLATE_NOOP("Quantity", "巻"), 1},
    {Unit::Percent, "%", "%", 1},
    {Unit::Degree, "°", "°", 1},
    {Unit::Hertz, "Hz", "Hz", 1},
    {Unit::Gram, "g", "g", 1},
    {Unit::Force, "kgf", "N", kNewtonsPerKgf},
    {Unit::Rate, "kgf/mm", "N/mm", kNewtonsPerKgf},
    {Unit::Stress, "kgf/mm2", "N/mm²", kNewtonsPerKgf},
    {Unit::Energy, "kgf·mm", "N·mm", kNewtonsPerKgf},
}};

constexpr const UnitInfo& unitInfo(Unit unit)
{
    return kUnits[static_cast<std::size_t>(unit)];
}

// Whether the unit's figures differ between the systems.
constexpr bool convertsToSi(Unit unit)
{
    return unitInfo(unit).siPerKgf != 1;
}

// The unit's name in the system, in the language in force; "" for a pure number.
std::string unitText(Unit unit, UnitSystem system = UnitSystem::Kgf);

// The systems as the command line and the settings name them.
struct UnitSystemInfo
{
    UnitSystem system;
    std::string_view name;    // "kgf", "si"
    std::string_view caption; // the menu's words (context "UnitSystem")
};
inline constexpr std::array<UnitSystemInfo, 2> kUnitSystems{{
    {UnitSystem::Kgf, "kgf", QT_TRANSLATE_NOOP("UnitSystem", "kgf（従来単位）")},
    {UnitSystem::Si, "si", QT_TRANSLATE_NOOP("UnitSystem", "SI（N、N/mm、N/mm²）")},
}};
std::optional<UnitSystem> unitSystemNamed(std::string_view name);
std::string_view unitSystemName(UnitSystem system);

// A calculation figure shown in kgf ("2.6513") as the system shows it: unchanged in kgf, for a
// unit both systems share, and for a text that is no number (an empty field, "-"); in SI its
// value times 9.80665 by the display rule ("26.0003"). nullopt only for a figure beyond 10^13
// kgf, which no calculation displays.
std::optional<std::string> figureIn(UnitSystem system, Unit unit, std::string_view kgfText);

// How a figure stands: alone (where its unit has a column of its own), followed by its unit (a
// window), or as a document gives it: in SI followed by the kgf figure in parentheses.
enum class FigureForm
{
    Alone,    // "26.0004"
    WithUnit, // "26.0004 N"
    Document, // "26.0004 N (2.6513 kgf)"; "2.6513 kgf" in kgf; "12.5 mm"
};

// A calculation figure shown in kgf, as the system shows it in the form. A text that is no
// number, and a figure no display reaches (beyond 10^13 kgf), stays as it is, in kgf.
std::string figureText(UnitSystem system, Unit unit, std::string_view kgfText, FigureForm form);

// A value typed in the system, in kgf: an SI figure divided by 9.80665.
Extended toKgf(UnitSystem system, Unit unit, Extended typed);

} // namespace helmaro
