#pragma once

// The spring as a maker quotes and builds it: the particulars table (要目表) with each item's value,
// tolerance or 参考値, and the loads table with each working point's length, load, deflection
// and torsional stress. Built from a checked spring (the recomputation's stored values, the
// checks and the makers' tolerances of the settings' grade), the maker's extras and the unit
// system; every figure is the one the calculation window and the checks show for the spring.

#include "core/calc/Units.h"
#include "core/report/SpringCheck.h"
#include "core/sheet/DataSheet.h"
#include "core/sheet/MakerExtras.h"

#include <string>
#include <vector>

namespace helmaro {

struct ParticularsRow
{
    std::string item;
    std::string symbol{};
    std::string value{}; // in the unit system's unit
    std::string unit{};
    // In SI, a load, rate or stress as the program's kgf figure: "2.6513 kgf".
    std::string kgf{};
    // "±0.2", "0.6 以下", "参考値", or what the standard says where it gives no figure.
    std::string tolerance{};
};

struct LoadPoint
{
    std::string point; // "取付時 x1", "密着時"
    std::string length;
    std::string load;
    std::string deflection;
    std::string stress;    // none (empty) where the spring has none: a tension spring's free length
    std::string loadKgf{}; // in SI, the kgf figures beside
    std::string stressKgf{};
};

struct ParticularsTable
{
    UnitSystem units = UnitSystem::Kgf;
    std::string grade; // "2級"
    std::vector<ParticularsRow> rows;
    std::vector<LoadPoint> loads;
    // The units of the loads table's columns.
    std::string loadUnit;
    std::string stressUnit;
    // The Wahl factor the stresses include: "κ = 1.2"; empty when the spring index gives none.
    std::string wahl;
    // The makers' advice on the standard's conditions (an index outside the tables, too few
    // coils, too small a deflection), each once.
    std::vector<std::string> advice;
};

// Empty (no rows) when the recomputation stopped: a spring without values has no particulars.
ParticularsTable particularsOf(const SpringCheck& check, const DataSheet& sheet, const MakerExtras& extras,
                               UnitSystem units);

} // namespace helmaro
