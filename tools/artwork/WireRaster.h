#pragma once

// A depth buffer of wire, seen along the z axis from the front. Each wire is drawn as the
// union of spheres along its centre line (which is the swept tube, to well under a pixel), cut
// square at its ends where asked, and cut by half-spaces such as a ground end face. Every
// sample keeps its depth, its surface normal and a label: which wire and how far along it, so
// that line art can find where one piece of wire passes in front of another.

#include "Geometry.h"

#include <vector>

namespace artwork {

// Keeps the part of space where normal . p >= offset.
struct HalfSpace
{
    Vec3 normal;
    double offset;
};

class WireRaster
{
public:
    // `width` x `height` picture pixels, each sampled `scale` x `scale` times.
    WireRaster(int width, int height, int scale);

    void draw(const Wire& wire, const std::vector<HalfSpace>& keep = {});

    int width() const { return m_width; }   // in samples
    int height() const { return m_height; } // in samples
    int scale() const { return m_scale; }

    bool covered(int x, int y) const { return m_depth[index(x, y)] > kEmpty; }
    double depth(int x, int y) const { return m_depth[index(x, y)]; }
    double label(int x, int y) const { return m_label[index(x, y)]; }
    const Vec3& normal(int x, int y) const { return m_normal[index(x, y)]; }

    // Whether two neighbouring samples show different things: one is wire and the other not,
    // or they show wire that lies more than `apart` apart along the wire (or different wires).
    bool differ(int x1, int y1, int x2, int y2, double apart) const;

private:
    static constexpr double kEmpty = -1e300;

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    void plot(int x, int y, double z, double label, const Vec3& normal);

    int m_width;
    int m_height;
    int m_scale;
    int m_wires = 0;
    std::vector<double> m_depth;
    std::vector<double> m_label;
    std::vector<Vec3> m_normal;
};

} // namespace artwork
