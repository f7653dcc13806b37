#pragma once

// The compression spring window: identification, the seven inputs of the compression
// calculation with the material, the eleven results, the design-rule message and the spring
// picture. Every real change of an input recomputes from the field texts and applies the
// outcome in order; whatever the outcome did not reach keeps its state.

#include "core/calc/CompressionCalc.h"
#include "core/calc/CompressionFieldTable.h"
#include "ui/windows/CalcWindow.h"

namespace helmaro {

class CompressionWindow : public CalcWindow
{
    Q_OBJECT

public:
    CompressionWindow();

    FieldEdit* field(CompressionField field) const { return fieldAt(indexOf(field)); }

    // The spring the window shows, and a spring to show: every field the texts have, written in
    // the order of the data sheet's lines, with the same result as typing them.
    CompressionTexts texts() const;
    void load(const CompressionTexts& texts);

    // One recomputation, run by every change of an input field. Unlike the tension window's it
    // needs no guard against nesting: it writes only result fields, whose changes recompute
    // nothing.
    void recompute();

private:
    void apply(const CompressionOutcome& outcome);
};

} // namespace helmaro
