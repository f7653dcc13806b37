#pragma once

// The engineering checks' settings as the checks windows remember them between runs (QSettings
// group "checks"): the choices by their place in their lists, the fields' texts as typed. The
// calculation report printed from a data sheet assumes the same settings.

#include "core/checks/EngineeringChecks.h"

#include <QString>

namespace helmaro {

struct StoredCheckSettings
{
    int ends = 1; // ν = 1
    int endForm = 0;
    int coiling = 0;
    int loading = 0;
    QString frequency;
    QString hookRadius;
    QString loopRadius;
};

StoredCheckSettings loadCheckSettings();
void saveCheckSettings(const StoredCheckSettings& stored);

// What the checks assume: a place outside its list is the list's default, a text that is no
// positive number is no value.
CheckSettings checkSettingsOf(const StoredCheckSettings& stored);

// The settings the checks windows last had.
CheckSettings rememberedCheckSettings();

} // namespace helmaro
