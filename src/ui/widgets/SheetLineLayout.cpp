#include "ui/widgets/SheetLineLayout.h"

#include <QTextBlock>
#include <QTextLayout>

namespace helmaro {

SheetLineLayout::SheetLineLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF SheetLineLayout::blockBoundingRect(const QTextBlock& block) const
{
    QRectF box = QPlainTextDocumentLayout::blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!block.isVisible() || !layout || layout->lineCount() == 0) {
        return box;
    }
    // Every line takes the pitch; what the block adds besides its lines (the document's
    // margin after the last one) stays.
    qreal lines = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        lines += layout->lineAt(i).height();
    }
    box.setHeight(box.height() - lines + kLinePitch * layout->lineCount());
    return box;
}

} // namespace helmaro
