#pragma once

// The force–deflection diagram of a spring: load against length, the spring's line, its marked
// points (the working points, the initial tension) and marked lengths (the solid height, the
// shortest working length, the buckling length), each in red where a check it belongs to does
// not hold. The checks window and the calculation report draw the same diagram.

#include "core/checks/EngineeringChecks.h"

#include <string>
#include <vector>

namespace helmaro {

struct ForceDiagram
{
    struct Point
    {
        double length; // mm
        double load;   // in the diagram's units: kgf, or N in SI
    };
    struct Mark
    {
        enum class Style
        {
            Point,  // a dot at (length, load) with its label
            Length, // a vertical line at length, labelled at its top
        };
        std::string label;
        Point at;
        Style style = Style::Point;
        bool warning = false; // drawn in red: a check it belongs to does not hold
    };
    std::vector<Point> line; // the spring's load against length, in order
    std::vector<Mark> marks;
    UnitSystem units = UnitSystem::Kgf;
};

// The diagram with its loads in the system's unit (each kgf load times 9.80665 in SI).
ForceDiagram inUnits(ForceDiagram diagram, UnitSystem units);

// From the free length through the initial tension to x2, with P0 and both working points.
ForceDiagram tensionForceDiagram(const TensionValues& values);

// From the free length to the solid height the checks found, with x0, the working point, the
// solid height, the shortest working length and, where it comes before the solid height, the
// buckling length.
ForceDiagram compressionForceDiagram(const CompressionValues& values, const std::vector<CheckResult>& checks);

} // namespace helmaro
