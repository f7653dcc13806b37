#pragma once

// The engineering checks' settings of each kind as its checks window shows them, remembered
// between runs with QSettings: each kind in a group of its own ("tensionChecks",
// "compressionChecks"), so that one window never writes the other's; the end condition by its
// number and each choice by its name on the command line ("ground"), so that a list put in
// another order keeps what a user chose; the fields' texts as typed. Young's modulus and the
// density typed for a material the program does not list are kept by the material's name
// ("wireData"). The calculation report printed from a data sheet assumes exactly these.

#include "core/calc/Materials.h"
#include "core/checks/EngineeringChecks.h"
#include "core/sheet/SpringKind.h"

#include <QString>
#include <string>

namespace helmaro {

struct StoredCheckSettings
{
    int endCondition = CheckSettings().endCondition;
    QString endForm; // a name of kEndForms; the default when empty or unknown
    QString coiling;
    QString loading;
    QString frequency;
    QString hookRadius;
    QString loopRadius;
    QString secondLength;                                          // a compression spring's xs
    int grade = toleranceGradeInfo(kDefaultToleranceGrade).number; // the tolerances' 1, 2 or 3
    // The material's, as typed; always empty for a listed material, whose own figures hold.
    QString modulus;
    QString density;
};

StoredCheckSettings loadCheckSettings(SpringKind kind, const std::string& material);
// Writes the kind's own settings.
void saveCheckSettings(SpringKind kind, const StoredCheckSettings& stored);

// Writes one of the figures typed for a material the program does not list (nothing for a
// listed one), leaving the other as it is: both kinds' windows may show the same material.
enum class WireFigure
{
    Modulus,
    Density,
};
void saveWireFigure(const std::string& material, WireFigure figure, const QString& text);

// What the checks assume: the kind's own settings (the others at their defaults), a name or
// number outside its list the default, a text that is no number within
// its range (kFrequencyRange, …) no value: the window marks it.
CheckSettings checkSettingsOf(SpringKind kind, const StoredCheckSettings& stored);

// The settings the kind's checks window shows for a spring of this material.
CheckSettings rememberedCheckSettings(SpringKind kind, const std::string& material);

} // namespace helmaro
