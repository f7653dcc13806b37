/*
 * Turns letter grids into 16 x 16 pictures and derives a disabled look from a finished one. Each
 * icon function holds its own grid and hands it with a palette to fromRows, which paints a fresh
 * image. disabledVariant works from pixels alone, so what survives in it depends on how dark the
 * palette colours are.
 */
#include "Icons.h"

#include <array>
#include <map>
#include <string_view>

namespace artwork {

namespace {

using PixelRows = std::array<std::string_view, 16>;

// Each letter a colour; '.' is transparent.
QImage fromRows(const PixelRows& rows, const std::map<char, QRgb>& palette)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop skips '.', so the background has to be
    // cleared first.
    icon.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Neither index is checked here, so every row needs at least 16 characters.
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c != '.') {
                // A letter that is missing from the palette makes at() throw std::out_of_range
                // instead of painting a wrong colour.
                icon.setPixel(x, y, palette.at(c));
            }
        }
    }
    return icon;
}

} // namespace

QImage doorIcon()
{
    // A panelled wooden door in its frame, with a brass knob.
    static constexpr PixelRows rows{
        "................", //
        "..kkkkkkkkkkkkk.", //
        "..kfffffffffffk.", //
        "..kfkkkkkkkkkfk.", //
        "..kfkhwwwwwwkfk.", //
        "..kfkhwddddwkfk.", //
        "..kfkhwdwwdwkfk.", //
        "..kfkhwddddwkfk.", //
        "..kfkhwwwwwwkfk.", //
        "..kfkhwwwwyykfk.", //
        "..kfkhwddddwkfk.", //
        "..kfkhwdwwdwkfk.", //
        "..kfkhwdwwdwkfk.", //
        "..kfkhwddddwkfk.", //
        "..kfkkkkkkkkkfk.", //
        "kkkkkkkkkkkkkkkk", //
    };
    return fromRows(rows, {{'k', qRgb(0, 0, 0)},
                           {'f', qRgb(128, 128, 128)},
                           {'h', qRgb(214, 150, 92)},
                           {'w', qRgb(166, 96, 42)},
                           {'d', qRgb(104, 56, 20)},
                           {'y', qRgb(255, 214, 0)}});
}

QImage bookIcon()
{
    // Two white pages spread open over a blue cover, lines of text on each.
    static constexpr PixelRows rows{
        "................", //
        "................", //
        ".kkkk......kkkk.", //
        "kwwwwkk..kkwwwwk", //
        "kwggwwwkkwwwggwk", //
        "kwwwwwwkkwwwwwwk", //
        "kwgggwwkkwwgggwk", //
        "kwwwwwwkkwwwwwwk", //
        "kwggwwwkkwwwggwk", //
        "kwwwwwwkkwwwwwwk", //
        "kwgggwwkkwwgggwk", //
        "kwwwwwwkkwwwwwwk", //
        "kkkkkwwkkwwkkkkk", //
        "kbbbbkkkkkkbbbbk", //
        ".kkkkbbbbbbkkkk.", //
        ".....kkkkkk.....", //
    };
    return fromRows(rows, {{'k', qRgb(0, 0, 0)},
                           {'w', qRgb(255, 255, 255)},
                           {'g', qRgb(128, 128, 128)},
                           {'b', qRgb(0, 64, 192)}});
}

QImage blockIcon()
{
    // A blue block leaning to the right: light top, mid front, dark side.
    static constexpr PixelRows rows{
        "................", //
        ".......kkkkkkkk.", //
        "......klllllllkk", //
        ".....klllllllkdk", //
        "....kkkkkkkkkddk", //
        "....kmmmmmmmkddk", //
        "...kmmmmmmmkddk.", //
        "...kmmmmmmmkddk.", //
        "...kmmmmmmmkdk..", //
        "..kmmmmmmmkddk..", //
        "..kmmmmmmmkdk...", //
        "..kmmmmmmmkdk...", //
        ".kmmmmmmmkddk...", //
        ".kmmmmmmmkdk....", //
        ".kkkkkkkkkkk....", //
        "................", //
    };
    return fromRows(
        rows,
        {{'k', qRgb(0, 0, 0)}, {'l', qRgb(128, 176, 255)}, {'m', qRgb(0, 64, 224)}, {'d', qRgb(0, 24, 112)}});
}

QImage disabledVariant(const QImage& icon)
{
    // The dark parts of the picture, embossed: grey, with a white shadow one pixel down and
    // to the right. Light parts disappear, as on any disabled button.
    QImage greyed(icon.size(), QImage::Format_ARGB32);
    greyed.fill(Qt::transparent);
    const auto dark = [&](int x, int y) {
        const QRgb p = icon.pixel(x, y);
        // The alpha test comes first because a transparent pixel is stored as black and would
        // otherwise count as dark. qGray weighs red, green and blue 11:16:5, so the block's front
        // (0, 64, 224) gives 67 and is kept, while its top (128, 176, 255) gives 171 and vanishes.
        return qAlpha(p) > 0 && qGray(p) < 100;
    };
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // A dark pixel in the last column or row has no room for its shadow, which is dropped.
            if (dark(x, y) && x + 1 < icon.width() && y + 1 < icon.height()) {
                greyed.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
            }
        }
    }
    // Grey goes on in a second pass so that it covers any shadow that fell on another dark pixel.
    // White then remains only along the lower right edges of dark areas; in a single pass, shadows
    // would overwrite grey.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (dark(x, y)) {
                greyed.setPixel(x, y, qRgb(128, 128, 128));
            }
        }
    }
    return greyed;
}

} // namespace artwork
