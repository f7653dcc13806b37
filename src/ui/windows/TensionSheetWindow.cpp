/*
 * Adapts the shared sheet window to tension springs. A design record fixes its look, its line
 * count and its file kind, and the overrides convert between the tension window's texts and
 * numbered sheet lines. Values enter the sheet through fieldValues() and return through
 * writeBack(), while a drawing takes its lines from the sheet as edited.
 */
#include "ui/windows/TensionSheetWindow.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/TensionWindow.h"

#include <QCoreApplication>

namespace helmaro {

namespace {

using F = TensionField;

SheetWindowDesign design()
{
    return {.caption = QCoreApplication::translate("SheetWindow", "ファイル"),
            .client = {400, 522},
            .labelWidth = 137,
            .sheetHeight = 489,
            .backX = 320,
            .labels = labelColumn<F>(),
            .lineCount = kTensionSheetLineCount,
            .nameLine = sheetLine(F::Name),
            .filter = fileFilterOf(SpringKind::Tension),
            .extension = toQString(springKindInfo(SpringKind::Tension).extension),
            .kind = SpringKind::Tension};
}

} // namespace

// The base takes the tension window as its general calculation window; m_tension keeps the same
// pointer under its own type, for the calls above the base's interface.
TensionSheetWindow::TensionSheetWindow(TensionWindow* tension)
    : SheetWindow(design(), tension), m_tension(tension)
{
    setObjectName(QStringLiteral("frmFile"));
}

DrawingContent TensionSheetWindow::drawingContent(const std::string& date) const
{
    // The figure follows the tension window's controls, not the sheet's hook lines.
    return tensionDrawing(sheet(), m_tension->hookKind(), m_tension->hookDirection(), date, chosenUnits());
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
