/*
 * One shared object reads the unit system from the settings at each call, holding no copy of its
 * own, and announces changes.
 */
#include "ui/widgets/UnitSetting.h"

#include "ui/widgets/FormBuilder.h"

#include <QSettings>

namespace helmaro {

namespace {

const QString kKey = QStringLiteral("units");

} // namespace

UnitSetting& UnitSetting::instance()
{
    static UnitSetting setting;
    return setting;
}

UnitSystem UnitSetting::system() const
{
    return unitSystemNamed(QSettings().value(kKey).toString().toStdString()).value_or(UnitSystem::Kgf);
}

void UnitSetting::choose(UnitSystem system)
{
    // Choosing the system already in force neither writes nor signals.
    if (system == this->system()) {
        return;
    }
    // Stored before the signal, so a slot that calls system() gets the new value.
    QSettings().setValue(kKey, toQString(unitSystemName(system)));
    emit changed(system);
}

} // namespace helmaro
