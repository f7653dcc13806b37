#pragma once

// An icon as vector shapes on a 256-unit square, drawn two ways from the same shapes: as a PNG
// of any size (anti-aliased by supersampling in our own arithmetic, so the same bytes on every
// processor) and as SVG text for the scalable icon. Shapes are painted in order; each has a
// fill (a colour or a vertical or slanted two-colour gradient) and an optional round-capped
// stroke.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <optional>
#include <vector>

namespace artwork {

struct Gradient
{
    QPointF from;
    QPointF to;
    QColor start;
    QColor end;
};

struct Shape
{
    QPainterPath path;
    std::optional<QColor> fill;
    std::optional<Gradient> gradient; // instead of a plain fill
    std::optional<QColor> stroke;
    double strokeWidth = 0;
};

struct VectorIcon
{
    std::vector<Shape> shapes;
};

QImage renderIcon(const VectorIcon& icon, int size);
QByteArray svgOf(const VectorIcon& icon);

} // namespace artwork
