#include "ui/windows/TensionSheetWindow.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/windows/TensionWindow.h"

#include <QCheckBox>
#include <QRadioButton>

namespace helmaro {

namespace {

using F = TensionField;

// Showing fills the value lines in this order: name to P0, the shear modulus, then the hook
// kind and direction.
constexpr F kFillOrder[] = {F::Name, F::Code, F::Number, F::Material,     F::d,        F::D2,           F::Na,
                            F::x1,   F::x2,   F::U1,     F::U2,           F::Dm,       F::x0,           F::P1,
                            F::P2,   F::k,    F::P0,     F::ShearModulus, F::HookKind, F::HookDirection};

// Opening writes the lines back in this order. The hook kind comes after x2: with U hooks its
// step also writes the hook lengths; with round hooks those lines are not written back.
constexpr F kWriteBackOrder[] = {F::Name, F::Code, F::Number,   F::Material,      F::d,  F::D2, F::Na,
                                 F::x1,   F::x2,   F::HookKind, F::HookDirection, F::Dm, F::x0, F::P1,
                                 F::P2,   F::k,    F::P0,       F::ShearModulus};

SheetWindowDesign design()
{
    return {QStringLiteral("ファイル"),
            {400, 522},
            137,
            489,
            320,
            labelColumn<F>(),
            kTensionSheetLineCount,
            sheetLine(F::Name),
            {QStringLiteral("引張りばね"),
             {QStringLiteral("*.Tsp"), QStringLiteral("*.tsp"), QStringLiteral("*.TSP")}},
            QStringLiteral(".Tsp")};
}

} // namespace

TensionSheetWindow::TensionSheetWindow(TensionWindow* tension)
    : SheetWindow(design(), tension), m_tension(tension)
{
    setObjectName(QStringLiteral("frmFile"));
}

DrawingContent TensionSheetWindow::drawingContent(const std::string& date) const
{
    // The figure follows the tension window's controls, not the sheet's hook lines.
    return tensionDrawing(sheet(), m_tension->hookKind(), m_tension->hookDirection(), date);
}

std::vector<std::pair<std::size_t, QString>> TensionSheetWindow::fieldValues() const
{
    std::vector<std::pair<std::size_t, QString>> values;
    for (const F field : kFillOrder) {
        QString value;
        switch (field) {
        case F::Material:
            value = m_tension->materialBox()->currentText();
            break;
        case F::HookKind:
            value = toQString(m_tension->hookKind() == HookKind::Round ? kRoundHooksText : kUHooksText);
            break;
        case F::HookDirection:
            value = toQString(m_tension->hookDirection() == HookDirection::Opposite ? kOppositeHooksText
                                                                                    : kSameHooksText);
            break;
        default:
            value = m_tension->field(field)->text();
            break;
        }
        values.emplace_back(*fieldInfo(field).sheetLine, value);
    }
    return values;
}

void TensionSheetWindow::writeBack(const DataSheet& sheet)
{
    // Each write behaves as a change of its field: a real change recomputes, an equal text
    // does nothing, the material text runs nothing.
    const auto text = [&](F field) { return toQString(sheet.line(*fieldInfo(field).sheetLine)); };
    for (const F field : kWriteBackOrder) {
        switch (field) {
        case F::Material:
            m_tension->materialBox()->setMaterialText(text(field));
            break;
        case F::HookKind:
            if (hookKindOfSheet(sheet) == HookKind::Round) {
                m_tension->hookCheckBox()->setChecked(true);
            } else {
                m_tension->hookCheckBox()->setChecked(false);
                m_tension->field(F::U1)->setFieldText(text(F::U1));
                m_tension->field(F::U2)->setFieldText(text(F::U2));
            }
            break;
        case F::HookDirection:
            if (hookDirectionOfSheet(sheet) == HookDirection::Opposite) {
                m_tension->oppositeButton()->setChecked(true);
            } else {
                m_tension->sameButton()->setChecked(true);
            }
            break;
        default:
            m_tension->field(field)->setFieldText(text(field));
            break;
        }
    }
}

} // namespace helmaro
