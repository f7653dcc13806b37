#pragma once

// The tension spring window: identification, the inputs of the tension calculation with the
// material, hook kind and hook direction, the results, the design-rule message and the hook
// pictures. Every real change of an input recomputes from the field texts and applies the
// outcome step by step; whatever the outcome did not reach keeps its state.

#include "core/calc/TensionCalc.h"
#include "core/calc/TensionFieldTable.h"
#include "ui/windows/CalcWindow.h"

class QLabel;

namespace helmaro {

class HookDirectionGroup;
class HookKindBox;

class TensionWindow : public CalcWindow
{
    Q_OBJECT

public:
    TensionWindow();

    FieldEdit* field(TensionField field) const { return fieldAt(indexOf(field)); }
    HookKind hookKind() const;
    HookDirection hookDirection() const;

    // The spring the window shows, and a spring to show: every field the texts have, written in
    // the fixed order the recomputation needs, with the same result as typing them.
    TensionTexts texts() const;
    void load(const TensionTexts& texts);
    // imgTsp1 to imgTsp4.
    QLabel* hookPicture(int number) const { return m_hookPictures[number - 1]; }

    // One recomputation, run by every input change and every click of the hook box.
    void recompute();

private:
    void apply(const TensionOutcome& outcome);

    void showHookPictures(HookKind kind);

    HookKindBox* m_hookKind = nullptr;
    HookDirectionGroup* m_direction = nullptr;
    QLabel* m_hookPictures[4] = {};
    // The recomputation's own writes into U1, U2 and x0 would start it again from the
    // same inputs, to the same end; that nesting is left out.
    bool m_recomputing = false;
};

} // namespace helmaro
