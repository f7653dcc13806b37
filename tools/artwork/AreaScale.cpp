#include "AreaScale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace artwork {

namespace {

// On an axis of `from` old pixels and `to` new ones, measured in units of which each old pixel
// spans `to` and each new one `from`: the old pixels each new one covers, with the overlap.
struct Share
{
    int source;
    std::int64_t overlap;
};

std::vector<std::vector<Share>> sharesOf(int from, int to)
{
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    for (int j = 0; j < to; ++j) {
        const std::int64_t begin = std::int64_t{j} * from;
        const std::int64_t end = begin + from;
        for (int i = static_cast<int>(begin / to); i < from && std::int64_t{i} * to < end; ++i) {
            const std::int64_t overlap =
                std::min(end, std::int64_t{i + 1} * to) - std::max(begin, std::int64_t{i} * to);
            if (overlap > 0) {
                shares[static_cast<std::size_t>(j)].push_back({i, overlap});
            }
        }
    }
    return shares;
}

} // namespace

QImage areaAveraged(const QImage& picture, int width, int height)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const auto across = sharesOf(source.width(), width);
    const auto down = sharesOf(source.height(), height);
    // Every new pixel's overlaps add up to the old picture's width times its height.
    const std::int64_t whole = std::int64_t{source.width()} * source.height();
    QImage scaled(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::int64_t red = 0, green = 0, blue = 0;
            for (const Share& row : down[static_cast<std::size_t>(y)]) {
                for (const Share& column : across[static_cast<std::size_t>(x)]) {
                    const QRgb p = source.pixel(column.source, row.source);
                    const std::int64_t weight = row.overlap * column.overlap;
                    red += weight * qRed(p);
                    green += weight * qGreen(p);
                    blue += weight * qBlue(p);
                }
            }
            const auto mean = [whole](std::int64_t sum) {
                return static_cast<int>((2 * sum + whole) / (2 * whole));
            };
            scaled.setPixel(x, y, qRgb(mean(red), mean(green), mean(blue)));
        }
    }
    return scaled;
}

} // namespace artwork
