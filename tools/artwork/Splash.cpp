#include "Splash.h"

#include "WireRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kSamples = 4;
constexpr double kPi = std::numbers::pi;

struct Colour
{
    double r = 0, g = 0, b = 0;

    Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Colour operator*(double k) const { return {r * k, g * k, b * k}; }
    Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b}; }
};

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A soft light in the surroundings: its direction (y up, z towards the viewer), colour and
// how tightly it gathers round its direction.
struct Lobe
{
    Vec3 direction;
    Colour colour;
    double tightness;
};

// The studio that the polished wire reflects: a bright sky fading to a darker floor with a
// darker band at the horizon, a large soft box up and to the left, and faint coloured cards
// round about that give the metal its green, pink and violet tints.
Colour environment(const Vec3& r)
{
    const double sky = smoothstep(-0.25, 0.85, r.y);
    const double horizon = std::exp(-std::pow((r.y + 0.02) / 0.10, 2));
    Colour c = Colour{0.16, 0.16, 0.17} * (1 - sky) + Colour{0.95, 0.96, 0.98} * sky;
    c = c * (1 - 0.75 * horizon);

    static const Lobe lobes[] = {
        {Vec3{-0.55, 0.65, 0.52}.normalized(), {1.60, 1.60, 1.58}, 10}, // soft box
        {Vec3{-0.95, -0.10, 0.30}.normalized(), {0.04, 0.22, 0.10}, 6}, // green card, left
        {Vec3{0.90, 0.15, 0.40}.normalized(), {0.20, 0.05, 0.11}, 6},   // pink card, right
        {Vec3{0.10, -0.85, 0.50}.normalized(), {0.09, 0.04, 0.18}, 6},  // violet card, below
    };
    for (const Lobe& lobe : lobes) {
        c = c + lobe.colour * std::exp(lobe.tightness * (r.dot(lobe.direction) - 1));
    }
    return c;
}

// Polished steel: mostly what it reflects, a little of its own grey, and the key light's
// sharp highlight; `open` (0 to 1) is how much of the surroundings the point sees past the
// spring itself.
Colour steel(const Vec3& normal, double open)
{
    const Vec3 view{0, 0, 1};
    const Vec3 n = normal.normalized();
    const Vec3 r = n * (2 * n.dot(view)) - view;
    const Vec3 key = Vec3{-0.45, 0.60, 0.66}.normalized();
    const double highlight = std::pow(std::max(0.0, r.dot(key)), 120) * 1.6;
    const Colour tint{0.90, 0.91, 0.93};
    return (Colour{0.05, 0.05, 0.055} + environment(r) * tint * 0.9) * open + Colour{1, 1, 1} * highlight;
}

double toSrgb(double linear)
{
    const double v = std::clamp(linear, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// One pass of a Gaussian blur along rows (`alongRows`) or columns.
std::vector<double> blurPass(const std::vector<double>& source, int width, int height,
                             const std::vector<double>& kernel, bool alongRows)
{
    const int reach = static_cast<int>(kernel.size() / 2);
    std::vector<double> result(source.size(), 0.0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double v = 0;
            for (int i = -reach; i <= reach; ++i) {
                const int sx = alongRows ? std::clamp(x + i, 0, width - 1) : x;
                const int sy = alongRows ? y : std::clamp(y + i, 0, height - 1);
                v += kernel[static_cast<std::size_t>(i + reach)] *
                     source[static_cast<std::size_t>(sy * width + sx)];
            }
            result[static_cast<std::size_t>(y * width + x)] = v;
        }
    }
    return result;
}

// Separable Gaussian blur of a single-channel picture.
std::vector<double> blurred(const std::vector<double>& source, int width, int height, double sigma)
{
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> kernel(static_cast<std::size_t>(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel[static_cast<std::size_t>(i + reach)] = std::exp(-0.5 * i * i / (sigma * sigma));
        sum += kernel[static_cast<std::size_t>(i + reach)];
    }
    for (double& k : kernel) {
        k /= sum;
    }
    return blurPass(blurPass(source, width, height, kernel, true), width, height, kernel, false);
}

// The spring in view space (x right, y down, z towards the viewer): six turns round an axis
// that falls to the lower right and comes towards the viewer there.
struct Spring
{
    Wire wire;
    Vec3 start; // on the axis
    Vec3 axis;
    Vec3 end;     // the centre of the cut face at the near end
    Vec3 outward; // its normal
};

Spring spring()
{
    const Vec3 axis = Vec3{1.0, 0.52, 0.55}.normalized();
    const Vec3 across = axis.cross(Vec3{0, 0, 1}).normalized();
    const Vec3 third = axis.cross(across);
    const double turns = 6.0;
    const double radius = 37.0;
    const double wire = 7.0;
    const double pitch = 44.0;
    const double length = turns * pitch;
    const Vec3 middle{166, 92, 0};
    const Vec3 start = middle - axis * (length / 2);
    // The phase puts the near end at the underside of the last turn, where the wire comes
    // towards the viewer and its cut faces it.
    const double phase = kPi;

    CentreLine line(0.08);
    line.curve(
        [&](double t) {
            const double a = 2 * kPi * turns * t + phase;
            return start + axis * (length * t) + across * (radius * std::cos(a)) +
                   third * (radius * std::sin(a));
        },
        turns * 2 * kPi * radius * 1.1);
    const std::vector<Vec3>& c = line.points();
    return Spring{Wire{c, wire, End::Square, End::Square}, start, axis, c.back(),
                  (c.back() - c[c.size() - 2]).normalized()};
}

} // namespace

QImage splashPicture()
{
    WireRaster raster(kWidth, kHeight, kSamples);
    const Spring coil = spring();
    raster.draw(coil.wire);
    // Surfaces facing the spring's axis see mostly the spring's other turns: a cheap ambient
    // occlusion from the direction of the normal relative to the axis.
    const auto openness = [&](double x, double y, double z, const Vec3& n) {
        const Vec3 p{x, y, z};
        const Vec3 fromAxis = (p - coil.start) - coil.axis * (p - coil.start).dot(coil.axis);
        const double outwards = n.dot(fromAxis.normalized());
        return 0.45 + 0.55 * smoothstep(-0.9, 0.6, outwards);
    };

    // Coverage of each pixel, and the shaded colour of the wire in it.
    const int s = raster.scale();
    std::vector<double> coverage(static_cast<std::size_t>(kWidth * kHeight), 0.0);
    std::vector<Colour> wireColour(coverage.size());
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            Colour sum;
            int count = 0;
            for (int y = py * s; y < (py + 1) * s; ++y) {
                for (int x = px * s; x < (px + 1) * s; ++x) {
                    if (raster.covered(x, y)) {
                        const Vec3& n = raster.normal(x, y);
                        const double wx = (x + 0.5) / s;
                        const double wy = (y + 0.5) / s;
                        Colour c = steel({n.x, -n.y, n.z}, openness(wx, wy, raster.depth(x, y), n));
                        if (n.dot(coil.outward) > 0.9999) {
                            // The ground cut face: lighter towards the key light's side, with
                            // faint rings left by the grinding.
                            const double dx = (wx - coil.end.x) / coil.wire.radius;
                            const double dy = (wy - coil.end.y) / coil.wire.radius;
                            const double out = std::hypot(dx, dy);
                            const double rings = 0.04 * std::sin(out * 9 * kPi);
                            const double rim = 1 - 0.45 * smoothstep(0.78, 1.0, out);
                            c = c * ((1.0 - 0.18 * (dx + dy) + rings) * rim);
                        }
                        sum = sum + c;
                        ++count;
                    }
                }
            }
            const std::size_t i = static_cast<std::size_t>(py * kWidth + px);
            coverage[i] = static_cast<double>(count) / (s * s);
            if (count > 0) {
                wireColour[i] = sum * (1.0 / count);
            }
        }
    }

    // A soft shadow thrown down and to the left, on a white ground shaded towards the lower
    // left corner.
    const std::vector<double> shadow = blurred(coverage, kWidth, kHeight, 7.0);
    const int shadowDx = 12;
    const int shadowDy = -16;

    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const double corner =
                std::hypot(px / static_cast<double>(kWidth), (kHeight - py) / static_cast<double>(kHeight));
            // The shade fades out at the picture's left and bottom edges, so that the picture
            // meets the title window's white without a seam.
            const double edges = smoothstep(0, 48, px) * smoothstep(0, 36, kHeight - 1 - py);
            const double shade = 1 - 0.20 * std::pow(std::clamp(1 - corner / 1.1, 0.0, 1.0), 1.6) * edges;
            const int sx = std::clamp(px + shadowDx, 0, kWidth - 1);
            const int sy = std::clamp(py + shadowDy, 0, kHeight - 1);
            const double darkened = 1 - 0.30 * shadow[static_cast<std::size_t>(sy * kWidth + sx)];
            const Colour ground = Colour{1, 1, 1} * (shade * darkened);
            const std::size_t i = static_cast<std::size_t>(py * kWidth + px);
            const Colour c = ground * (1 - coverage[i]) + wireColour[i] * coverage[i];
            picture.setPixel(px, py,
                             qRgb(static_cast<int>(std::lround(toSrgb(c.r) * 255)),
                                  static_cast<int>(std::lround(toSrgb(c.g) * 255)),
                                  static_cast<int>(std::lround(toSrgb(c.b) * 255))));
        }
    }
    return picture;
}

} // namespace artwork
