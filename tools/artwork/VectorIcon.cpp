#include "VectorIcon.h"

#include <QPainter>
#include <algorithm>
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
    // Anti-aliasing of our own, so that the bytes are the same on every processor: Qt's raster
    // engine only decides which shape covers each of factor x factor samples of a pixel (flat
    // fills without anti-aliasing, which come out the same whatever code path the processor
    // picks); the colours, the gradients and the averaging are integer or exactly rounded
    // arithmetic here. Qt's own anti-aliased blending differs by a step at edges from one
    // processor to another.
    const int factor = std::min(16, 2048 / size);
    const int side = size * factor;
    const double unitsPerSample = kUnits / side;

    // Each shape's fill and stroke get an owner number, painted as a flat colour: the last one
    // painted over a sample owns it, as painting in order would colour it.
    struct Paint
    {
        const Shape* shape;
        bool stroke;
    };
    std::vector<Paint> paints;
    const auto ownerColour = [](std::size_t owner) {
        return QColor::fromRgb(0xff000000u | static_cast<QRgb>(owner));
    };
    QImage owners(side, side, QImage::Format_RGB32);
    owners.fill(0);
    {
        QPainter painter(&owners);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(1 / unitsPerSample, 1 / unitsPerSample);
        for (const Shape& shape : icon.shapes) {
            if (shape.fill || shape.gradient) {
                paints.push_back({&shape, false});
                painter.setPen(Qt::NoPen);
                painter.setBrush(ownerColour(paints.size()));
                painter.drawPath(shape.path);
            }
            if (shape.stroke) {
                paints.push_back({&shape, true});
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(ownerColour(paints.size()), shape.strokeWidth, Qt::SolidLine,
                                    Qt::RoundCap, Qt::RoundJoin));
                painter.drawPath(shape.path);
            }
        }
    }

    // The colour of a sample at (x, y) in icon units; a gradient pads beyond its ends.
    const auto colourAt = [](const Paint& paint, double x, double y) {
        const Shape& shape = *paint.shape;
        if (paint.stroke) {
            return shape.stroke->rgb();
        }
        if (!shape.gradient) {
            return shape.fill->rgb();
        }
        const Gradient& g = *shape.gradient;
        const double dx = g.to.x() - g.from.x();
        const double dy = g.to.y() - g.from.y();
        const double t =
            std::clamp(((x - g.from.x()) * dx + (y - g.from.y()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const auto mix = [t](int a, int b) { return a + static_cast<int>(std::lround((b - a) * t)); };
        return qRgb(mix(g.start.red(), g.end.red()), mix(g.start.green(), g.end.green()),
                    mix(g.start.blue(), g.end.blue()));
    };

    // Each pixel: the mean colour of its covered samples, the covered share as its alpha.
    QImage image(size, size, QImage::Format_ARGB32);
    const int samples = factor * factor;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int covered = 0;
            int red = 0, green = 0, blue = 0;
            for (int sy = py * factor; sy < (py + 1) * factor; ++sy) {
                const QRgb* row = reinterpret_cast<const QRgb*>(owners.constScanLine(sy));
                for (int sx = px * factor; sx < (px + 1) * factor; ++sx) {
                    const unsigned owner = row[sx] & 0xffffffu;
                    if (owner == 0) {
                        continue;
                    }
                    const QRgb c =
                        colourAt(paints[owner - 1], (sx + 0.5) * unitsPerSample, (sy + 0.5) * unitsPerSample);
                    ++covered;
                    red += qRed(c);
                    green += qGreen(c);
                    blue += qBlue(c);
                }
            }
            const auto mean = [covered](int sum) {
                return covered ? (2 * sum + covered) / (2 * covered) : 0;
            };
            image.setPixel(
                px, py, qRgba(mean(red), mean(green), mean(blue), (510 * covered + samples) / (2 * samples)));
        }
    }
    return image;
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
