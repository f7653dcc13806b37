#pragma once

// A force–deflection chart drawn with QPainter: load against length, the spring's line, its
// marked points (the working points, the initial tension) and marked lengths (the solid height,
// the shortest working length, the buckling length), with axes in round steps and their units.
// Longer lengths stand to the right.

#include <QString>
#include <QWidget>
#include <vector>

namespace helmaro {

struct ForceChartData
{
    struct Point
    {
        double length; // mm
        double load;   // kgf
    };
    struct Mark
    {
        enum class Style
        {
            Point,  // a dot at (length, load) with its label
            Length, // a vertical line at length, labelled at its top
        };
        QString label;
        Point at;
        Style style = Style::Point;
        bool warning = false; // drawn in red: a check it belongs to does not hold
    };
    std::vector<Point> line; // the spring's load against length, in order
    std::vector<Mark> marks;
};

class ForceChart : public QWidget
{
    Q_OBJECT

public:
    // An axis from low to high in steps of `step`, each a round number.
    struct Axis
    {
        double low = 0;
        double high = 1;
        double step = 1;
    };

    explicit ForceChart(QWidget* parent);

    void setData(ForceChartData data);
    const ForceChartData& data() const { return m_data; }
    Axis lengthAxis() const { return m_length; }
    Axis loadAxis() const { return m_load; }

    // Where a length and a load stand in the widget, and the plot's own area.
    QPointF toWidget(ForceChartData::Point point) const;
    QRectF plotArea() const;

    QSize sizeHint() const override { return {420, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ForceChartData m_data;
    Axis m_length;
    Axis m_load;
};

// The round step (1, 2 or 5 times a power of ten) that splits a span into about `parts`.
double roundStep(double span, int parts);

} // namespace helmaro
