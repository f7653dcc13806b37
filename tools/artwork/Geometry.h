#pragma once

// Small vector algebra and the centre lines of wire, for the artwork generator. World units
// are pixels of the finished picture; x grows to the right, y downwards, z towards the viewer.

#include <cmath>
#include <functional>
#include <vector>

namespace artwork {

struct Vec3
{
    double x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const { return *this * (1.0 / length()); }
};

// How a piece of wire ends.
enum class End
{
    Round,   // as the wire's own round end
    Square,  // cut square across the wire
    Section, // cut by a plane facing the viewer: the drafting convention for a wire broken
             // off in an interrupted view, which shows its cut section as a small circle
};

// A piece of wire: its centre line sampled densely, the wire radius and its two ends.
struct Wire
{
    std::vector<Vec3> centre;
    double radius = 1;
    End start = End::Square;
    End end = End::Square;
};

// Builds a centre line piece by piece, each piece sampled at `step` along its length and
// joined to the one before.
class CentreLine
{
public:
    explicit CentreLine(double step) : m_step(step) {}

    // Any curve given by a function of t in [0, 1].
    void curve(const std::function<Vec3(double)>& at, double approximateLength);
    void line(const Vec3& from, const Vec3& to);

    const std::vector<Vec3>& points() const { return m_points; }
    Vec3 back() const { return m_points.back(); }

private:
    double m_step;
    std::vector<Vec3> m_points;
};

} // namespace artwork
