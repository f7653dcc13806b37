#include "ui/widgets/ForceChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace helmaro {

namespace {

// Room around the plot for the tick labels and the axis captions.
constexpr double kLeftMargin = 56;
constexpr double kRightMargin = 16;
constexpr double kTopMargin = 28;
constexpr double kBottomMargin = 40;

const QColor kLineColour(0, 0, 160);
const QColor kWarning(255, 0, 0);
const QColor kGrid(225, 225, 225);

ForceChart::Axis axisAround(double low, double high)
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

ForceChart::ForceChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtChecks"));
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void ForceChart::setData(ForceChartData data)
{
    m_data = std::move(data);
    double shortest = 0;
    double longest = 1;
    double heaviest = 1;
    bool first = true;
    const auto include = [&](const ForceChartData::Point& p) {
        if (!std::isfinite(p.length) || !std::isfinite(p.load)) {
            return;
        }
        shortest = first ? p.length : std::min(shortest, p.length);
        longest = first ? p.length : std::max(longest, p.length);
        heaviest = std::max(heaviest, p.load);
        first = false;
    };
    for (const auto& point : m_data.line) {
        include(point);
    }
    for (const auto& mark : m_data.marks) {
        include(mark.at);
    }
    m_length = axisAround(std::max(0.0, shortest), longest);
    m_load = axisAround(0, heaviest * 1.05);
    update();
}

QRectF ForceChart::plotArea() const
{
    return QRectF(kLeftMargin, kTopMargin, std::max(1.0, width() - kLeftMargin - kRightMargin),
                  std::max(1.0, height() - kTopMargin - kBottomMargin));
}

QPointF ForceChart::toWidget(ForceChartData::Point point) const
{
    const QRectF area = plotArea();
    const double x =
        area.left() + (point.length - m_length.low) / (m_length.high - m_length.low) * area.width();
    const double y = area.bottom() - (point.load - m_load.low) / (m_load.high - m_load.low) * area.height();
    return {x, y};
}

void ForceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QFontMetricsF metrics(font());

    // The grid and the ticks in round steps.
    for (double v = m_length.low; v <= m_length.high + m_length.step / 2; v += m_length.step) {
        const double x = toWidget({v, 0}).x();
        painter.setPen(kGrid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(Qt::black);
        const QString text = tickText(v, m_length.step);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, area.bottom() + metrics.height()),
                         text);
    }
    for (double v = m_load.low; v <= m_load.high + m_load.step / 2; v += m_load.step) {
        const double y = toWidget({m_length.low, v}).y();
        painter.setPen(kGrid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        const QString text = tickText(v, m_load.step);
        painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2),
                         text);
    }
    painter.setPen(Qt::black);
    painter.drawRect(area);
    const QString lengthCaption = QStringLiteral("長さ (mm)");
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(lengthCaption) / 2,
                             area.bottom() + 2 * metrics.height() + 2),
                     lengthCaption);
    painter.drawText(QPointF(4, area.top() - 10), QStringLiteral("荷重 (kgf)"));

    // The spring's line.
    if (m_data.line.size() >= 2) {
        QPainterPath path(toWidget(m_data.line.front()));
        for (std::size_t i = 1; i < m_data.line.size(); ++i) {
            path.lineTo(toWidget(m_data.line[i]));
        }
        painter.setPen(QPen(kLineColour, 2));
        painter.drawPath(path);
    }

    // The marks, a length's line dashed, a point's dot; labels beside them.
    painter.setClipRect(rect());
    for (const auto& mark : m_data.marks) {
        const QColor colour = mark.warning ? kWarning : QColor(Qt::black);
        const QPointF at = toWidget(mark.at);
        if (mark.style == ForceChartData::Mark::Style::Length) {
            painter.setPen(QPen(colour, 1, Qt::DashLine));
            painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
            painter.setPen(colour);
            painter.save();
            painter.translate(at.x() + metrics.ascent() / 2 - 1, area.top() + 4);
            painter.rotate(90);
            painter.drawText(QPointF(0, 0), mark.label);
            painter.restore();
        } else {
            painter.setPen(colour);
            painter.setBrush(colour);
            painter.drawEllipse(at, 3.5, 3.5);
            painter.setBrush(Qt::NoBrush);
            // The label to the right, or to the left where the right has no room.
            const double labelWidth = metrics.horizontalAdvance(mark.label);
            const double left = at.x() + 6 + labelWidth > width() - 2 ? at.x() - 6 - labelWidth : at.x() + 6;
            painter.drawText(QPointF(left, at.y() - 6), mark.label);
        }
    }
}

} // namespace helmaro
