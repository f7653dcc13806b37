#include "AppIcons.h"

#include <cmath>
#include <numbers>

namespace artwork {

namespace {

constexpr double kPi = std::numbers::pi;

// A helix of wire seen obliquely: its axis runs from `start` to `end` in the picture, each turn
// appears as an ellipse `radius` across the axis and `depth` along it, and the half of each
// turn nearer the viewer is the front.
struct Coil
{
    QPointF start;
    QPointF end;
    double radius;
    double depth;
    int turns;
    double wire; // the wire's width
};

// The wire of a helix seen from the side, split into the strands that lie behind the axis and
// those in front: each a polyline sampled along the helix.
struct Strands
{
    std::vector<QPainterPath> back;
    std::vector<QPainterPath> front;
};

QPointF helixPoint(const Coil& coil, double angle)
{
    const QPointF axis = coil.end - coil.start;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF along(axis.x() / length, axis.y() / length);
    const QPointF across(along.y(), -along.x());
    const QPointF centre = coil.start + axis * (angle / (2 * kPi * coil.turns));
    return centre + across * (coil.radius * std::cos(angle)) + along * (coil.depth * std::sin(angle));
}

Strands strandsOf(const Coil& coil)
{
    Strands strands;
    constexpr int kSamplesPerHalfTurn = 12;
    for (int half = 0; half < 2 * coil.turns; ++half) {
        QPainterPath strand;
        for (int i = 0; i <= kSamplesPerHalfTurn; ++i) {
            const QPointF p = helixPoint(coil, kPi * (half + double(i) / kSamplesPerHalfTurn));
            if (i == 0) {
                strand.moveTo(p);
            } else {
                strand.lineTo(p);
            }
        }
        // Each turn's first half lies towards the viewer, its second half behind.
        (half % 2 == 0 ? strands.front : strands.back).push_back(strand);
    }
    return strands;
}

// A strand of wire: a dark edge with the metal inside.
void addWire(VectorIcon& icon, const QPainterPath& path, double wire, const QColor& edge, const QColor& metal)
{
    icon.shapes.push_back({path, std::nullopt, std::nullopt, edge, wire + wire * 0.45});
    icon.shapes.push_back({path, std::nullopt, std::nullopt, metal, wire});
}

void addCoil(VectorIcon& icon, const Coil& coil, const QColor& edge, const QColor& back, const QColor& front)
{
    const Strands strands = strandsOf(coil);
    for (const QPainterPath& strand : strands.back) {
        addWire(icon, strand, coil.wire, edge, back);
    }
    for (const QPainterPath& strand : strands.front) {
        addWire(icon, strand, coil.wire, edge, front);
    }
}

QPainterPath roundedSquare(double inset, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, 256 - 2 * inset, 256 - 2 * inset), radius, radius);
    return path;
}

// A sheet of paper with its top right corner folded, and a coloured band at the top.
void addSheet(VectorIcon& icon, const QColor& band)
{
    QPainterPath sheet;
    sheet.moveTo(48, 12);
    sheet.lineTo(164, 12);
    sheet.lineTo(212, 60);
    sheet.lineTo(212, 244);
    sheet.lineTo(48, 244);
    sheet.lineTo(48, 12);
    icon.shapes.push_back({sheet, std::nullopt,
                           Gradient{{48, 12}, {212, 244}, QColor(0xffffff), QColor(0xe6e9ee)},
                           QColor(0x5f6670), 8});
    QPainterPath fold;
    fold.moveTo(164, 12);
    fold.lineTo(164, 60);
    fold.lineTo(212, 60);
    fold.lineTo(164, 12);
    icon.shapes.push_back({fold, QColor(0xc9ced6), std::nullopt, QColor(0x5f6670), 8});
    QPainterPath strip;
    strip.addRect(QRectF(68, 36, 84, 28));
    icon.shapes.push_back({strip, band, std::nullopt, std::nullopt, 0});
}

const QColor kEdge(0x0d1b2e);
const QColor kSteelBack(0x8797ad);
const QColor kSteelFront(0xeef2f7);

} // namespace

VectorIcon applicationIcon(IconDetail detail)
{
    VectorIcon icon;
    icon.shapes.push_back({roundedSquare(10, 44), std::nullopt,
                           Gradient{{128, 10}, {128, 246}, QColor(0x5a8fd0), QColor(0x1f4478)},
                           QColor(0x16325a), 6});
    const bool small = detail == IconDetail::Small;
    // Standing upright, seen a little from above: each turn an ellipse.
    addCoil(icon,
            {{128, small ? 80.0 : 74.0},
             {128, small ? 176.0 : 182.0},
             small ? 78.0 : 76.0,
             small ? 30.0 : 24.0,
             small ? 3 : 4,
             small ? 30.0 : 14.0},
            kEdge, kSteelBack, kSteelFront);
    return icon;
}

VectorIcon tensionFileIcon(IconDetail detail)
{
    VectorIcon icon;
    addSheet(icon, QColor(0xe07b24));
    const bool small = detail == IconDetail::Small;
    const double wire = small ? 22 : 13;
    // A close-wound body with a round hook at each end.
    const Coil body{{100, 162}, {160, 162}, 34, small ? 5.0 : 4.0, small ? 3 : 5, wire};
    for (const double centre : {82.0, 178.0}) {
        QPainterPath hook;
        hook.addEllipse(QPointF(centre, 162), 18, 30);
        addWire(icon, hook, wire, kEdge, kSteelFront);
    }
    addCoil(icon, body, kEdge, kSteelBack, kSteelFront);
    return icon;
}

VectorIcon compressionFileIcon(IconDetail detail)
{
    VectorIcon icon;
    addSheet(icon, QColor(0x23908f));
    const bool small = detail == IconDetail::Small;
    const double wire = small ? 22 : 13;
    addCoil(icon, {{78, 160}, {182, 160}, 40, small ? 12.0 : 9.0, small ? 3 : 4, wire}, kEdge, kSteelBack,
            kSteelFront);
    // The ground end turns: a flat bar at each end.
    for (const double x : {70.0, 190.0}) {
        QPainterPath end;
        end.moveTo(x, 120);
        end.lineTo(x, 200);
        addWire(icon, end, wire, kEdge, kSteelFront);
    }
    return icon;
}

} // namespace artwork
