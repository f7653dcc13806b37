// The force–deflection chart's layout: every mark inside the plot or marked on its edge, and no
// text over another or past the chart's bounds, for springs whose marks crowd or fall outside.

#include "ui/widgets/ForceChartPainter.h"

#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/Resources.h"

#include <QFont>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

using Mark = ForceDiagram::Mark;

ForceDiagram tension(double x1, double P1)
{
    ForceDiagram diagram;
    diagram.line = {{56, 0}, {56, 1.5493}, {70, 5.3901}};
    diagram.marks = {{"P0", {56, 1.5493}}, {"x1, P1", {x1, P1}}, {"x2, P2", {70, 5.3901}}};
    return diagram;
}

// Marks close together: the solid height beside the shortest working length, the buckling load
// beside the working point.
ForceDiagram crowdedCompression()
{
    ForceDiagram diagram;
    diagram.line = {{50, 0}, {27, 6.31}};
    diagram.marks = {{"x0", {50, 0}},
                     {"x1, P1", {40, 2.743}},
                     {"Hs", {27, 6.31}, Mark::Style::Length},
                     {"Hs+Sa", {27.6, 6.146}, Mark::Style::Length, true},
                     {"座屈 sK", {39.6, 2.853}, Mark::Style::Length, true},
                     {"PK", {39.6, 2.853}, Mark::Style::Point, true}};
    return diagram;
}

TEST(ForceChartLayout, MarksInsideOrOnTheEdgeAndNoTextOverAnother)
{
    initResources();
    const QFontMetricsF metrics(interfaceFont());
    const struct
    {
        const char* name;
        ForceDiagram diagram;
        int outside; // marks that lie outside the plot
    } cases[] = {{"tension, x1 below x0", tension(50, -0.1), 1},
                 {"tension, x1 far below x0", tension(40, -2.8), 1},
                 {"tension worked example", tension(60, 2.6467), 0},
                 {"crowded compression", crowdedCompression(), 0}};
    for (const auto& c : cases) {
        for (const QRectF bounds : {QRectF(0, 0, 420, 320), QRectF(0, 0, 300, 220)}) {
            ForceChartPainter chart(c.diagram);
            chart.setBounds(bounds);
            const ForceChartPainter::Layout layout = chart.layout(metrics);
            const QRectF area = chart.plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
            std::vector<QRectF> texts;
            int outside = 0;
            for (const auto& placed : layout.marks) {
                EXPECT_TRUE(area.contains(placed.at)) << c.name << ": " << placed.mark->label;
                outside += placed.atEdge;
                texts.push_back(placed.label.box);
            }
            EXPECT_EQ(outside, c.outside) << c.name;
            for (const auto& text : layout.axisTexts) {
                texts.push_back(text.box);
            }
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(bounds.contains(texts[i])) << c.name << ", text " << i;
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(texts[i].intersects(texts[j]))
                        << c.name << ", texts " << i << " and " << j << " in " << bounds.width();
                }
            }
            // No label over another mark's dot.
            for (const auto& placed : layout.marks) {
                for (const auto& other : layout.marks) {
                    if (other.mark->style == Mark::Style::Point && &other != &placed) {
                        EXPECT_FALSE(placed.label.box.contains(other.at))
                            << c.name << ": " << placed.mark->label;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace helmaro
