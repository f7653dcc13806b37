#include "core/report/SpringOutline.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace helmaro {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStepsPerHalfTurn = 12;

bool usable(Extended value)
{
    return std::isfinite(static_cast<double>(value)) && value > 0;
}

// A helix seen from the side: at turn t its centre stands at z(t) on the axis and y = r·cos 2πt
// across it; the first half of every turn is in front. Turns left out by a break are not drawn,
// and those after it move back by `shift`.
class Helix
{
public:
    Helix(double radius, double turns, std::function<double(double)> z)
        : m_radius(radius), m_turns(turns), m_z(std::move(z))
    {
        m_broken = turns > kOutlineTurnsWhole;
        if (m_broken) {
            const double pitch = m_z(kOutlineTurnsKept) - m_z(kOutlineTurnsKept - 1);
            m_gap = 3 * std::max(pitch, 1e-9);
            m_shift = m_z(turns - kOutlineTurnsKept) - m_z(kOutlineTurnsKept) - m_gap;
        }
    }

    OutlinePoint at(double t) const
    {
        const double z = m_z(t) - (m_broken && t > kOutlineTurnsKept ? m_shift : 0);
        return {z, m_radius * std::cos(2 * kPi * t)};
    }

    double shift() const { return m_broken ? m_shift : 0; }

    void addTo(SpringOutline& outline) const
    {
        // The half turns drawn: all of them, or those of the turns kept at each end.
        const double halves = std::ceil(2 * m_turns - 1e-9);
        const double kept = 2 * kOutlineTurnsKept;
        addHalves(outline, 0, m_broken ? kept : halves);
        if (m_broken) {
            addHalves(outline, std::floor(2 * m_turns) - kept, halves);
            const double start = m_z(kOutlineTurnsKept);
            for (const double z : {start + m_gap / 3, start + 2 * m_gap / 3}) {
                addBreakLine(outline, z);
            }
        }
    }

private:
    // The half turns from `first` up to `end`, a few at most: counted, so that a count of turns
    // too large for a double to step through still ends.
    void addHalves(SpringOutline& outline, double first, double end) const
    {
        const int count = static_cast<int>(std::clamp(end - first, 0.0, 2 * kOutlineTurnsWhole + 2));
        for (int i = 0; i < count; ++i) {
            const double half = first + i;
            const double from = half / 2;
            const double to = std::min(m_turns, from + 0.5);
            const bool front = std::fmod(half, 2) == 0;
            OutlineStroke stroke{front ? OutlineStroke::Kind::WireFront : OutlineStroke::Kind::WireBack, {}};
            for (int step = 0; step <= kStepsPerHalfTurn; ++step) {
                stroke.points.push_back(at(from + (to - from) * step / kStepsPerHalfTurn));
            }
            outline.strokes.push_back(std::move(stroke));
        }
    }

    // A thin zigzag across the coil.
    void addBreakLine(SpringOutline& outline, double z) const
    {
        const double reach = m_radius * 1.25;
        const double wiggle = m_gap / 8;
        outline.strokes.push_back({OutlineStroke::Kind::Break,
                                   {{z, -reach},
                                    {z, -reach / 4},
                                    {z + wiggle, -reach / 8},
                                    {z - wiggle, reach / 8},
                                    {z, reach / 4},
                                    {z, reach}}});
    }

    double m_radius;
    double m_turns;
    std::function<double(double)> m_z;
    bool m_broken = false;
    double m_gap = 0;
    double m_shift = 0;
};

void addAxis(SpringOutline& outline, double from, double to)
{
    outline.strokes.push_back({OutlineStroke::Kind::Axis, {{from, 0}, {to, 0}}});
}

// Everything the strokes and the dimensions cover, the wire's width around its strokes.
void findExtent(SpringOutline& outline)
{
    bool first = true;
    const auto include = [&](OutlinePoint p, double margin) {
        if (first) {
            outline.low = outline.high = p;
            first = false;
        }
        outline.low = {std::min(outline.low.z, p.z - margin), std::min(outline.low.y, p.y - margin)};
        outline.high = {std::max(outline.high.z, p.z + margin), std::max(outline.high.y, p.y + margin)};
    };
    for (const OutlineStroke& stroke : outline.strokes) {
        const bool wire =
            stroke.kind == OutlineStroke::Kind::WireFront || stroke.kind == OutlineStroke::Kind::WireBack;
        for (const OutlinePoint& p : stroke.points) {
            include(p, wire ? outline.wire / 2 : 0);
        }
    }
    for (const OutlineDimension& dimension : outline.dimensions) {
        include(dimension.from, 0);
        include(dimension.to, 0);
    }
}

// How far the dimension lines stand from the spring.
double dimensionOffset(double length, double diameter)
{
    return 0.12 * std::max(length, diameter);
}

// An open loop of radius r about (centre, 0), from `from` to `to` degrees (multiples of 5), in
// steps of 5 degrees, so that it passes its farthest points exactly.
OutlineStroke arc(double centre, double r, int from, int to)
{
    OutlineStroke stroke{OutlineStroke::Kind::WireFront, {}};
    const int steps = std::abs(to - from) / 5;
    for (int step = 0; step <= steps; ++step) {
        const double angle = (from + (to - from) * step / static_cast<double>(steps)) * kPi / 180;
        stroke.points.push_back({centre + r * std::cos(angle), r * std::sin(angle)});
    }
    return stroke;
}

} // namespace

std::optional<SpringOutline> compressionOutline(const CompressionValues& v, const OutlineTexts& texts)
{
    if (!usable(v.d) || !usable(v.Dm) || !usable(v.Na) || !usable(v.x0) || !(v.Nt >= 0) ||
        !std::isfinite(static_cast<double>(v.Nt)) || !(v.d < v.Dm)) {
        return std::nullopt;
    }
    const double d = static_cast<double>(v.d);
    const double r = static_cast<double>(v.Dm) / 2;
    const double ends = static_cast<double>(v.Nt);
    const double active = static_cast<double>(v.Na);
    const double x0 = static_cast<double>(v.x0);
    // Closed ends: the end turns lie wire on wire; the active turns share what is left.
    const double pitch = std::max(d, (x0 - d - 2 * ends * d) / active);
    const auto z = [=](double t) {
        const double inEnds = std::min(t, ends) + std::max(0.0, t - ends - active);
        const double inActive = std::clamp(t - ends, 0.0, active);
        return d / 2 + inEnds * d + inActive * pitch;
    };
    const double turns = active + 2 * ends;
    SpringOutline outline;
    outline.wire = d;
    const Helix helix(r, turns, z);
    helix.addTo(outline);
    const double length = z(turns) + d / 2 - helix.shift();
    const double offset = dimensionOffset(length, 2 * r + d);
    addAxis(outline, -offset / 2, length + offset / 2);
    const double outside = r + d / 2;
    outline.dimensions.push_back({{0, -outside - offset},
                                  {length, -outside - offset},
                                  {0, -outside},
                                  {length, -outside},
                                  "x0 = " + texts.freeLength});
    outline.dimensions.push_back({{length + offset, -outside},
                                  {length + offset, outside},
                                  {length - d / 2, -outside},
                                  {length - d / 2, outside},
                                  "D2 = " + texts.outerDiameter});
    findExtent(outline);
    return outline;
}

std::optional<SpringOutline> tensionOutline(const TensionValues& v, HookKind hooks, HookDirection direction,
                                            const OutlineTexts& texts)
{
    if (!usable(v.d) || !usable(v.Dm) || !usable(v.Na) || !usable(v.x0) || !(v.U1 >= 0) || !(v.U2 >= 0) ||
        !std::isfinite(static_cast<double>(v.U1)) || !std::isfinite(static_cast<double>(v.U2)) ||
        !(v.d < v.Dm)) {
        return std::nullopt;
    }
    const double d = static_cast<double>(v.d);
    const double r = static_cast<double>(v.Dm) / 2;
    const double u1 = static_cast<double>(v.U1);
    const double u2 = static_cast<double>(v.U2);
    // The body is close wound, from the first hook's length to the second's.
    const double bodyStart = u1 + d / 2;
    const double turns = static_cast<double>(v.Na) + 1;
    SpringOutline outline;
    outline.wire = d;
    const Helix helix(r, turns, [=](double t) { return bodyStart + t * d; });
    helix.addTo(outline);
    const OutlinePoint bodyEnd = helix.at(turns);
    const double x0 = bodyEnd.z + d / 2 + u2;

    // Each hook a loop whose inside reaches the hook length from the body, no larger than the
    // coil; a longer hook has a straight leg from the body to its loop.
    const auto loopRadius = [&](double u) {
        return hooks == HookKind::Round ? r : std::clamp((u + d) / 2, d, r);
    };
    const double r1 = loopRadius(u1);
    const double c1 = r1 - d / 2;
    outline.strokes.push_back({OutlineStroke::Kind::WireFront, {helix.at(0), {c1, r1}}});
    outline.strokes.push_back(arc(c1, r1, 90, 320));
    const double r2 = loopRadius(u2);
    const double c2 = x0 - r2 + d / 2;
    const bool same = direction == HookDirection::Same;
    // The loop starts at its top for hooks in the same direction, at its bottom for opposite
    // ones. A body that ends on the other side first turns across its end face, so that the
    // lead never runs over its own loop.
    const OutlinePoint loopStart{c2, same ? r2 : -r2};
    OutlineStroke lead{OutlineStroke::Kind::WireFront, {bodyEnd}};
    if (bodyEnd.y * loopStart.y < 0 && std::fabs(bodyEnd.y) > r / 2) {
        lead.points.push_back({bodyEnd.z, -bodyEnd.y});
    }
    lead.points.push_back(loopStart);
    outline.strokes.push_back(std::move(lead));
    outline.strokes.push_back(same ? arc(c2, r2, 90, -140) : arc(c2, r2, -90, 140));

    const double offset = dimensionOffset(x0, 2 * r + d);
    addAxis(outline, -d / 2 - offset / 2, x0 + d / 2 + offset / 2);
    const double outside = r + d / 2;
    outline.dimensions.push_back(
        {{0, -outside - offset}, {x0, -outside - offset}, {0, 0}, {x0, 0}, "x0 = " + texts.freeLength});
    const double side = x0 + d / 2 + offset;
    outline.dimensions.push_back({{side, -outside},
                                  {side, outside},
                                  {bodyEnd.z, -outside},
                                  {bodyEnd.z, outside},
                                  "D2 = " + texts.outerDiameter});
    findExtent(outline);
    return outline;
}

} // namespace helmaro
