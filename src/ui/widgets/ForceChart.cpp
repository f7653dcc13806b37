/*
 * Wraps a ForceChartPainter in a white widget and gives it the widget's rectangle at construction,
 * on each new diagram and on each resize, so painting and the coordinate queries use the same
 * bounds.
 */
#include "ui/widgets/ForceChart.h"

#include <QPainter>

namespace helmaro {

ForceChart::ForceChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtChecks"));
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_painter.setBounds(rect());
}

void ForceChart::setDiagram(ForceDiagram diagram)
{
    m_painter = ForceChartPainter(std::move(diagram));
    // The new painter starts with a box of 1 by 1, so it needs the widget's rectangle again.
    m_painter.setBounds(rect());
    update();
}

QRectF ForceChart::plotArea() const
{
    return m_painter.plotArea();
}

QPointF ForceChart::toWidget(ForceDiagram::Point point) const
{
    return m_painter.pointAt(point);
}

void ForceChart::resizeEvent(QResizeEvent* event)
{
    m_painter.setBounds(rect());
    QWidget::resizeEvent(event);
}

void ForceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painter.paint(painter, font());
}

} // namespace helmaro
