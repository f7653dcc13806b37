#pragma once

// The force–deflection diagram (core/checks/ForceDiagram.h) painted with QPainter in a box:
// axes in round steps over the line and every mark, with their units, a grid, the spring's
// line, its marks and their labels. Longer lengths stand to the right. The checks window paints
// it on the screen, the calculation report on a page: sizes are given in the screen's pixels
// and scaled by `unit`, the device pixels of one such pixel.

#include "core/checks/ForceDiagram.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace helmaro {

class ForceChartPainter
{
public:
    // An axis from low to high in steps of `step`, each a round number.
    struct Axis
    {
        double low = 0;
        double high = 1;
        double step = 1;
    };

    ForceChartPainter() = default;
    explicit ForceChartPainter(ForceDiagram diagram);

    void setBounds(const QRectF& bounds, double unit = 1);

    const ForceDiagram& diagram() const { return m_diagram; }
    Axis lengthAxis() const { return m_length; }
    Axis loadAxis() const { return m_load; }
    // Where a length and a load stand, and the plot's own area inside the bounds.
    QPointF pointAt(ForceDiagram::Point point) const;
    QRectF plotArea() const;

    // Where everything written stands, for fonts measured by `metrics`: each tick's text, each
    // mark's place (a mark outside the plot is put on its edge and drawn as an arrow pointing
    // out) and its label, no label over another or past the bounds.
    struct Text
    {
        QString text;
        QRectF box;            // the text's box as drawn
        bool vertical = false; // drawn turned a quarter clockwise, reading downwards
    };
    struct PlacedMark
    {
        const ForceDiagram::Mark* mark;
        QPointF at;
        bool atEdge = false;
        Text label;
    };
    struct Layout
    {
        std::vector<Text> axisTexts; // the ticks' numbers and the axes' captions
        std::vector<PlacedMark> marks;
    };
    Layout layout(const QFontMetricsF& metrics) const;

    // `font` as the painter's device measures it.
    void paint(QPainter& painter, const QFont& font) const;

private:
    ForceDiagram m_diagram;
    Axis m_length;
    Axis m_load;
    QRectF m_bounds{0, 0, 1, 1};
    double m_unit = 1;
};

// The round step (1, 2 or 5 times a power of ten) that splits a span into about `parts`.
double roundStep(double span, int parts);

} // namespace helmaro
