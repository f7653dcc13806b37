#include "ui/windows/CompressionSheetWindow.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"
#include "ui/windows/CompressionWindow.h"

#include <QCoreApplication>

namespace helmaro {

namespace {

using F = CompressionField;

SheetWindowDesign design()
{
    return {QCoreApplication::translate("SheetWindow", "ファイル"),
            {394, 426},
            153,
            393,
            312,
            labelColumn<F>(),
            kCompressionSheetLineCount,
            sheetLine(F::Name),
            fileFilterOf(SpringKind::Compression),
            toQString(springKindInfo(SpringKind::Compression).extension),
            SpringKind::Compression};
}

} // namespace

CompressionSheetWindow::CompressionSheetWindow(CompressionWindow* compression)
    : SheetWindow(design(), compression), m_compression(compression)
{
    setObjectName(QStringLiteral("frmFile2"));
}

DrawingContent CompressionSheetWindow::drawingContent(const std::string& date) const
{
    return compressionDrawing(sheet(), date);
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
