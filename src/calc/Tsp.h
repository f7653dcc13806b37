#pragma once

// The tension spring window: identification, the inputs of the tension calculation with the
// material, hook kind and hook direction, the results, the design-rule message and the hook
// pictures. Every real change of an input recomputes from the field texts and applies the
// outcome step by step; whatever the outcome did not reach keeps its state.

#include "CalcWindow.h"
#include "TensionCalc.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace helmaro {

class TfrmTsp : public CalcWindow
{
    Q_OBJECT

public:
    TfrmTsp();

    QCheckBox* hookCheckBox() const { return m_cbxHook; }
    QRadioButton* oppositeButton() const { return m_rbtnTsp1; }
    QRadioButton* sameButton() const { return m_rbtnTsp2; }
    // imgTsp1 to imgTsp4.
    QLabel* hookPicture(int number) const { return m_imgTsp[number - 1]; }

    // One recomputation, run by every input change and every click of the hook box.
    void edtdChange();

private:
    TensionInputs inputs() const;
    void apply(const TensionOutcome& outcome);
    void showHookPictures(HookKind kind);

    QCheckBox* m_cbxHook = nullptr;
    QRadioButton* m_rbtnTsp1 = nullptr;
    QRadioButton* m_rbtnTsp2 = nullptr;
    QLabel* m_imgTsp[4] = {};
    // The recomputation's own writes into edtU1, edtU2 and edtx0 would start it again from the
    // same inputs, to the same end; that nesting is left out.
    bool m_recomputing = false;
};

} // namespace helmaro
