/*
 * Draws a page through a QPainter that it borrows, keeping its own pen, line style, font and
 * current point. The setters change these copies and pass them to the painter at once, so later
 * drawing calls use them. The painter must already be active at construction, which sets its pen,
 * brush, font and render hints, and must outlive the canvas.
 */
#include "ui/print/PainterCanvas.h"

#include "ui/widgets/Faces.h"
#include "ui/widgets/Resources.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace helmaro {

namespace {

// The dash-dot pattern of a centre line, in sheet units: a long dash, a gap, a dot, a gap.
constexpr double kDash = 2.0;
constexpr double kGap = 0.6;
constexpr double kDot = 0.2;
constexpr double kSheetWidth = 199.0;

} // namespace

const char* picturePath(SpringPicture picture)
{
    switch (picture) {
    case SpringPicture::TensionRoundOpposite:
        return pictures::kRoundOpposite;
    case SpringPicture::TensionRoundSame:
        return pictures::kRoundSame;
    case SpringPicture::TensionUOpposite:
        return pictures::kUOpposite;
    case SpringPicture::TensionUSame:
        return pictures::kUSame;
    case SpringPicture::Compression:
        return pictures::kCompression;
    }
    // Reached only by a value outside the enumerators.
    return pictures::kCompression;
}

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : m_painter(painter), m_width(width), m_height(height), m_font(gothicFace())
{
    m_pen.setColor(Qt::black);
    m_pen.setCapStyle(Qt::RoundCap);
    m_pen.setJoinStyle(Qt::RoundJoin);
    // Width 0 is Qt's cosmetic pen, one pixel wide under any scaling.
    m_pen.setWidth(0);
    applyPen();
    // Rectangles and ellipses are therefore filled white and cover what was drawn beneath them, so
    // the drawing order matters.
    m_painter.setBrush(Qt::white);
    // A page begins in 9 points.
    m_font.setPointSize(9);
    m_painter.setFont(m_font);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void PainterCanvas::applyPen()
{
    if (m_style == PenStyle::DashDot) {
        // Qt measures a dash pattern in pen widths; the centre line's pattern is set in sheet
        // units, so that it looks the same on any device.
        const double unit = std::max(1, m_pen.width());
        // On a device 1990 pixels wide a sheet unit is 10 pixels; a pen 4 wide then gets a dash of
        // 5, gaps of 1.5 and a dot of 0.5, raised to 1. The lower bound on `unit` avoids dividing
        // by a pen width of 0.
        const double pixelsPerUnit = m_width / kSheetWidth;
        m_pen.setDashPattern({kDash * pixelsPerUnit / unit, kGap * pixelsPerUnit / unit,
                              std::max(1.0, kDot * pixelsPerUnit / unit), kGap * pixelsPerUnit / unit});
    } else {
        m_pen.setStyle(Qt::SolidLine);
    }
    m_painter.setPen(m_pen);
}

void PainterCanvas::setPenStyle(PenStyle style)
{
    m_style = style;
    applyPen();
}

void PainterCanvas::setPenWidth(int pixels)
{
    m_pen.setWidth(pixels);
    // The dash pattern depends on the pen width and has to be worked out again.
    applyPen();
}

void PainterCanvas::setFontSize(int points)
{
    m_font.setPointSize(points);
    m_painter.setFont(m_font);
}

void PainterCanvas::moveTo(int x, int y)
{
    m_current = {x, y};
}

void PainterCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    m_painter.drawLine(m_current, to);
    m_current = to;
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    m_painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    m_painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void PainterCanvas::textOut(int x, int y, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    const QFontMetrics metrics(m_font, m_painter.device());
    // Text is opaque: a white box of its measured size first clears what lies behind it.
    m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()), Qt::white);
    // The caller gives the top left corner but Qt draws from the baseline, hence the added ascent.
    m_painter.drawText(QPoint(x, y + metrics.ascent()), shown);
}

void PainterCanvas::stretchDraw(int x1, int y1, int x2, int y2, SpringPicture picture)
{
    const QImage image(QString::fromLatin1(picturePath(picture)));
    m_painter.drawImage(QRect(QPoint(x1, y1), QPoint(x2, y2)), image);
}

} // namespace helmaro
