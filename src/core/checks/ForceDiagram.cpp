/*
 * Turns a spring's stored values into a plain load-against-length drawing: a polyline plus
 * labelled marks. The two builders narrow the stored figures to double and leave the loads in kgf,
 * the diagram's default unit; inUnits then rescales a finished diagram. The compression builder
 * also reads the check results, which supply the positions of some marks and decide which are
 * drawn as warnings.
 */
#include "core/checks/ForceDiagram.h"

namespace helmaro {

namespace {

// The pointer refers into the caller's vector, so it holds only while that vector is alive and
// unchanged; null means the check is not in the list.
const CheckResult* resultOf(const std::vector<CheckResult>& results, CheckId id)
{
    for (const CheckResult& result : results) {
        if (result.id == id) {
            return &result;
        }
    }
    return nullptr;
}

} // namespace

ForceDiagram tensionForceDiagram(const TensionValues& v)
{
    const double x0 = static_cast<double>(v.x0);
    ForceDiagram diagram;
    // The first two points share x0, so the line rises vertically to P0 before the spring begins
    // to lengthen.
    diagram.line = {
        {x0, 0}, {x0, static_cast<double>(v.P0)}, {static_cast<double>(v.x2), static_cast<double>(v.P2)}};
    diagram.marks = {{"P0", {x0, static_cast<double>(v.P0)}},
                     {"x1, P1", {static_cast<double>(v.x1), static_cast<double>(v.P1)}},
                     {"x2, P2", {static_cast<double>(v.x2), static_cast<double>(v.P2)}}};
    return diagram;
}

ForceDiagram compressionForceDiagram(const CompressionValues& v, const std::vector<CheckResult>& checks)
{
    using Mark = ForceDiagram::Mark;
    // An absent check and one without a figure both give nullopt, so the marks that depend on them
    // are left out.
    const auto value = [&](CheckId id) -> std::optional<double> {
        const CheckResult* result = resultOf(checks, id);
        return result && result->value ? std::optional<double>(static_cast<double>(*result->value))
                                       : std::nullopt;
    };
    const auto failing = [&](CheckId id) {
        const CheckResult* result = resultOf(checks, id);
        return result && result->verdict == CheckVerdict::Fails;
    };
    const double x0 = static_cast<double>(v.x0);
    const double k = static_cast<double>(v.k);
    // With k = 2 and x0 = 50, a length of 40 gives 20 kgf.
    const auto loadAt = [&](double length) { return k * (x0 - length); };
    const double solid = value(CheckId::SolidHeight).value_or(static_cast<double>(v.x2));
    ForceDiagram diagram;
    diagram.line = {{x0, 0}, {solid, loadAt(solid)}};
    diagram.marks = {{"x0", {x0, 0}},
                     {"x1, P1", {static_cast<double>(v.x1), static_cast<double>(v.P1)}},
                     {"Hs", {solid, loadAt(solid)}, Mark::Style::Length, failing(CheckId::SolidHeight)}};
    // A second working point, on the line where its load stands.
    if (const auto Ps = value(CheckId::SecondLoad); Ps && k > 0) {
        // The checks carry the load but not xs, so the length is worked back from it: k = 2, x0 =
        // 50 and Ps = 30 give 35. The condition k > 0 guards this division.
        diagram.marks.push_back(
            {"xs, Ps", {x0 - *Ps / k, *Ps}, Mark::Style::Point, failing(CheckId::SecondStressRatio)});
    }
    if (const auto shortest = value(CheckId::ShortestWorkingLength)) {
        diagram.marks.push_back({"Hs+Sa",
                                 {*shortest, loadAt(*shortest)},
                                 Mark::Style::Length,
                                 failing(CheckId::ShortestWorkingLength)});
    }
    // The buckling length, where the spring reaches it before it is solid.
    if (const auto sK = value(CheckId::BucklingDeflection); sK && x0 - *sK > solid) {
        // sK is a deflection, not a length: x0 = 50 and sK = 20 put the mark at 30.
        const double at = x0 - *sK;
        const bool buckles = failing(CheckId::BucklingDeflection);
        diagram.marks.push_back({std::string(translate("ForceDiagram", "座屈 sK")),
                                 {at, loadAt(at)},
                                 Mark::Style::Length,
                                 buckles});
        diagram.marks.push_back({"PK", {at, loadAt(at)}, Mark::Style::Point, buckles});
    }
    return diagram;
}

ForceDiagram inUnits(ForceDiagram diagram, UnitSystem units)
{
    if (units == diagram.units) {
        return diagram;
    }
    const double factor = static_cast<double>(unitInfo(Unit::Force).siPerKgf);
    const double scale = units == UnitSystem::Si ? factor : 1 / factor;
    for (ForceDiagram::Point& point : diagram.line) {
        point.load *= scale;
    }
    for (ForceDiagram::Mark& mark : diagram.marks) {
        mark.at.load *= scale;
    }
    // Recording the new system makes a repeated call return early instead of scaling twice.
    diagram.units = units;
    return diagram;
}

} // namespace helmaro
