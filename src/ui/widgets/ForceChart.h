#pragma once

// The checks window's force–deflection chart: a widget that paints the diagram with a
// ForceChartPainter over its whole area.

#include "ui/widgets/ForceChartPainter.h"

#include <QWidget>

namespace helmaro {

class ForceChart : public QWidget
{
    Q_OBJECT

public:
    using Axis = ForceChartPainter::Axis;

    explicit ForceChart(QWidget* parent);

    void setDiagram(ForceDiagram diagram);
    const ForceDiagram& diagram() const { return m_painter.diagram(); }
    Axis lengthAxis() const { return m_painter.lengthAxis(); }
    Axis loadAxis() const { return m_painter.loadAxis(); }

    // Where a length and a load stand in the widget, and the plot's own area.
    QPointF toWidget(ForceDiagram::Point point) const;
    QRectF plotArea() const;

    QSize sizeHint() const override { return {420, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ForceChartPainter m_painter;
};

} // namespace helmaro
