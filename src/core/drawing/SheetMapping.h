#pragma once

// From sheet units to device pixels: the sheet is 199 x 287 units over the whole printable
// area, W x H pixels. X = W * x / 199 and Y = H * y / 287, computed as W * x times the
// reciprocal held in extended precision and rounded to the nearest integer, ties to even.
// Pen widths are device lengths rounded the same way.

namespace helmaro {

struct SheetPoint
{
    long double x;
    long double y;
};

class SheetMapping
{
public:
    SheetMapping(int width, int height) : m_width(width), m_height(height) {}

    int x(long double sheetX) const;
    int y(long double sheetY) const;

    // W * 8 / 6000 and W * 2 / 6000: the frame's pen and every other line's.
    int thickPen() const;
    int thinPen() const;

private:
    int m_width;
    int m_height;
};

} // namespace helmaro
