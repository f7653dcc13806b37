#pragma once

// The tension window's hook kind box ("丸フック", `cbxHook`): checked for round hooks, whose
// lengths the window computes, unchecked for U hooks and the like, whose lengths are typed.

#include "core/calc/TensionCalc.h"

#include <QCheckBox>

namespace helmaro {

class HookKindBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit HookKindBox(QWidget* parent);

    HookKind kind() const { return isChecked() ? HookKind::Round : HookKind::U; }
    // As a click would set it: a change emits toggled().
    void setKind(HookKind kind) { setChecked(kind == HookKind::Round); }
};

} // namespace helmaro
