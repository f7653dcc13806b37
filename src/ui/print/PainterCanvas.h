#pragma once

// The drawing surface of a printed page over QPainter: a printer's page or a PDF writer's.
// Fonts are in points at the device's resolution, in the interface's gothic face; a text
// stands by its cell's top-left corner on an opaque white background and is never clipped or
// wrapped; pictures are stretched into their box.

#include "core/drawing/PrintCanvas.h"

#include <QFont>
#include <QPen>
#include <QPoint>

class QPainter;

namespace helmaro {

class PainterCanvas : public PrintCanvas
{
public:
    // `width` and `height`: the printable area in device pixels, which the painter's origin
    // stands at the top-left corner of.
    PainterCanvas(QPainter& painter, int width, int height);

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    void setPenStyle(PenStyle style) override;
    void setPenWidth(int pixels) override;
    void setFontSize(int points) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    void stretchDraw(int x1, int y1, int x2, int y2, SpringPicture picture) override;

private:
    void applyPen();

    QPainter& m_painter;
    int m_width;
    int m_height;
    QPen m_pen;
    PenStyle m_style = PenStyle::Solid;
    QFont m_font;
    QPoint m_current;
};

// The resource path of a spring picture.
const char* picturePath(SpringPicture picture);

} // namespace helmaro
