/*
 * Appends sampled curves and straight pieces to one growing list of points.
 */
#include "Geometry.h"

#include <algorithm>

namespace artwork {

void CentreLine::curve(const std::function<Vec3(double)>& at, double approximateLength)
{
    const int steps = std::max(1, static_cast<int>(std::ceil(approximateLength / m_step)));
    // A later piece skips t = 0, so it must start where the last ended.
    for (int i = m_points.empty() ? 0 : 1; i <= steps; ++i) {
        m_points.push_back(at(static_cast<double>(i) / steps));
    }
}

void CentreLine::line(const Vec3& from, const Vec3& to)
{
    curve([&](double t) { return from + (to - from) * t; }, (to - from).length());
}

} // namespace artwork
