#include "SpringPictures.h"

#include "LineArt.h"
#include "WireRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork {

namespace {

constexpr int kWidth = 596;
constexpr int kHeight = 153;
constexpr int kSamples = 4;      // samples per pixel each way
constexpr double kAxis = 76.5;   // the middle of pixel row 76
constexpr double kOutline = 2.0; // visible outlines, in pixels
constexpr double kStep = 0.15;   // centre line sampling, in pixels
constexpr double kPi = std::numbers::pi;

// A helix around the axis: angle 0 at the top, turning towards the viewer first.
Vec3 helixPoint(double x, double radius, double angle)
{
    return {x, kAxis - radius * std::cos(angle), radius * std::sin(angle)};
}

// A circle in the picture plane around (cx, axis); angle 90 degrees at the top.
Vec3 circlePoint(double cx, double radius, double degrees)
{
    const double a = degrees * kPi / 180;
    return {cx + radius * std::cos(a), kAxis - radius * std::sin(a), 0};
}

void helix(CentreLine& line, double x0, double pitch, double radius, double fromAngle, double toAngle)
{
    const double turns = std::fabs(toAngle - fromAngle) / (2 * kPi);
    line.curve(
        [&](double t) {
            const double a = fromAngle + (toAngle - fromAngle) * t;
            return helixPoint(x0 + pitch * a / (2 * kPi), radius, a);
        },
        turns * 2 * kPi * radius);
}

void arc(CentreLine& line, double cx, double radius, double fromDegrees, double toDegrees)
{
    line.curve([&](double t) { return circlePoint(cx, radius, fromDegrees + (toDegrees - fromDegrees) * t); },
               std::fabs(toDegrees - fromDegrees) * kPi / 180 * radius);
}

// --- Tension springs -------------------------------------------------------------------

constexpr double kWire = 4.75;        // wire radius: about 11 pixels thick with its outline
constexpr double kCoil = 40.0;        // mean coil radius
constexpr double kLeftOuter = 36.0;   // outer side of the left hook
constexpr double kRightOuter = 574.0; // outer side of the right hook (its outline ends on column 573)
constexpr double kHookCentreLeft = kLeftOuter + kCoil + kWire;
constexpr double kHookCentreRight = kRightOuter - kCoil - kWire;
constexpr double kTop = kAxis - kCoil;
constexpr double kBottom = kAxis + kCoil;

struct TensionLayout
{
    double bodyStart;  // the first turn starts at the top here
    double bodyEnd;    // the last turn ends here, at the top or the bottom
    bool endsAtBottom; // the right hook leaves the coil at the bottom
    int turnsShown;    // whole turns drawn at each end of the body
    int leftLine;      // extension lines at the body's ends
    int rightLine;
};

TensionLayout layoutFor(Hooks hooks, Direction direction)
{
    const bool bottom = direction == Direction::Opposite;
    if (hooks == Hooks::U) {
        // The body's outline meets columns 205 and 400 (or 398) at the bottom, where the
        // printed hook length dimensions continue them.
        return bottom ? TensionLayout{205.0, 400.0 - kWire, true, 4, 205, 400}
                      : TensionLayout{205.0, 398.0, false, 4, 205, 398};
    }
    // Round hooks: loops of the coil's own diameter right against the body.
    const double start = kHookCentreLeft + kCoil;
    const double end = kHookCentreRight - kCoil;
    return TensionLayout{start,
                         end,
                         bottom,
                         6,
                         static_cast<int>(std::lround(start)),
                         static_cast<int>(std::lround(bottom ? end + kWire : end))};
}

// The whole number of turns (plus half a turn when the body ends at the bottom) between the
// body's ends fixes the pitch; it stays a little above the wire's diameter: close wound.
double pitchFor(const TensionLayout& layout)
{
    const double length = layout.bodyEnd - layout.bodyStart;
    const double minimum = 2 * kWire;
    double turns = std::floor(length / minimum);
    if (layout.endsAtBottom) {
        turns = std::floor(length / minimum - 0.5) + 0.5;
    }
    return length / turns;
}

// The left hook and the first turns, from the hook's free end to a cut at the bottom.
Wire leftEnd(Hooks hooks, const TensionLayout& layout, double pitch)
{
    CentreLine line(kStep);
    const double x0 = layout.bodyStart;
    if (hooks == Hooks::Round) {
        // From the free end below the axis, back round the loop to its top, then along to
        // the first turn.
        arc(line, kHookCentreLeft, kCoil, 315, 90);
        line.line(line.back(), {x0, kTop, 0});
    } else {
        // The free leg below the axis, the half-round end, the leg that joins the coil.
        line.line({x0 - 14, kBottom, 0}, {kHookCentreLeft, kBottom, 0});
        arc(line, kHookCentreLeft, kCoil, 270, 90);
        line.line(line.back(), {x0, kTop, 0});
    }
    helix(line, x0, pitch, kCoil, 0, 2 * kPi * layout.turnsShown + kPi);
    return Wire{line.points(), kWire, End::Square, End::Section};
}

// The last turns and the right hook, from a cut at the top to the hook's free end.
Wire rightEnd(Hooks hooks, const TensionLayout& layout, double pitch)
{
    CentreLine line(kStep);
    const double x0 = layout.bodyStart;
    const double lastAngle = 2 * kPi * (layout.bodyEnd - x0) / pitch; // a multiple of pi
    const double firstAngle = lastAngle - 2 * kPi * layout.turnsShown - (layout.endsAtBottom ? kPi : 0);
    helix(line, x0, pitch, kCoil, firstAngle, lastAngle);
    const double leave = layout.endsAtBottom ? kBottom : kTop;
    const double centre = kHookCentreRight;
    if (hooks == Hooks::Round) {
        line.line(line.back(), {centre, leave, 0});
        if (layout.endsAtBottom) {
            arc(line, centre, kCoil, 270, 495); // round the outer side, free end above
        } else {
            arc(line, centre, kCoil, 90, -135); // round the outer side, free end below
        }
    } else {
        line.line(line.back(), {centre, leave, 0});
        const double back = layout.endsAtBottom ? kTop : kBottom;
        arc(line, centre, kCoil, layout.endsAtBottom ? 270 : 90, layout.endsAtBottom ? 450 : -90);
        line.line(line.back(), {layout.bodyEnd + 14, back, 0});
    }
    return Wire{line.points(), kWire, End::Section, End::Square};
}

// --- Compression spring ------------------------------------------------------------------

constexpr double kCWire = 6.5;   // wire radius: the end bars about 14 pixels wide
constexpr double kCCoil = 52.0;  // mean coil radius
constexpr double kCPitch = 80.0; // crest to crest of the free turns
constexpr double kGroundLeft = 36.0;
constexpr double kGroundRight = 574.0; // its outline ends on column 573

// One end of the compression spring. The end turn lies closed (no pitch) round to the front,
// a little beyond the ground face, which cuts it flat into an upright bar; from its bottom the
// wire opens into the free pitch over `opening` (an angle) and is broken off at the gap, at a
// bottom crest `freeTurns` turns on.
struct EndTurn
{
    double opening;
    int freeTurns;
};

constexpr double kBarBottom = 3 * kPi; // the bottom crest where the bar ends

// x of the centre line at angle a, from the end turn's centre line.
double compressionX(double a, const EndTurn& end)
{
    const double t = std::clamp((a - kBarBottom) / end.opening, 0.0, 1.0);
    // The integral of a pitch that grows from nothing to the free pitch as 3t^2 - 2t^3.
    const double grown =
        end.opening * (t * t * t - t * t * t * t / 2) + std::max(0.0, a - kBarBottom - end.opening);
    return kCPitch * grown / (2 * kPi);
}

// `side` is 1 at the left end and -1 at the right, which is the left end turned half round
// the vertical: the same right-hand helix.
Wire compressionEnd(double groundFace, int side, const EndTurn& end)
{
    CentreLine line(kStep);
    const double barCentre = groundFace + side * 0.8 * kCWire;
    const double last = kBarBottom + 2 * kPi * end.freeTurns;
    // The wire starts at mid-height behind the bar. Turned round, the right end shows its other
    // side, so its hidden half turn lies one half turn further back.
    const double first = kBarBottom - (side > 0 ? 1.5 : 2.5) * kPi;
    line.curve(
        [&](double t) {
            const double a = side > 0 ? first + (last - first) * t : last - (last - first) * t;
            return helixPoint(barCentre + side * compressionX(a, end), kCCoil, side * a);
        },
        (last - first) * kCCoil * 1.3);
    return side > 0 ? Wire{line.points(), kCWire, End::Round, End::Section}
                    : Wire{line.points(), kCWire, End::Section, End::Round};
}

} // namespace

QImage tensionPicture(Hooks hooks, Direction direction)
{
    const TensionLayout layout = layoutFor(hooks, direction);
    const double pitch = pitchFor(layout);

    WireRaster raster(kWidth, kHeight, kSamples);
    const std::vector<Wire> wires{leftEnd(hooks, layout, pitch), rightEnd(hooks, layout, pitch)};
    for (const Wire& wire : wires) {
        raster.draw(wire);
    }
    QImage picture = outlines(raster, kOutline, 3 * kWire, sectionsOf(wires));

    dashDotLine(picture, 76, 0, kWidth - 1);
    const int below = static_cast<int>(kAxis + kCoil + kWire);
    verticalLine(picture, 36, 77, kHeight - 1);
    verticalLine(picture, 573, 77, kHeight - 1);
    verticalLine(picture, layout.leftLine, below, kHeight - 1);
    verticalLine(picture, layout.rightLine, below, kHeight - 1);
    return toMono(picture);
}

QImage compressionPicture()
{
    WireRaster raster(kWidth, kHeight, kSamples);
    const std::vector<HalfSpace> ground{{{1, 0, 0}, kGroundLeft}, {{-1, 0, 0}, -kGroundRight}};
    // The gap (columns 250 to 398) lies right of the middle, so the right end opens more
    // quickly to keep its second free turn clear of it.
    const std::vector<Wire> wires{compressionEnd(kGroundLeft, 1, {2 * kPi, 3}),
                                  compressionEnd(kGroundRight, -1, {0.5 * kPi, 2})};
    for (const Wire& wire : wires) {
        raster.draw(wire, ground);
    }
    QImage picture = outlines(raster, kOutline, 3 * kCWire, sectionsOf(wires));

    dashDotLine(picture, 76, 10, 591);
    const int below = static_cast<int>(kAxis + kCCoil);
    verticalLine(picture, 36, below, kHeight - 1);
    verticalLine(picture, 573, below, kHeight - 1);
    return toMono(picture);
}

} // namespace artwork
