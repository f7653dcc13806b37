#include "ui/widgets/SheetEdit.h"

#include "ui/widgets/SheetLineLayout.h"

#include <QTextBlock>

namespace helmaro {

SheetEdit::SheetEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("memFile"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document()->setDocumentLayout(new SheetLineLayout(document()));
    // Tab moves on to the buttons, as in every other field; a tab in the data would break it.
    setTabChangesFocus(true);
}

std::vector<std::pair<int, int>> SheetEdit::visibleLines(const QWidget* other) const
{
    std::vector<std::pair<int, int>> lines;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        if (box.top() > viewport()->height()) {
            break;
        }
        const QPoint inWindow = viewport()->mapTo(window(), QPoint(0, static_cast<int>(box.top())));
        lines.emplace_back(block.blockNumber(), other->mapFrom(window(), inWindow).y());
    }
    return lines;
}

} // namespace helmaro
