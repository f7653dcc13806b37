// The engineering checks' window as a user drives it: reached from a calculation window by
// Ctrl+K, following that window live, its settings changing the verdicts (a failing check in
// red) and remembered, what a check needs said where a figure cannot be had, and a chart whose
// marks land where their values say.

#include "ui/windows/ChecksWindow.h"

#include "WindowDriver.h"
#include "core/calc/CompressionFieldTable.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QTableWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

class ChecksWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        initResources();
        createWindows();
        ErrorReport::setReporter([this](const QString& text) { m_reports << text; });
        CompressionTexts spring;
        using F = CompressionField;
        for (const auto& [field, text] : {std::pair{F::Material, "SWP"},
                                          {F::ShearModulus, "8000"},
                                          {F::d, "2"},
                                          {F::D2, "20"},
                                          {F::Na, "10"},
                                          {F::Nt, "1"},
                                          {F::x0, "50"},
                                          {F::x1, "40"}}) {
            spring.fields.set(field, text);
        }
        compressionWindow()->load(spring);
    }
    void TearDown() override
    {
        ErrorReport::setReporter({});
        destroyWindows();
        EXPECT_TRUE(m_reports.isEmpty()) << m_reports.join('\n').toStdString();
    }

    // The row of a check, by its caption's start.
    int rowOf(ChecksWindow* window, const QString& caption) const
    {
        QTableWidget* table = window->checkTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text().startsWith(caption)) {
                return row;
            }
        }
        ADD_FAILURE() << "no check " << caption.toStdString();
        return 0;
    }
    QString cell(ChecksWindow* window, const QString& caption, int column) const
    {
        return window->checkTable()->item(rowOf(window, caption), column)->text();
    }

    QStringList m_reports;
};

TEST_F(ChecksWindowTest, OpensFromTheCalculationWindowAndFollowsItLive)
{
    CompressionWindow* calc = compressionWindow();
    calc->show();
    const auto actions = calc->actions();
    const auto checks = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
        return a->objectName() == QStringLiteral("actChecks");
    });
    ASSERT_NE(checks, actions.end());
    EXPECT_EQ((*checks)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    (*checks)->trigger();
    ChecksWindow* window = compressionChecksWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 1), QStringLiteral("27.5392"));
    EXPECT_EQ(cell(window, QStringLiteral("固有振動数"), 1), QStringLiteral("219.614"));

    // A keystroke in the calculation window: the checks follow.
    test::retype(calc->field(CompressionField::Na), QStringLiteral("5"));
    EXPECT_EQ(cell(window, QStringLiteral("固有振動数"), 1), QStringLiteral("439.229"));

    // A calculation that stops: what the checks need instead of figures.
    test::retype(calc->field(CompressionField::d), QStringLiteral("abc"));
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 1),
              QStringLiteral("計算が止まっているため求められません"));
}

TEST_F(ChecksWindowTest, SettingsChangeTheVerdictsAndAreRemembered)
{
    ChecksWindow* window = compressionChecksWindow();
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 3), QStringLiteral("満たす"));
    window->endConditionBox()->setCurrentIndex(0); // one end free: ν 2
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 3), QStringLiteral("満たさない"));
    EXPECT_EQ(
        window->checkTable()->item(rowOf(window, QStringLiteral("座屈たわみ")), 1)->foreground().color(),
        QColor(255, 0, 0));
    window->endFormBox()->setCurrentIndex(1); // ground
    EXPECT_EQ(cell(window, QStringLiteral("密着高さ Hs"), 1), QStringLiteral("24"));
    test::retype(window->frequencyField(), QStringLiteral("30"));
    EXPECT_EQ(cell(window, QStringLiteral("f1 / 加振振動数"), 3), QStringLiteral("満たさない"));

    // A material typed by the user has no E until given here.
    test::retype(window->modulusField(), QString());
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 1), QStringLiteral("材料の縦弾性係数 E が必要です"));

    // Made again, the window starts from the settings chosen.
    destroyWindows();
    createWindows();
    ChecksWindow* again = compressionChecksWindow();
    EXPECT_EQ(again->endConditionBox()->currentIndex(), 0);
    EXPECT_EQ(again->endFormBox()->currentIndex(), 1);
    EXPECT_EQ(again->frequencyField()->text(), QStringLiteral("30"));
    again->endConditionBox()->setCurrentIndex(1);
    again->endFormBox()->setCurrentIndex(0);
    test::retype(again->frequencyField(), QString());
}

// The chart's axes run in round steps over every mark, and each mark stands where its length and
// load say: the working point on the spring's line, the lengths in their order.
TEST_F(ChecksWindowTest, ChartMarksLandWhereTheirValuesSay)
{
    ChecksWindow* window = compressionChecksWindow();
    window->resize(980, 620);
    window->show();
    ForceChart* chart = window->chart();
    const ForceDiagram& data = chart->diagram();
    ASSERT_GE(data.marks.size(), 4u);
    for (const ForceChart::Axis axis : {chart->lengthAxis(), chart->loadAxis()}) {
        const double mantissa = axis.step / std::pow(10.0, std::floor(std::log10(axis.step)));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << axis.step;
        EXPECT_NEAR(std::remainder(axis.low, axis.step), 0, 1e-9);
        EXPECT_NEAR(std::remainder(axis.high, axis.step), 0, 1e-9);
    }
    const QRectF area = chart->plotArea();
    for (const auto& mark : data.marks) {
        const QPointF at = chart->toWidget(mark.at);
        EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at)) << mark.label;
    }
    const auto markAt = [&](const std::string& label) {
        for (const auto& mark : data.marks) {
            if (mark.label == label) {
                return chart->toWidget(mark.at);
            }
        }
        ADD_FAILURE() << label;
        return QPointF();
    };
    // x1 (40) between the solid height (27) and x0 (50), at its share of the way; P1 on the line.
    const QPointF x0 = markAt("x0");
    const QPointF x1 = markAt("x1, P1");
    const QPointF solid = markAt("Hs");
    EXPECT_NEAR((x1.x() - solid.x()) / (x0.x() - solid.x()), (40.0 - 27) / (50 - 27), 1e-9);
    EXPECT_NEAR((x0.y() - x1.y()) / (x0.y() - solid.y()), (50.0 - 40) / (50 - 27), 1e-9);
}

} // namespace
} // namespace helmaro
