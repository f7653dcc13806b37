#include "VectorIcon.h"

#include <QPainter>
#include <cmath>
#include <cstdio>

namespace artwork {

namespace {

constexpr double kUnits = 256;

QByteArray number(double value)
{
    // Two decimals, no trailing zeros: short and the same on every run.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100 + 0.0);
    QByteArray out(text);
    while (out.contains('.') && (out.endsWith('0') || out.endsWith('.'))) {
        out.chop(1);
    }
    return out == "-0" ? QByteArray("0") : out;
}

QByteArray colour(const QColor& c)
{
    return c.name(QColor::HexRgb).toLatin1();
}

QByteArray pathData(const QPainterPath& path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += 'M' + number(e.x) + ' ' + number(e.y);
        } else if (e.isLineTo()) {
            d += 'L' + number(e.x) + ' ' + number(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += 'C' + number(e.x) + ' ' + number(e.y) + ' ' + number(c2.x) + ' ' + number(c2.y) + ' ' +
                 number(end.x) + ' ' + number(end.y);
            i += 2;
        }
    }
    // A path that ends where it started is closed.
    if (path.elementCount() > 2 && path.elementAt(0).x == path.elementAt(path.elementCount() - 1).x &&
        path.elementAt(0).y == path.elementAt(path.elementCount() - 1).y) {
        d += 'Z';
    }
    return d;
}

} // namespace

QImage renderIcon(const VectorIcon& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kUnits, size / kUnits);
    for (const Shape& shape : icon.shapes) {
        if (shape.gradient) {
            QLinearGradient gradient(shape.gradient->from, shape.gradient->to);
            gradient.setColorAt(0, shape.gradient->start);
            gradient.setColorAt(1, shape.gradient->end);
            painter.setBrush(gradient);
        } else if (shape.fill) {
            painter.setBrush(*shape.fill);
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        if (shape.stroke) {
            painter.setPen(
                QPen(*shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.drawPath(shape.path);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray svgOf(const VectorIcon& icon)
{
    QByteArray defs;
    QByteArray body;
    int gradients = 0;
    for (const Shape& shape : icon.shapes) {
        QByteArray fill = "none";
        if (shape.gradient) {
            const QByteArray id = "g" + QByteArray::number(++gradients);
            defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                    number(shape.gradient->from.x()) + "\" y1=\"" + number(shape.gradient->from.y()) +
                    "\" x2=\"" + number(shape.gradient->to.x()) + "\" y2=\"" +
                    number(shape.gradient->to.y()) + "\"><stop offset=\"0\" stop-color=\"" +
                    colour(shape.gradient->start) + "\"/><stop offset=\"1\" stop-color=\"" +
                    colour(shape.gradient->end) + "\"/></linearGradient>";
            fill = "url(#" + id + ")";
        } else if (shape.fill) {
            fill = colour(*shape.fill);
        }
        body += "<path d=\"" + pathData(shape.path) + "\" fill=\"" + fill + "\"";
        if (shape.stroke) {
            body += " stroke=\"" + colour(*shape.stroke) + "\" stroke-width=\"" + number(shape.strokeWidth) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        }
        body += "/>\n";
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
           "256\">\n" +
           (defs.isEmpty() ? QByteArray() : "<defs>" + defs + "</defs>\n") + body + "</svg>\n";
}

} // namespace artwork
