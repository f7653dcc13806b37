/*
 * Turns a sampled wire raster into a black-on-white drawing. outlines marks ink on the fine sample
 * grid, along the edges the raster reports and round the circles from sectionsOf, then reduces it
 * to picture pixels. The line helpers write RGB black onto that picture, so toMono, which swaps
 * colours for table indices, comes after them.
 */
#include "LineArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

std::vector<Circle> sectionsOf(const std::vector<Wire>& wires)
{
    std::vector<Circle> circles;
    for (const Wire& wire : wires) {
        // Depth is dropped, as the circle lies in the picture plane. A wire marked at both ends
        // gives two circles, and a marked wire needs at least one centre point.
        if (wire.start == End::Section) {
            circles.push_back({wire.centre.front().x, wire.centre.front().y, wire.radius});
        }
        if (wire.end == End::Section) {
            circles.push_back({wire.centre.back().x, wire.centre.back().y, wire.radius});
        }
    }
    return circles;
}

QImage outlines(const WireRaster& raster, double lineWidth, double apart, const std::vector<Circle>& circles)
{
    const int w = raster.width();
    const int h = raster.height();
    const int s = raster.scale();

    // Every sample within half the line width of a place where neighbouring samples differ.
    std::vector<unsigned char> ink(static_cast<std::size_t>(w) * h, 0);
    const double half = lineWidth * s / 2.0;
    const int reach = static_cast<int>(std::ceil(half));
    const auto stamp = [&](double cx, double cy) {
        for (int y = std::max(0, static_cast<int>(cy - reach));
             y <= std::min(h - 1, static_cast<int>(cy + reach)); ++y) {
            for (int x = std::max(0, static_cast<int>(cx - reach));
                 x <= std::min(w - 1, static_cast<int>(cx + reach)); ++x) {
                const double dx = x + 0.5 - cx;
                const double dy = y + 0.5 - cy;
                if (dx * dx + dy * dy <= half * half) {
                    ink[static_cast<std::size_t>(y) * w + x] = 1;
                }
            }
        }
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Comparing only with the right and lower neighbours meets each adjacent pair once.
            // The stamp is centred on the border between the two samples, so the line lies evenly
            // on both sides.
            if (x + 1 < w && raster.differ(x, y, x + 1, y, apart)) {
                stamp(x + 1.0, y + 0.5);
            }
            if (y + 1 < h && raster.differ(x, y, x, y + 1, apart)) {
                stamp(x + 0.5, y + 1.0);
            }
        }
    }

    for (const Circle& circle : circles) {
        // Two stamps per sample of circumference leave no gaps: radius 2.3 at scale 8 gives 232
        // steps.
        const int steps = static_cast<int>(std::ceil(2 * M_PI * circle.radius * s * 2));
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * M_PI * i / steps;
            stamp((circle.x + circle.radius * std::cos(a)) * s, (circle.y + circle.radius * std::sin(a)) * s);
        }
    }

    // A picture pixel is black when at least half of its samples are ink.
    QImage picture(w / s, h / s, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            int count = 0;
            for (int y = py * s; y < (py + 1) * s; ++y) {
                for (int x = px * s; x < (px + 1) * s; ++x) {
                    count += ink[static_cast<std::size_t>(y) * w + x];
                }
            }
            // At scale 8 a pixel has 64 samples and turns black from 32 on.
            if (2 * count >= s * s) {
                picture.setPixel(px, py, qRgb(0, 0, 0));
            }
        }
    }
    return picture;
}

void verticalLine(QImage& picture, int column, int fromRow, int toRow)
{
    for (int y = fromRow; y <= toRow; ++y) {
        picture.setPixel(column, y, qRgb(0, 0, 0));
    }
}

void dashDotLine(QImage& picture, int row, int fromColumn, int toColumn, int on, int off, int dot)
{
    // With on 5, off 2 and dot 1 the period is 10: phases 0 to 4 are the dash, 7 is the dot.
    const int period = on + off + dot + off;
    for (int x = fromColumn; x <= toColumn; ++x) {
        const int phase = (x - fromColumn) % period;
        if (phase < on || (phase >= on + off && phase < on + off + dot)) {
            picture.setPixel(x, row, qRgb(0, 0, 0));
        }
    }
}

QImage toMono(const QImage& picture)
{
    QImage mono(picture.size(), QImage::Format_Mono);
    mono.fill(0); // also the padding bits at the end of each line, which the PNG file holds
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // In a 1-bit image setPixel takes a colour table index, so a caller can later change
            // the table without touching the pixels.
            mono.setPixel(x, y, qGray(picture.pixel(x, y)) < 128 ? 1 : 0);
        }
    }
    return mono;
}

} // namespace artwork
