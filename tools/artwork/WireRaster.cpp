#include "WireRaster.h"

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// Labels of different wires lie this far apart, more than any wire is long.
constexpr double kWireSpacing = 1e6;
// A cut face is labelled apart from the wire it ends.
constexpr double kFaceOffset = 1e5;

struct Cut
{
    Vec3 point;
    Vec3 outward; // unit tangent pointing out of the wire
    double label;
    double from; // the cut trims the spheres between these lengths along the wire
    double to;
};

} // namespace

WireRaster::WireRaster(int width, int height, int scale)
    : m_width(width * scale), m_height(height * scale), m_scale(scale),
      m_depth(static_cast<std::size_t>(m_width) * m_height, kEmpty),
      m_label(static_cast<std::size_t>(m_width) * m_height, 0.0),
      m_normal(static_cast<std::size_t>(m_width) * m_height)
{
}

void WireRaster::plot(int x, int y, double z, double label, const Vec3& normal)
{
    const std::size_t i = index(x, y);
    if (z > m_depth[i]) {
        m_depth[i] = z;
        m_label[i] = label;
        m_normal[i] = normal;
    }
}

void WireRaster::draw(const Wire& wire, const std::vector<HalfSpace>& keep)
{
    const std::vector<Vec3>& c = wire.centre;
    const double r = wire.radius;
    const double base = kWireSpacing * m_wires++;

    // Arc length along the wire at each sample.
    std::vector<double> along(c.size(), 0.0);
    for (std::size_t i = 1; i < c.size(); ++i) {
        along[i] = along[i - 1] + (c[i] - c[i - 1]).length();
    }

    std::vector<Cut> cuts;
    // A square cut only trims the spheres near its own end: its plane may pass through the
    // wire again further on, as it does through a hook's loop. (A section is drawn by the line
    // art as a circle over the wire's round end.)
    if (wire.start == End::Square) {
        cuts.push_back({c.front(), (c.front() - c[1]).normalized(), base - kFaceOffset, 0.0, 2 * r});
    }
    if (wire.end == End::Square) {
        cuts.push_back({c.back(), (c.back() - c[c.size() - 2]).normalized(),
                        base + along.back() + kFaceOffset, along.back() - 2 * r, along.back()});
    }
    const auto kept = [&](const Vec3& p, double at) {
        for (const Cut& cut : cuts) {
            if (at >= cut.from && at <= cut.to && (p - cut.point).dot(cut.outward) > 0) {
                return false;
            }
        }
        for (const HalfSpace& h : keep) {
            if (h.normal.dot(p) < h.offset) {
                return false;
            }
        }
        return true;
    };

    const double s = m_scale;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vec3& centre = c[i];
        const int x0 = std::max(0, static_cast<int>(std::floor((centre.x - r) * s)));
        const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil((centre.x + r) * s)));
        const int y0 = std::max(0, static_cast<int>(std::floor((centre.y - r) * s)));
        const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil((centre.y + r) * s)));
        for (int y = y0; y <= y1; ++y) {
            const double dy = (y + 0.5) / s - centre.y;
            for (int x = x0; x <= x1; ++x) {
                const double dx = (x + 0.5) / s - centre.x;
                const double d2 = dx * dx + dy * dy;
                if (d2 > r * r) {
                    continue;
                }
                const double h = std::sqrt(r * r - d2);
                const Vec3 p{centre.x + dx, centre.y + dy, centre.z + h};
                if (kept(p, along[i])) {
                    plot(x, y, p.z, base + along[i], Vec3{dx, dy, h} * (1.0 / r));
                }
            }
        }
    }

    // The square cut faces: where the view ray meets the face's plane within the wire.
    for (const Cut& cut : cuts) {
        const Vec3 n = cut.outward;
        if (std::fabs(n.z) < 1e-3) {
            continue; // seen edge on: the cut of the spheres above already draws its edge
        }
        const int x0 = std::max(0, static_cast<int>(std::floor((cut.point.x - r) * s)));
        const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil((cut.point.x + r) * s)));
        const int y0 = std::max(0, static_cast<int>(std::floor((cut.point.y - r) * s)));
        const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil((cut.point.y + r) * s)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const double px = (x + 0.5) / s;
                const double py = (y + 0.5) / s;
                const double z = cut.point.z - ((px - cut.point.x) * n.x + (py - cut.point.y) * n.y) / n.z;
                const Vec3 p{px, py, z};
                if ((p - cut.point).length() <= r && kept(p - n * 1e-9, -1.0)) {
                    plot(x, y, z, cut.label, n.z > 0 ? n : n * -1.0);
                }
            }
        }
    }
}

bool WireRaster::differ(int x1, int y1, int x2, int y2, double apart) const
{
    const bool a = covered(x1, y1);
    const bool b = covered(x2, y2);
    if (a != b) {
        return true;
    }
    return a && std::fabs(label(x1, y1) - label(x2, y2)) > apart;
}

} // namespace artwork
