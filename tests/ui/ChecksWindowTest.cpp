// The engineering checks' window as a user drives it: reached from a calculation window by
// Ctrl+K, following that window live, its settings changing the verdicts (a failing check in
// red) and remembered, what a check needs said where a figure cannot be had, and a chart whose
// marks land where their values say.

#include "ui/windows/ChecksWindow.h"

#include "WindowDriver.h"
#include "core/calc/CompressionFieldTable.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QSettings>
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
        compressionWindow()->load(test::compressionExample());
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

    // The calculation report that "印刷" > "計算書" of the compression data sheet would print.
    ReportContent printedReport() const
    {
        std::vector<PrintJob> jobs;
        CompressionSheetWindow* sheet = compressionSheetWindow();
        sheet->setPrintAction([&](QWidget*, const PrintJob& job) { jobs.push_back(job); });
        sheet->show();
        sheet->findChild<QAction*>(QStringLiteral("actPrintReport"))->trigger();
        sheet->close();
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() || !jobs[0].report ? ReportContent() : *jobs[0].report;
    }

    // Every check row of the report says what the window's table says, in the same order.
    void expectReportShowsTheWindow(ChecksWindow* window, const ReportContent& report) const
    {
        QTableWidget* table = window->checkTable();
        ASSERT_EQ(static_cast<int>(report.checks.size()), table->rowCount());
        for (int row = 0; row < table->rowCount(); ++row) {
            const ReportCheckRow& printed = report.checks[static_cast<std::size_t>(row)];
            EXPECT_EQ(toQString(printed.caption), table->item(row, 0)->text());
            EXPECT_EQ(toQString(printed.value), table->item(row, 1)->text()) << printed.caption;
            EXPECT_EQ(toQString(printed.unit), table->item(row, 2)->text()) << printed.caption;
            EXPECT_EQ(toQString(printed.verdict), table->item(row, 3)->text()) << printed.caption;
        }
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
    window->show();
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 3), QStringLiteral("満たす"));
    window->endConditionBox()->setCurrentIndex(0); // one end free: ν 2
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 3), QStringLiteral("満たさない"));
    EXPECT_EQ(
        window->checkTable()->item(rowOf(window, QStringLiteral("座屈たわみ")), 1)->foreground().color(),
        QColor(255, 0, 0));
    window->endFormBox()->setCurrentIndex(1); // ground
    EXPECT_EQ(cell(window, QStringLiteral("密着高さ Hs"), 1), QStringLiteral("24"));
    // Kept by name, so that a list in another order keeps the choice.
    EXPECT_EQ(QSettings().value(QStringLiteral("compressionChecks/endForm")).toString(),
              QStringLiteral("ground"));
    EXPECT_EQ(QSettings().value(QStringLiteral("compressionChecks/endCondition")).toInt(), 1);
    test::retype(window->frequencyField(), QStringLiteral("30"));
    EXPECT_EQ(cell(window, QStringLiteral("f1 / 加振振動数"), 3), QStringLiteral("満たさない"));

    // A listed material's own E holds: its field only shows it.
    EXPECT_EQ(window->modulusField()->text(), QStringLiteral("21000"));
    EXPECT_TRUE(window->modulusField()->isReadOnly());

    // Made again, the window starts from the settings chosen.
    destroyWindows();
    createWindows();
    ChecksWindow* again = compressionChecksWindow();
    again->show();
    EXPECT_EQ(again->endConditionBox()->currentIndex(), 0);
    EXPECT_EQ(again->endFormBox()->currentIndex(), 1);
    EXPECT_EQ(again->frequencyField()->text(), QStringLiteral("30"));
    again->endConditionBox()->setCurrentIndex(1);
    again->endFormBox()->setCurrentIndex(0);
    test::retype(again->frequencyField(), QString());
}

// The two kinds keep their own settings: one chosen in the compression checks window survives a
// field typed in the tension checks window, and the report of the data sheet prints exactly the
// settings and figures the compression checks window shows.
TEST_F(ChecksWindowTest, TheReportPrintsWhatTheChecksWindowShows)
{
    ChecksWindow* compression = compressionChecksWindow();
    compression->show();
    compression->endConditionBox()->setCurrentIndex(4); // both ends fixed: ν 0.5
    test::retype(compression->frequencyField(), QStringLiteral("25"));
    EXPECT_EQ(cell(compression, QStringLiteral("座屈たわみ"), 1), QStringLiteral("座屈しません"));

    tensionWindow();
    ChecksWindow* tension = tensionChecksWindow();
    tension->show();
    test::retype(tension->hookRadiusField(), QStringLiteral("3"));
    test::retype(tension->frequencyField(), QString());

    EXPECT_EQ(compression->endConditionBox()->currentIndex(), 4);
    EXPECT_EQ(compression->frequencyField()->text(), QStringLiteral("25"));
    const ReportContent report = printedReport();
    EXPECT_NE(report.settings.find("端部条件 5"), std::string::npos) << report.settings;
    EXPECT_NE(report.settings.find("加振振動数 25 Hz"), std::string::npos) << report.settings;
    expectReportShowsTheWindow(compression, report);

    // Made again, each kind starts from its own.
    destroyWindows();
    createWindows();
    EXPECT_EQ(compressionChecksWindow()->endConditionBox()->currentIndex(), 4);
    EXPECT_EQ(compressionChecksWindow()->frequencyField()->text(), QStringLiteral("25"));
    EXPECT_EQ(tensionChecksWindow()->frequencyField()->text(), QString());
    EXPECT_EQ(tensionChecksWindow()->hookRadiusField()->text(), QStringLiteral("3"));
}

// Young's modulus and the density typed for a material the program does not list are used on
// screen and in print alike, and are remembered by the material's name while another is typed.
TEST_F(ChecksWindowTest, TypedWireDataGoesIntoThePrintAndIsRemembered)
{
    CompressionTexts spring;
    spring.fields.set(CompressionField::Material, "XYZ");
    compressionWindow()->load(spring);
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 1), QStringLiteral("材料の縦弾性係数 E が必要です"));
    test::retype(window->modulusField(), QStringLiteral("19000"));
    test::retype(window->densityField(), QStringLiteral("7.8"));
    window->endConditionBox()->setCurrentIndex(0); // one end free: ν 2, so the spring buckles
    const QString buckling = cell(window, QStringLiteral("座屈たわみ"), 1);
    EXPECT_TRUE(buckling.front().isDigit()) << buckling.toStdString();

    const ReportContent report = printedReport();
    expectReportShowsTheWindow(window, report);
    EXPECT_NE(report.settings.find("19000"), std::string::npos) << report.settings;

    // Another name typed letter by letter, then this one again: its figures come back.
    for (const char* name : {"X", "XY", "SWP", "XYZ"}) {
        spring.fields.set(CompressionField::Material, name);
        compressionWindow()->load(spring);
    }
    EXPECT_EQ(window->modulusField()->text(), QStringLiteral("19000"));
    EXPECT_EQ(window->densityField()->text(), QStringLiteral("7.8"));
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 1), buckling);
}

// A typed name of a known family (a steel "SWP-B") is checked with the family's density, shown
// greyed in the empty field, and its mass is the one the design list gives; a name of no known
// family has none until one is typed. The checks follow a name typed, though the spring's
// figures stay.
TEST_F(ChecksWindowTest, ATypedWireOfAKnownFamilyTakesItsDensity)
{
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    test::retype(compressionWindow()->materialBox()->lineEdit(), QStringLiteral("SWP-B"));
    EXPECT_EQ(window->densityField()->text(), QString());
    EXPECT_EQ(window->densityField()->placeholderText(), QStringLiteral("7.85"));
    EXPECT_TRUE(cell(window, QStringLiteral("線の質量"), 1).front().isDigit());

    // Typed over in the calculation window: the checks follow the name at once.
    test::retype(compressionWindow()->materialBox()->lineEdit(), QStringLiteral("Ti-6Al-4V"));
    EXPECT_EQ(window->densityField()->placeholderText(), QString());
    EXPECT_EQ(cell(window, QStringLiteral("線の質量"), 1), QStringLiteral("材料の密度が必要です"));

    // The same spring opened from a file of another material, every figure equal: the checks
    // follow the material it brings, though nothing is recomputed.
    CompressionTexts opened = compressionWindow()->texts();
    opened.fields.set(CompressionField::Material, "SWP-B");
    compressionWindow()->load(opened);
    EXPECT_EQ(window->densityField()->placeholderText(), QStringLiteral("7.85"));
    EXPECT_TRUE(cell(window, QStringLiteral("線の質量"), 1).front().isDigit());
}

// The report's first page says which rules and checks do not hold, not only the rules.
TEST_F(ChecksWindowTest, TheFirstPageCountsTheChecksThatFail)
{
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    window->endConditionBox()->setCurrentIndex(0);
    ASSERT_EQ(cell(window, QStringLiteral("座屈たわみ"), 3), QStringLiteral("満たさない"));
    const ReportContent report = printedReport();
    EXPECT_EQ(report.verdict, ReportContent::Verdict::Passed);
    EXPECT_EQ(report.overall.find("すべて満たして"), std::string::npos) << report.overall;
    EXPECT_NE(report.overall.find("座屈たわみ sK"), std::string::npos) << report.overall;
}

// What cannot be in a settings field is marked and refused with its range, never used: letters,
// a negative length, nothing at all, a frequency that vanishes, a density beyond any metal.
TEST_F(ChecksWindowTest, SettingsThatCannotBeAreRefusedWithTheirRange)
{
    CompressionTexts spring;
    spring.fields.set(CompressionField::Material, "XYZ");
    compressionWindow()->load(spring);
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    const struct
    {
        FieldEdit* field;
        const char* text;
        const char* says;
    } cases[] = {
        {window->frequencyField(), "abc", "加振振動数 は 0.001 から 100000 の数にしてください: abc"},
        {window->frequencyField(), "1e-400", "加振振動数 は 0.001 から 100000 の数にしてください: 1e-400"},
        {window->secondLengthField(), "-1", "第2作動長 xs は 0.001 から 100000 の数にしてください: -1"},
        {window->modulusField(), "0", "縦弾性係数 E は 1 から 1000000 の数にしてください: 0"},
        {window->densityField(), "500", "密度 は 0.1 から 30 の数にしてください: 500"},
    };
    for (const auto& c : cases) {
        test::retype(c.field, QString::fromUtf8(c.text));
        EXPECT_TRUE(window->settingProblemsLabel()->isVisible()) << c.text;
        EXPECT_EQ(window->settingProblemsLabel()->text(), QString::fromUtf8(c.says));
        EXPECT_EQ(c.field->palette().color(QPalette::Text), QColor(255, 0, 0)) << c.text;
        const ReportContent report = printedReport();
        for (const ReportCheckRow& row : report.checks) {
            EXPECT_EQ(row.value.find("inf"), std::string::npos) << row.caption;
        }
        EXPECT_EQ(report.settings.find(c.text), std::string::npos) << "not used: " << report.settings;
        expectReportShowsTheWindow(window, report);
        test::retype(c.field, QString());
    }
    EXPECT_FALSE(window->settingProblemsLabel()->isVisible());
}

// Values in their ranges that the spring cannot have: the field red, the reason below the
// settings and in the rows that depend on it, in print as on screen; a right value clears them.
TEST_F(ChecksWindowTest, SettingsTheSpringCannotHaveAreMarkedAndExplained)
{
    CompressionTexts spring;
    spring.fields.set(CompressionField::Material, "XYZ");
    spring.fields.set(CompressionField::x0, "100");
    compressionWindow()->load(spring);
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    const QString modulus =
        QStringLiteral("縦弾性係数 E は横弾性係数 G の 2 倍から 3 倍にしてください（ポアソン比 0〜0.5）");
    test::retype(window->modulusField(), QStringLiteral("5000")); // below the G of 8000
    EXPECT_EQ(window->settingProblemsLabel()->text(), modulus);
    EXPECT_EQ(window->modulusField()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(cell(window, QStringLiteral("座屈たわみ"), 1), modulus);
    expectReportShowsTheWindow(window, printedReport());

    test::retype(window->modulusField(), QStringLiteral("21000"));
    EXPECT_FALSE(window->settingProblemsLabel()->isVisible());
    EXPECT_EQ(window->modulusField()->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_TRUE(cell(window, QStringLiteral("座屈たわみ"), 1).front().isDigit());

    test::typeFirstWorkedExample(tensionWindow());
    ChecksWindow* tension = tensionChecksWindow();
    tension->show();
    test::retype(tension->hookRadiusField(), QStringLiteral("1")); // half the wire of 2
    EXPECT_EQ(tension->settingProblemsLabel()->text(),
              QStringLiteral("フック曲げ半径は線径の半分 d/2 より大きくしてください"));
    EXPECT_EQ(tension->hookRadiusField()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(cell(tension, QStringLiteral("フック根元のねじり応力"), 1),
              QStringLiteral("フック曲げ半径は線径の半分 d/2 より大きくしてください"));
    test::retype(tension->hookRadiusField(), QString());
}

// A stopped calculation is named once, above the table, as the report names it.
TEST_F(ChecksWindowTest, AStoppedCalculationSaysWhy)
{
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    EXPECT_TRUE(window->stopLabel()->isHidden());
    test::retype(compressionWindow()->field(CompressionField::d), QString());
    EXPECT_TRUE(window->stopLabel()->isVisible());
    EXPECT_EQ(window->stopLabel()->text(), QStringLiteral("計算停止: 線径 d（9行目）が空です。"));
    EXPECT_EQ(window->stopLabel()->text(), toQString(printedReport().verdictText));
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

namespace helmaro {
namespace {

// The grade chosen among the settings gives the tolerances under the checks, remembered; in SI
// the checks, the tolerances and the chart are in newtons, and the report printed from the data
// sheet shows the same figures and the same tolerances.
TEST_F(ChecksWindowTest, TheGradeAndTheUnitsReachTheTolerancesAndThePrint)
{
    ChecksWindow* window = compressionChecksWindow();
    window->show();
    QTableWidget* tolerances = window->toleranceTable();
    const auto row = [&](const QString& item) {
        for (int r = 0; r < tolerances->rowCount(); ++r) {
            if (tolerances->item(r, 0)->text().startsWith(item)) {
                return QStringList{tolerances->item(r, 1)->text(), tolerances->item(r, 2)->text()};
            }
        }
        return QStringList();
    };
    EXPECT_EQ(window->gradeBox()->currentText(), QStringLiteral("2級"));
    EXPECT_EQ(row(QStringLiteral("荷重 P1")), (QStringList{"2.7435 kgf", "±0.2743 kgf"})); // 10 %
    EXPECT_EQ(row(QStringLiteral("自然長")), (QStringList{"50 mm", "参考値"}));
    window->gradeBox()->setCurrentIndex(0);
    EXPECT_EQ(row(QStringLiteral("荷重 P1")), (QStringList{"2.7435 kgf", "±0.1372 kgf"})); // 5 %
    EXPECT_EQ(row(QStringLiteral("コイル外径")), (QStringList{"20 mm", "±0.3 mm"}));
    EXPECT_EQ(QSettings().value(QStringLiteral("compressionChecks/grade")).toInt(), 1);

    UnitSetting::instance().choose(UnitSystem::Si);
    EXPECT_EQ(row(QStringLiteral("荷重 P1")), (QStringList{"26.9045 N", "±1.3455 N"})); // 0.1372 × 9.80665
    EXPECT_EQ(cell(window, QStringLiteral("密着荷重"), 1), QStringLiteral("61.8801"));
    EXPECT_EQ(cell(window, QStringLiteral("密着荷重"), 2), QStringLiteral("N"));
    EXPECT_EQ(window->chart()->diagram().units, UnitSystem::Si);
    const ReportContent report = printedReport();
    expectReportShowsTheWindow(window, report);
    EXPECT_EQ(report.particulars.grade, "1級");
    const auto load = std::find_if(report.particulars.rows.begin(), report.particulars.rows.end(),
                                   [](const ParticularsRow& r) { return r.symbol == "P1"; });
    ASSERT_NE(load, report.particulars.rows.end());
    EXPECT_EQ(load->value + " " + load->unit, row(QStringLiteral("荷重 P1"))[0].toStdString());
    EXPECT_EQ(load->tolerance + " " + load->unit, row(QStringLiteral("荷重 P1"))[1].toStdString());
    UnitSetting::instance().choose(UnitSystem::Kgf);

    // Made again, the window starts from the grade chosen.
    destroyWindows();
    createWindows();
    EXPECT_EQ(compressionChecksWindow()->gradeBox()->currentIndex(), 0);
    compressionChecksWindow()->gradeBox()->setCurrentIndex(1);
}

} // namespace
} // namespace helmaro
