/*
 * Turns a diagram into two round-stepped axes, then places and draws it inside a box. The
 * constructor fixes the axes from the data; setBounds only changes the box and the scale, so it
 * must come before anything is placed or drawn. plotArea takes the margins off the box, and
 * pointAt maps values into what is left. layout decides where texts and marks go without drawing,
 * and paint draws from that layout, so both depend on the same font metrics.
 */
#include "ui/widgets/ForceChartPainter.h"

#include "ui/widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace helmaro {

namespace {

// Room around the plot for the tick labels and the axis captions, in screen pixels.
constexpr double kLeftMargin = 56;
constexpr double kRightMargin = 16;
constexpr double kTopMargin = 28;
constexpr double kBottomMargin = 40;

const QColor kLineColour(0, 0, 160);
const QColor kWarning(255, 0, 0);
const QColor kGrid(225, 225, 225);

// Widens a range outwards to whole multiples of its step. For 12 to 47 the span is 35, a sixth of
// it is 5.83 and the step becomes 10, so the axis runs from 10 to 50.
ForceChartPainter::Axis axisAround(double low, double high)
{
    // An empty range is widened by 1, because pointAt divides by the axis's width.
    if (!(high > low)) {
        high = low + 1;
    }
    const double step = roundStep(high - low, 6);
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// A step of 0.5 gives 0.301, rounded up to one decimal; 0.01 gives two. The 1e-9 keeps a rounding
// error in log10 from adding a decimal.
QString tickText(double value, double step)
{
    // As many decimals as the step has.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(value, 'f', decimals);
}

} // namespace

// Rounds the plain share of the span up to the next round number, so the steps are at most `parts`
// before the axis is widened. A span of 100 in 6 parts gives 16.7, with a power of 10, and so a
// step of 20.
double roundStep(double span, int parts)
{
    // Zero, negative, infinite and NaN spans stop here, since the logarithm below needs a positive
    // finite number.
    if (!(span > 0) || !std::isfinite(span)) {
        return 1;
    }
    const double rough = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (rough <= factor * power) {
            return factor * power;
        }
    }
    // Reached only when rounding in log10 and pow leaves the share just above ten times the power.
    return 10 * power;
}

ForceChartPainter::ForceChartPainter(ForceDiagram diagram) : m_diagram(std::move(diagram))
{
    double shortest = 0;
    double longest = 1;
    double heaviest = 1;
    bool first = true;
    // Points with a NaN or infinite value are left out, as one of them would spoil the whole axis.
    const auto include = [&](const ForceDiagram::Point& p) {
        if (!std::isfinite(p.length) || !std::isfinite(p.load)) {
            return;
        }
        // The first usable point replaces the default lengths instead of being compared with them;
        // otherwise 0 would stay the shortest and squeeze a line from 40 to 60 into a third of the
        // plot. With no usable point the axis runs from 0 to 1.
        shortest = first ? p.length : std::min(shortest, p.length);
        longest = first ? p.length : std::max(longest, p.length);
        heaviest = std::max(heaviest, p.load);
        first = false;
    };
    for (const auto& point : m_diagram.line) {
        include(point);
    }
    for (const auto& mark : m_diagram.marks) {
        include(mark.at);
    }
    // Lengths below 0 do not extend the axis; a mark there falls outside the plot and layout moves
    // it to the edge.
    m_length = axisAround(std::max(0.0, shortest), longest);
    // Loads start at 0, with 5 percent of headroom: a heaviest load of 100 gives 105, a step of 20
    // and a top of 120.
    m_load = axisAround(0, heaviest * 1.05);
}

void ForceChartPainter::setBounds(const QRectF& bounds, double unit)
{
    m_bounds = bounds;
    m_unit = unit;
}

QRectF ForceChartPainter::plotArea() const
{
    const double left = kLeftMargin * m_unit;
    const double top = kTopMargin * m_unit;
    // A box smaller than the margins still leaves a plot of 1 by 1, which keeps the limits of the
    // clamps in layout in order.
    return QRectF(m_bounds.left() + left, m_bounds.top() + top,
                  std::max(1.0, m_bounds.width() - left - kRightMargin * m_unit),
                  std::max(1.0, m_bounds.height() - top - kBottomMargin * m_unit));
}

// Linear and not clamped, so values beyond the axes land outside the plot. On an axis from 10 to
// 50, a length of 20 stands a quarter of the way across. Loads count up from the bottom because y
// grows downwards.
QPointF ForceChartPainter::pointAt(ForceDiagram::Point point) const
{
    const QRectF area = plotArea();
    const double x =
        area.left() + (point.length - m_length.low) / (m_length.high - m_length.low) * area.width();
    const double y = area.bottom() - (point.load - m_load.low) / (m_load.high - m_load.low) * area.height();
    return {x, y};
}

namespace {

// Boxes that merely touch do not count as overlapping.
bool overlapsAny(const QRectF& box, const std::vector<QRectF>& taken)
{
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRectF& other) { return box.intersects(other); });
}

} // namespace

// Places are handed out first come, first served: axis texts, then the dots, then the labels in
// the order of the marks. `taken` collects each box so that later ones can avoid it. The placed
// marks point into m_diagram, so a layout must not outlive this painter or a change of its
// diagram.
ForceChartPainter::Layout ForceChartPainter::layout(const QFontMetricsF& metrics) const
{
    Layout result;
    const QRectF area = plotArea();
    const double u = m_unit;
    std::vector<QRectF> taken;
    const auto textBox = [&](const QString& text, QPointF baseline) {
        return QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                      metrics.height());
    };
    // The axes' texts: the length ticks first; a load tick that would meet one (in the corner)
    // is left out.
    const auto addAxisText = [&](const QString& text, QPointF baseline, bool optional) {
        const QRectF box = textBox(text, baseline);
        if (optional && overlapsAny(box, taken)) {
            return;
        }
        taken.push_back(box);
        result.axisTexts.push_back({text, box});
    };
    // The half step of slack keeps the last tick when repeated addition has drifted slightly past
    // the top. paint runs the same loop for the grid, so the two must change together.
    for (double v = m_length.low; v <= m_length.high + m_length.step / 2; v += m_length.step) {
        const QString text = tickText(v, m_length.step);
        addAxisText(text,
                    QPointF(pointAt({v, 0}).x() - metrics.horizontalAdvance(text) / 2,
                            area.bottom() + metrics.height()),
                    false);
    }
    for (double v = m_load.low; v <= m_load.high + m_load.step / 2; v += m_load.step) {
        const QString text = tickText(v, m_load.step);
        addAxisText(text,
                    QPointF(area.left() - 6 * u - metrics.horizontalAdvance(text),
                            pointAt({m_length.low, v}).y() + metrics.ascent() / 2),
                    true);
    }
    const QString lengthCaption = QCoreApplication::translate("ForceChart", "長さ (mm)");
    addAxisText(lengthCaption,
                QPointF(area.center().x() - metrics.horizontalAdvance(lengthCaption) / 2,
                        area.bottom() + 2 * metrics.height() + 2 * u),
                false);
    addAxisText(QCoreApplication::translate("ForceChart", "荷重 (%1)")
                    .arg(toQString(unitText(Unit::Force, m_diagram.units))),
                QPointF(m_bounds.left() + 4 * u, area.top() - 10 * u), false);

    // Each mark where its values say, or on the plot's edge where they lie outside it.
    const QRectF inside = area.adjusted(-0.5 * u, -0.5 * u, 0.5 * u, 0.5 * u);
    for (const auto& mark : m_diagram.marks) {
        PlacedMark placed{&mark, pointAt(mark.at), false, {toQString(mark.label), {}, false}};
        // The half pixel around the plot keeps a mark lying exactly on the frame from being taken
        // as outside through rounding.
        if (!std::isfinite(placed.at.x()) || !std::isfinite(placed.at.y()) || !inside.contains(placed.at)) {
            placed.atEdge = true;
            // Clamping would let NaN through, so a coordinate that is not finite goes to the left
            // or bottom edge first.
            placed.at = QPointF(std::clamp(std::isfinite(placed.at.x()) ? placed.at.x() : area.left(),
                                           area.left(), area.right()),
                                std::clamp(std::isfinite(placed.at.y()) ? placed.at.y() : area.bottom(),
                                           area.top(), area.bottom()));
        }
        // The dots are reserved before the first label is placed, so a label also avoids the dots
        // of later marks. The lines of lengths reserve nothing.
        if (mark.style == ForceDiagram::Mark::Style::Point) {
            taken.push_back(QRectF(placed.at - QPointF(4 * u, 4 * u), QSizeF(8 * u, 8 * u)));
        }
        result.marks.push_back(placed);
    }
    // Their labels, each at the first place free of the others and inside the bounds: a
    // length's beside its line from the top down, a point's around its dot.
    for (PlacedMark& placed : result.marks) {
        const QString& text = placed.label.text;
        const double width = metrics.horizontalAdvance(text);
        std::vector<QRectF> candidates;
        if (placed.mark->style == ForceDiagram::Mark::Style::Length) {
            placed.label.vertical = true;
            // Turned text swaps its measures: the box is as wide as the font is high and as tall
            // as the text is long. Each pass moves 2 pixels down and tries the right side, then
            // the left.
            for (double top = area.top() + 4 * u; top + width <= area.bottom(); top += 2 * u) {
                candidates.push_back(QRectF(placed.at.x() + 1 * u, top, metrics.height(), width)); // right
                candidates.push_back(
                    QRectF(placed.at.x() - 1 * u - metrics.height(), top, metrics.height(), width));
            }
        } else {
            // Four places at each distance, above right, above left, below right and below left,
            // before moving half a line further out.
            for (int step = 0; step < 12; ++step) {
                const double rise = 6 * u + step * metrics.height() / 2;
                const QPointF at = placed.at;
                candidates.push_back(textBox(text, {at.x() + 6 * u, at.y() - rise}));
                candidates.push_back(textBox(text, {at.x() - 6 * u - width, at.y() - rise}));
                candidates.push_back(textBox(text, {at.x() + 6 * u, at.y() + rise + metrics.ascent()}));
                candidates.push_back(
                    textBox(text, {at.x() - 6 * u - width, at.y() + rise + metrics.ascent()}));
            }
        }
        const auto free = std::find_if(candidates.begin(), candidates.end(), [&](const QRectF& box) {
            return m_bounds.contains(box) && !overlapsAny(box, taken);
        });
        // When no candidate is free, the label takes its first one rather than being dropped.
        placed.label.box =
            free != candidates.end() ? *free : (candidates.empty() ? QRectF() : candidates.front());
        taken.push_back(placed.label.box);
    }
    return result;
}

// Later layers cover earlier ones: grid, frame and texts, the spring's line, then the marks. The
// metrics are taken for the painter's device, so the boxes fit the text on a page as well as on
// the screen.
void ForceChartPainter::paint(QPainter& painter, const QFont& font) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QRectF area = plotArea();
    const QFontMetricsF metrics(font, painter.device());
    const Layout placed = layout(metrics);
    const double u = m_unit;
    const auto pen = [u](const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
        return QPen(colour, width * u, style, Qt::FlatCap);
    };
    const auto write = [&](const Text& text) {
        if (text.vertical) {
            // Turned a quarter clockwise: the baseline runs down the box's left side.
            painter.save();
            // After the turn the letters' tops point right and their descenders left, so the
            // baseline stands one descent inside the box.
            painter.translate(text.box.left() + metrics.descent(), text.box.top());
            painter.rotate(90);
            painter.drawText(QPointF(0, 0), text.text);
            painter.restore();
        } else {
            painter.drawText(QPointF(text.box.left(), text.box.top() + metrics.ascent()), text.text);
        }
    };

    // The grid in round steps, the frame and the axes' texts.
    painter.setPen(pen(kGrid, 1));
    for (double v = m_length.low; v <= m_length.high + m_length.step / 2; v += m_length.step) {
        const double x = pointAt({v, 0}).x();
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double v = m_load.low; v <= m_load.high + m_load.step / 2; v += m_load.step) {
        const double y = pointAt({m_length.low, v}).y();
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(pen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.setPen(Qt::black);
    for (const Text& text : placed.axisTexts) {
        write(text);
    }

    // The spring's line, inside the plot.
    if (m_diagram.line.size() >= 2) {
        QPainterPath path(pointAt(m_diagram.line.front()));
        for (std::size_t i = 1; i < m_diagram.line.size(); ++i) {
            path.lineTo(pointAt(m_diagram.line[i]));
        }
        // The clip is undone straight after the line, since arrows and labels may reach past the
        // plot.
        painter.save();
        painter.setClipRect(area);
        painter.setPen(pen(kLineColour, 2));
        painter.drawPath(path);
        painter.restore();
    }

    // The marks: a length's line dashed, a point's dot, or an arrow on the edge pointing to
    // where a point outside the plot lies; each with its label.
    for (const PlacedMark& mark : placed.marks) {
        const QColor colour = mark.mark->warning ? kWarning : QColor(Qt::black);
        const QPointF at = mark.at;
        if (mark.mark->style == ForceDiagram::Mark::Style::Length) {
            painter.setPen(pen(colour, 1, Qt::DashLine));
            painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
        } else if (mark.atEdge) {
            // The direction out of the plot, diagonal in a corner. Past the right edge at middle
            // height it is (1, 0) and `side` is (0, 1): the tip touches the edge, with the base 7
            // pixels to its left and 4 to either side.
            const QPointF outward((at.x() <= area.left()) ? -1 : (at.x() >= area.right() ? 1 : 0),
                                  (at.y() >= area.bottom()) ? 1 : (at.y() <= area.top() ? -1 : 0));
            const QPointF side(-outward.y(), outward.x());
            const QPointF tip = at;
            const QPointF base = tip - outward * 7 * u;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF({tip, base + side * 4 * u, base - side * 4 * u}));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, 3.5 * u, 3.5 * u);
            painter.setBrush(Qt::NoBrush);
        }
        // Text is drawn with the pen, which the dots and arrows have switched off.
        painter.setPen(colour);
        write(mark.label);
    }
    painter.restore();
}

} // namespace helmaro
