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

ForceChartPainter::Axis axisAround(double low, double high)
{
    if (!(high > low)) {
        high = low + 1;
    }
    const double step = roundStep(high - low, 6);
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

QString tickText(double value, double step)
{
    // As many decimals as the step has.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(value, 'f', decimals);
}

} // namespace

double roundStep(double span, int parts)
{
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
    return 10 * power;
}

ForceChartPainter::ForceChartPainter(ForceDiagram diagram) : m_diagram(std::move(diagram))
{
    double shortest = 0;
    double longest = 1;
    double heaviest = 1;
    bool first = true;
    const auto include = [&](const ForceDiagram::Point& p) {
        if (!std::isfinite(p.length) || !std::isfinite(p.load)) {
            return;
        }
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
    m_length = axisAround(std::max(0.0, shortest), longest);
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
    return QRectF(m_bounds.left() + left, m_bounds.top() + top,
                  std::max(1.0, m_bounds.width() - left - kRightMargin * m_unit),
                  std::max(1.0, m_bounds.height() - top - kBottomMargin * m_unit));
}

QPointF ForceChartPainter::pointAt(ForceDiagram::Point point) const
{
    const QRectF area = plotArea();
    const double x =
        area.left() + (point.length - m_length.low) / (m_length.high - m_length.low) * area.width();
    const double y = area.bottom() - (point.load - m_load.low) / (m_load.high - m_load.low) * area.height();
    return {x, y};
}

void ForceChartPainter::paint(QPainter& painter, const QFont& font) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QRectF area = plotArea();
    const QFontMetricsF metrics(font, painter.device());
    const double u = m_unit;
    const auto pen = [u](const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
        return QPen(colour, width * u, style, Qt::FlatCap);
    };

    // The grid and the ticks in round steps.
    for (double v = m_length.low; v <= m_length.high + m_length.step / 2; v += m_length.step) {
        const double x = pointAt({v, 0}).x();
        painter.setPen(pen(kGrid, 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(Qt::black);
        const QString text = tickText(v, m_length.step);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, area.bottom() + metrics.height()),
                         text);
    }
    for (double v = m_load.low; v <= m_load.high + m_load.step / 2; v += m_load.step) {
        const double y = pointAt({m_length.low, v}).y();
        painter.setPen(pen(kGrid, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        const QString text = tickText(v, m_load.step);
        painter.drawText(
            QPointF(area.left() - 6 * u - metrics.horizontalAdvance(text), y + metrics.ascent() / 2), text);
    }
    painter.setPen(pen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    const QString lengthCaption = QCoreApplication::translate("ForceChart", "長さ (mm)");
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(lengthCaption) / 2,
                             area.bottom() + 2 * metrics.height() + 2 * u),
                     lengthCaption);
    painter.drawText(QPointF(m_bounds.left() + 4 * u, area.top() - 10 * u),
                     QCoreApplication::translate("ForceChart", "荷重 (kgf)"));

    // The spring's line.
    if (m_diagram.line.size() >= 2) {
        QPainterPath path(pointAt(m_diagram.line.front()));
        for (std::size_t i = 1; i < m_diagram.line.size(); ++i) {
            path.lineTo(pointAt(m_diagram.line[i]));
        }
        painter.setPen(pen(kLineColour, 2));
        painter.drawPath(path);
    }

    // The marks, a length's line dashed, a point's dot; labels beside them.
    painter.setClipRect(m_bounds);
    for (const auto& mark : m_diagram.marks) {
        const QColor colour = mark.warning ? kWarning : QColor(Qt::black);
        const QPointF at = pointAt(mark.at);
        const QString label = toQString(mark.label);
        if (mark.style == ForceDiagram::Mark::Style::Length) {
            painter.setPen(pen(colour, 1, Qt::DashLine));
            painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
            painter.setPen(colour);
            painter.save();
            painter.translate(at.x() + metrics.ascent() / 2 - u, area.top() + 4 * u);
            painter.rotate(90);
            painter.drawText(QPointF(0, 0), label);
            painter.restore();
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, 3.5 * u, 3.5 * u);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(colour);
            // The label to the right, or to the left where the right has no room.
            const double labelWidth = metrics.horizontalAdvance(label);
            const double left = at.x() + 6 * u + labelWidth > m_bounds.right() - 2 * u
                                    ? at.x() - 6 * u - labelWidth
                                    : at.x() + 6 * u;
            painter.drawText(QPointF(left, at.y() - 6 * u), label);
        }
    }
    painter.restore();
}

} // namespace helmaro
