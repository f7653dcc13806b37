/*
 * Starts the box checked, so kind() gives Round until a click or setKind() changes it.
 */
#include "ui/widgets/HookKindBox.h"

#include <QCoreApplication>

namespace helmaro {

HookKindBox::HookKindBox(QWidget* parent)
    : QCheckBox(QCoreApplication::translate("HookControls", "丸フック"), parent)
{
    setChecked(true);
}

} // namespace helmaro
