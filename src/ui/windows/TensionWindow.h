#pragma once

// The tension spring window: identification, the inputs of the tension calculation with the
// material, hook kind and hook direction, the results, the design-rule message and the hook
// pictures. Every real change of an input recomputes from the field texts and applies the
// outcome step by step; whatever the outcome did not reach keeps its state.

#include "core/calc/TensionCalc.h"
#include "core/calc/TensionFieldTable.h"
#include "ui/windows/CalcWindow.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace helmaro {

class TensionWindow : public CalcWindow
{
    Q_OBJECT

public:
    TensionWindow();

    FieldEdit* field(TensionField field) const { return fieldAt(indexOf(field)); }
    // cbxHook, checked for round hooks.
    QCheckBox* hookCheckBox() const { return m_roundHooks; }
    // rbtnTsp1 and rbtnTsp2.
    QRadioButton* oppositeButton() const { return m_opposite; }
    QRadioButton* sameButton() const { return m_same; }
    HookKind hookKind() const;
    HookDirection hookDirection() const;
    // imgTsp1 to imgTsp4.
    QLabel* hookPicture(int number) const { return m_hookPictures[number - 1]; }

    // One recomputation, run by every input change and every click of the hook box.
    void recompute();

private:
    TensionInputs inputs() const;
    void apply(const TensionOutcome& outcome);
    void showHookPictures(HookKind kind);

    QCheckBox* m_roundHooks = nullptr;
    QRadioButton* m_opposite = nullptr;
    QRadioButton* m_same = nullptr;
    QLabel* m_hookPictures[4] = {};
    // The recomputation's own writes into U1, U2 and x0 would start it again from the
    // same inputs, to the same end; that nesting is left out.
    bool m_recomputing = false;
};

} // namespace helmaro
