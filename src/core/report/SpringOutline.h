#pragma once

// The spring's line picture for the calculation report: a side view with the axis horizontal,
// in millimetres, drawn from the recomputation's stored values. The wire is a stroke as wide as
// the wire, its front halves over its back halves; a tension spring's hooks are open loops in
// the view's plane, facing as the hook direction says; dimension lines give the free length and
// the outer diameter with the texts the report shows. A spring of many turns is drawn with a
// break: its first and last turns at their true pitch, the middle left out between two break
// lines, the dimensions still stating the true lengths.

#include "core/calc/CompressionCalc.h"
#include "core/calc/TensionCalc.h"

#include <optional>
#include <string>
#include <vector>

namespace helmaro {

struct OutlinePoint
{
    double z; // along the axis, mm
    double y; // across it, up, mm
};

struct OutlineStroke
{
    enum class Kind
    {
        WireFront, // as wide as the wire
        WireBack,  // as wide as the wire, lighter, under the front
        Axis,      // the centre line, dash-dot
        Break,     // a thin break line across the left-out turns
    };
    Kind kind;
    std::vector<OutlinePoint> points;
};

// A dimension line between two points with arrows at both ends, its text beside it, and the
// extension lines from the measured points (`fromFeature`, `toFeature`) to the line.
struct OutlineDimension
{
    OutlinePoint from;
    OutlinePoint to;
    OutlinePoint fromFeature;
    OutlinePoint toFeature;
    std::string text;
};

struct SpringOutline
{
    double wire = 0; // the wire diameter: the width of the wire strokes
    std::vector<OutlineStroke> strokes;
    std::vector<OutlineDimension> dimensions;
    // Everything the picture covers, dimensions included.
    OutlinePoint low{0, 0};
    OutlinePoint high{0, 0};
};

// The texts the dimensions show: the free length and the outer diameter as the report shows
// them.
struct OutlineTexts
{
    std::string freeLength;
    std::string outerDiameter;
};

// Nothing for a spring no picture can show: a value that is no positive finite number, or a
// wire as thick as the coil.
std::optional<SpringOutline> compressionOutline(const CompressionValues& values, const OutlineTexts& texts);
std::optional<SpringOutline> tensionOutline(const TensionValues& values, HookKind hooks,
                                            HookDirection direction, const OutlineTexts& texts);

// The most turns drawn without a break, and the turns drawn at each end with one.
inline constexpr double kOutlineTurnsWhole = 40;
inline constexpr double kOutlineTurnsKept = 10;

} // namespace helmaro
