#pragma once

// The drawing surface of one printed page, in device pixels already mapped from sheet units.
// The drawing knows nothing else of printers: the Qt side implements this over QPainter, the
// tests over a recorder.

#include <string>

namespace helmaro {

// The pictures a drawing can stretch into its figure slot.
enum class SpringPicture
{
    TensionRoundOpposite, // imgTsp1
    TensionRoundSame,     // imgTsp2
    TensionUOpposite,     // imgTsp3
    TensionUSame,         // imgTsp4
    Compression,          // imgCsp
};

enum class PenStyle
{
    Solid,
    DashDot,
};

class PrintCanvas
{
public:
    virtual ~PrintCanvas() = default;

    // The printable area, in device pixels.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual void setPenStyle(PenStyle style) = 0;
    // 0 is the thinnest line the device draws.
    virtual void setPenWidth(int pixels) = 0;
    virtual void setFontSize(int points) = 0;

    virtual void moveTo(int x, int y) = 0;
    // Draws from the current position, which then moves to (x, y).
    virtual void lineTo(int x, int y) = 0;
    // Outline with the pen, inside painted white.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // The text's cell has its top-left corner at (x, y), on an opaque white background.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual void stretchDraw(int x1, int y1, int x2, int y2, SpringPicture picture) = 0;
};

} // namespace helmaro
