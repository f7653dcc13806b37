/*
 * Turns figures held as kgf text into the text of the chosen unit system, and typed values back
 * into kgf. figureText takes its number from figureIn and its unit name from unitText, while toKgf
 * is the way back on plain numbers. Both directions use the factor in kUnits.
 */
#include "core/calc/Units.h"

#include "core/calc/DisplayText.h"
#include "core/calc/NumberText.h"
#include "core/text/TableOrder.h"
#include "core/text/Translation.h"

namespace helmaro {

// unitInfo indexes by enum value, so a misplaced row would convert by another unit's factor.
static_assert(inEnumOrder(kUnits, &UnitInfo::unit));

std::string unitText(Unit unit, UnitSystem system)
{
    const UnitInfo& info = unitInfo(unit);
    const std::string_view name = system == UnitSystem::Si ? info.si : info.kgf;
    return name.empty() ? std::string() : std::string(translate("Quantity", name));
}

std::optional<UnitSystem> unitSystemNamed(std::string_view name)
{
    for (const UnitSystemInfo& info : kUnitSystems) {
        if (info.name == name) {
            return info.system;
        }
    }
    return std::nullopt;
}

std::string_view unitSystemName(UnitSystem system)
{
    return kUnitSystems[static_cast<std::size_t>(system)].name;
}

std::optional<std::string> figureIn(UnitSystem system, Unit unit, std::string_view kgfText)
{
    if (system == UnitSystem::Kgf || !convertsToSi(unit)) {
        return std::string(kgfText);
    }
    const std::optional<Extended> kgf = parseNumberText(kgfText);
    if (!kgf) {
        return std::string(kgfText);
    }
    return wideDisplayText(*kgf * unitInfo(unit).siPerKgf);
}

std::string figureText(UnitSystem system, Unit unit, std::string_view kgfText, FigureForm form)
{
    const auto withUnit = [&](std::string figure, UnitSystem in) {
        const std::string name = unitText(unit, in);
        return form == FigureForm::Alone || name.empty() ? figure : figure + " " + name;
    };
    // A text that is no number becomes nullopt here, though figureIn would hand it back, so "-"
    // takes the kgf branch and is not labelled N.
    const std::optional<std::string> converted =
        parseNumberText(kgfText) ? figureIn(system, unit, kgfText) : std::nullopt;
    // Shared units stop here too, or Document would give "12.5 mm (12.5 mm)".
    if (!converted || system == UnitSystem::Kgf || !convertsToSi(unit)) {
        return withUnit(std::string(kgfText), UnitSystem::Kgf);
    }
    std::string text = withUnit(*converted, UnitSystem::Si);
    if (form == FigureForm::Document) {
        text += " (" + withUnit(std::string(kgfText), UnitSystem::Kgf) + ")";
    }
    return text;
}

Extended toKgf(UnitSystem system, Unit unit, Extended typed)
{
    if (system == UnitSystem::Kgf || !convertsToSi(unit)) {
        return typed;
    }
    // No display rounding here: 19.6133 N gives 2 kgf.
    return typed / unitInfo(unit).siPerKgf;
}

} // namespace helmaro
