#include "File2.h"

#include "app/FormBuilder.h"
#include "calc/Csp.h"
#include "calc/MaterialBox.h"
#include "drawing/SpringDrawings.h"

namespace helmaro {

namespace {

const SheetWindowDesign kDesign{
    QStringLiteral("ファイル"),
    {394, 426},
    153,
    393,
    312,
    CompressionSheetLayout,
    kCompressionSheetLineCount,
    {QStringLiteral("圧縮ばね"), {QStringLiteral("*.Csp"), QStringLiteral("*.csp"), QStringLiteral("*.CSP")}},
    QStringLiteral(".Csp")};

} // namespace

TfrmFile2::TfrmFile2(TfrmCsp* compression) : SheetWindow(kDesign, compression), m_compression(compression)
{
    setObjectName(QStringLiteral("frmFile2"));
}

DrawingContent TfrmFile2::drawingContent(const std::string& date) const
{
    return compressionDrawing(sheet(), date);
}

// Both filling and writing back follow the layout's order.
std::vector<std::pair<std::size_t, QString>> TfrmFile2::fieldValues() const
{
    std::vector<std::pair<std::size_t, QString>> values;
    for (const SheetLine& entry : CompressionSheetLayout) {
        values.emplace_back(entry.line, entry.field == "cbxMatl" ? m_compression->materialBox()->currentText()
                                                                 : m_compression->fieldText(entry.field));
    }
    return values;
}

void TfrmFile2::writeBack(const DataSheet& sheet)
{
    // Each write behaves as a change of its field: a real change of an input recomputes, an
    // equal text does nothing, the material text and the result fields run nothing.
    for (const SheetLine& entry : CompressionSheetLayout) {
        const QString text = toQString(sheet.line(entry.line));
        if (entry.field == "cbxMatl") {
            m_compression->materialBox()->setMaterialText(text);
        } else {
            m_compression->field(entry.field)->setFieldText(text);
        }
    }
}

} // namespace helmaro
