#include "HookSketch.h"

#include "LineArt.h"
#include "WireRaster.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace artwork {

namespace {

constexpr int kWidth = 89;
constexpr int kHeight = 105;
constexpr double kPi = std::numbers::pi;

constexpr double kAxis = 38.5;
constexpr double kCoil = 14.0; // mean coil radius
constexpr double kWire = 2.3;  // wire radius
constexpr double kOuter = 5.0; // outer side of the hook's far end
constexpr double kHookCentre = kOuter + kCoil + kWire;
constexpr double kBody = 44.0; // where the coil body starts
constexpr double kPitch = 2 * kWire + 0.1;

// Just the glyphs of "U1,2", 5 x 7 pixels each (the comma 2 wide, reaching one row lower).
struct Glyph
{
    int width;
    std::array<std::string_view, 8> rows;
};

constexpr Glyph kU{5, {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}};
constexpr Glyph kOne{5, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."}};
constexpr Glyph kComma{2, {"..", "..", "..", "..", "..", ".#", ".#", "#."}};
constexpr Glyph kTwo{5, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####", "....."}};

void text(QImage& picture, int x, int y, std::initializer_list<Glyph> glyphs)
{
    for (const Glyph& glyph : glyphs) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                if (glyph.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#') {
                    picture.setPixel(x + column, y + row, qRgb(0, 0, 0));
                }
            }
        }
        x += glyph.width + 1;
    }
}

void horizontalLine(QImage& picture, int row, int fromColumn, int toColumn)
{
    for (int x = fromColumn; x <= toColumn; ++x) {
        picture.setPixel(x, row, qRgb(0, 0, 0));
    }
}

// A filled arrowhead on a horizontal dimension line, its tip at (x, row), pointing left
// (direction -1) or right (1).
void arrowhead(QImage& picture, int x, int row, int direction)
{
    for (int i = 0; i < 6; ++i) {
        const int spread = (i + 1) / 3;
        for (int dy = -spread; dy <= spread; ++dy) {
            picture.setPixel(x - direction * i, row + dy, qRgb(0, 0, 0));
        }
    }
}

} // namespace

QImage hookSketch()
{
    CentreLine line(0.05);
    const double top = kAxis - kCoil;
    const double bottom = kAxis + kCoil;
    // The free leg below the axis, the half-round far end, the leg into the first turn.
    line.line({kBody - 5, bottom, 0}, {kHookCentre, bottom, 0});
    line.curve(
        [&](double t) {
            const double a = (270 - 180 * t) * kPi / 180;
            return Vec3{kHookCentre + kCoil * std::cos(a), kAxis - kCoil * std::sin(a), 0};
        },
        kPi * kCoil);
    line.line(line.back(), {kBody, top, 0});
    // Six and a half close-wound turns, broken off at the bottom within the window's bevel,
    // which frames the left 81 columns.
    const double turns = 6.5;
    line.curve(
        [&](double t) {
            const double a = 2 * kPi * turns * t;
            return Vec3{kBody + kPitch * a / (2 * kPi), kAxis - kCoil * std::cos(a), kCoil * std::sin(a)};
        },
        turns * 2 * kPi * kCoil);

    WireRaster raster(kWidth, kHeight, 8);
    const Wire wire{line.points(), kWire, End::Square, End::Section};
    raster.draw(wire);
    QImage picture = outlines(raster, 1.0, 3 * kWire, sectionsOf({wire}));
    dashDotLine(picture, static_cast<int>(kAxis), 0, 80, 5, 2, 1);

    // The dimension: from the inner side of the far end to the start of the coil body.
    const int from = static_cast<int>(std::lround(kHookCentre - kCoil + kWire));
    const int to = static_cast<int>(std::lround(kBody));
    const int dimension = 90;
    verticalLine(picture, from, static_cast<int>(kAxis) + 2, dimension + 5);
    verticalLine(picture, to, static_cast<int>(bottom + kWire) + 2, dimension + 5);
    horizontalLine(picture, dimension, from, to);
    arrowhead(picture, from, dimension, -1);
    arrowhead(picture, to, dimension, 1);
    // "U1,2" centred over the dimension line: 5 + 1 + 5 + 1 + 2 + 1 + 5 pixels wide.
    text(picture, (from + to) / 2 - 10, dimension - 11, {kU, kOne, kComma, kTwo});

    QImage sketch = toMono(picture);
    sketch.setColorTable({qRgba(255, 255, 255, 0), qRgb(0, 0, 0)});
    return sketch;
}

} // namespace artwork
