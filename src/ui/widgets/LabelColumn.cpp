/*
 * Paints the labels beside a sheet by asking it at each paint where its visible lines stand. The
 * sheet isn't owned here and must outlive the last paint.
 */
#include "ui/widgets/LabelColumn.h"

#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/SheetEdit.h"

#include <QPainter>

namespace helmaro {

LabelColumn::LabelColumn(QWidget* parent, const SheetEdit* sheet, QStringList labels)
    : QFrame(parent), m_sheet(sheet), m_labels(std::move(labels))
{
    setObjectName(QStringLiteral("Memo1"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setEnabled(false);
    useDisabledTextGrey(this);
    setFocusPolicy(Qt::NoFocus);
}

void LabelColumn::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().brush(QPalette::Disabled, QPalette::Base));
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    // The sheet's own document margin, so that labels are indented as its text is.
    const int left = static_cast<int>(m_sheet->document()->documentMargin()) + contentsRect().left();
    const int height = fontMetrics().height();
    painter.setClipRect(contentsRect());
    // The tops come already in this widget's coordinates, scrolling included; sheet lines past the
    // last label stay blank.
    for (const auto& [line, top] : m_sheet->visibleLines(this)) {
        if (line < m_labels.size()) {
            painter.drawText(QRect(left, top, width(), height), Qt::AlignLeft | Qt::AlignTop, m_labels[line]);
        }
    }
    // Comes last, so the frame is drawn over the fill and the text.
    QFrame::paintEvent(event);
}

} // namespace helmaro
