#include "ui/widgets/HookKindBox.h"

namespace helmaro {

HookKindBox::HookKindBox(QWidget* parent) : QCheckBox(QStringLiteral("丸フック"), parent)
{
    setChecked(true);
}

} // namespace helmaro
