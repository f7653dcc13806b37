#include "ui/windows/CompressionSheetWindow.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetLayout.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/windows/CompressionWindow.h"

namespace helmaro {

namespace {

using F = CompressionField;

SheetWindowDesign design()
{
    return {QStringLiteral("ファイル"),
            {394, 426},
            153,
            393,
            312,
            labelColumn<F>(),
            kCompressionSheetLineCount,
            sheetLine(F::Name),
            {QStringLiteral("圧縮ばね"),
             {QStringLiteral("*.Csp"), QStringLiteral("*.csp"), QStringLiteral("*.CSP")}},
            QStringLiteral(".Csp")};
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

// Both filling and writing back follow the order of the sheet's lines.
std::vector<std::pair<std::size_t, QString>> CompressionSheetWindow::fieldValues() const
{
    std::vector<std::pair<std::size_t, QString>> values;
    for (const F field : sheetFields<F>()) {
        values.emplace_back(*fieldInfo(field).sheetLine, field == F::Material
                                                             ? m_compression->materialBox()->currentText()
                                                             : m_compression->field(field)->text());
    }
    return values;
}

void CompressionSheetWindow::writeBack(const DataSheet& sheet)
{
    // Each write behaves as a change of its field: a real change of an input recomputes, an
    // equal text does nothing, the material text and the result fields run nothing.
    for (const F field : sheetFields<F>()) {
        const QString text = toQString(sheet.line(*fieldInfo(field).sheetLine));
        if (field == F::Material) {
            m_compression->materialBox()->setMaterialText(text);
        } else {
            m_compression->field(field)->setFieldText(text);
        }
    }
}

} // namespace helmaro
