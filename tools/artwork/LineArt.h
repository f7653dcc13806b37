#pragma once

// Line art from a wire raster: the outlines of the wire (where wire meets background, and
// where one piece of wire passes in front of another) as lines of an even width, reduced to
// one bit per picture pixel; and the thin drafting lines drawn onto such a picture.

#include "WireRaster.h"

#include <QImage>
#include <vector>

namespace artwork {

struct Circle
{
    double x, y, radius;
};

// The circles that show where wires are broken off (their ends marked End::Section).
std::vector<Circle> sectionsOf(const std::vector<Wire>& wires);

// A black-on-white picture of the raster's outlines, `lineWidth` picture pixels wide and
// centred on the outline, with the given circles drawn in the same line. `apart`: how far
// along the wire two samples must lie to count as different pieces (more than the wire's
// diameter, less than any loop of it).
QImage outlines(const WireRaster& raster, double lineWidth, double apart,
                const std::vector<Circle>& circles = {});

// One-pixel lines in black.
void verticalLine(QImage& picture, int column, int fromRow, int toRow);
// A dash-dot centre line: `on` pixels, `off`, a `dot`, `off`, repeated, from `fromColumn`.
void dashDotLine(QImage& picture, int row, int fromColumn, int toColumn, int on = 6, int off = 2,
                 int dot = 2);

// The finished 1-bit picture, white 0 and black 1 in its colour table.
QImage toMono(const QImage& picture);

} // namespace artwork
