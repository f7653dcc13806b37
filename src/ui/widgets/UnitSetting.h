#pragma once

// The unit system the windows show loads, rates and stresses in, chosen in the main window's
// menu and kept in the settings ("units": "kgf" or "si"). A change takes effect at once: every
// window that shows such a figure follows `UnitSetting::changed`.

#include "core/calc/Units.h"

#include <QObject>

namespace helmaro {

class UnitSetting : public QObject
{
    Q_OBJECT

public:
    static UnitSetting& instance();

    // The chosen system; kgf, the program's own, until one is chosen.
    UnitSystem system() const;
    void choose(UnitSystem system);

signals:
    void changed(UnitSystem system);

private:
    UnitSetting() = default;
};

inline UnitSystem chosenUnits()
{
    return UnitSetting::instance().system();
}

} // namespace helmaro
