#include "ui/windows/TensionSheetWindow.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"
#include "ui/windows/TensionWindow.h"

#include <QCoreApplication>

namespace helmaro {

namespace {

using F = TensionField;

SheetWindowDesign design()
{
    return {QCoreApplication::translate("SheetWindow", "ファイル"),
            {400, 522},
            137,
            489,
            320,
            labelColumn<F>(),
            kTensionSheetLineCount,
            sheetLine(F::Name),
            fileFilterOf(SpringKind::Tension),
            toQString(springKindInfo(SpringKind::Tension).extension),
            SpringKind::Tension};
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

std::vector<std::pair<std::size_t, std::string>> TensionSheetWindow::fieldValues() const
{
    return sheetLinesOf(m_tension->texts());
}

void TensionSheetWindow::writeBack(const DataSheet& sheet)
{
    m_tension->load(tensionTextsOfSheet(sheet));
}

} // namespace helmaro
