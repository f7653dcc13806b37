/*
 * Fits the general sheet window to compression springs. design() supplies its layout, line count
 * and file type, and the overrides link it to the calculation window: values go out as sheet lines
 * made from that window's texts and come back through load(). The drawing is made from the sheet,
 * in the units chosen at that moment.
 */
#include "ui/windows/CompressionSheetWindow.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CompressionWindow.h"

#include <QCoreApplication>

namespace helmaro {

namespace {

using F = CompressionField;

SheetWindowDesign design()
{
    return {.caption = QCoreApplication::translate("SheetWindow", "ファイル"),
            .client = {394, 426},
            .labelWidth = 153,
            .sheetHeight = 393,
            .backX = 312,
            .labels = labelColumn<F>(),
            .lineCount = kCompressionSheetLineCount,
            .nameLine = sheetLine(F::Name),
            .filter = fileFilterOf(SpringKind::Compression),
            .extension = toQString(springKindInfo(SpringKind::Compression).extension),
            .kind = SpringKind::Compression};
}

} // namespace

// The calculation window is kept as a plain pointer and must be alive whenever values are fetched
// or written back.
CompressionSheetWindow::CompressionSheetWindow(CompressionWindow* compression)
    : SheetWindow(design(), compression), m_compression(compression)
{
    setObjectName(QStringLiteral("frmFile2"));
}

DrawingContent CompressionSheetWindow::drawingContent(const std::string& date) const
{
    return compressionDrawing(sheet(), date, chosenUnits());
}

std::vector<std::pair<std::size_t, std::string>> CompressionSheetWindow::fieldValues() const
{
    return sheetLinesOf(m_compression->texts());
}

void CompressionSheetWindow::writeBack(const DataSheet& sheet)
{
    m_compression->load(compressionTextsOfSheet(sheet));
}

} // namespace helmaro
