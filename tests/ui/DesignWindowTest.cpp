// The design window as a user drives it: the requirement typed field by field, "計算", the
// list of springs, and "開く", after which the calculation window shows the chosen spring's
// values, the very ones listed, all in black; a requirement that is no number or that no spring
// meets says so in red; choosing the other kind forgets the list.

#include "ui/windows/DesignWindow.h"

#include "WindowDriver.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionFieldTable.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CheckSettingsStore.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/DesignRequirementForm.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

using R = RequirementField;
using test::kBlack;
using test::kRed;
using test::retype;

class DesignWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        initResources();
        createWindows();
        ErrorReport::setReporter([this](const QString& text) { m_reports << text; });
        m_window = designWindow();
    }
    void TearDown() override
    {
        ErrorReport::setReporter({});
        destroyWindows();
        EXPECT_TRUE(m_reports.isEmpty()) << m_reports.join('\n').toStdString();
    }

    void fill(std::initializer_list<std::pair<R, const char*>> texts)
    {
        for (const auto& [requirement, text] : texts) {
            retype(form()->field(requirement), QString::fromUtf8(text));
        }
    }

    // The tension requirement of the first worked example, asked with its own loads.
    void fillFirstWorkedExample()
    {
        fill({{R::ShearModulus, "8000"},
              {R::OdMax, "20"},
              {R::x1, "60"},
              {R::P1, "2.6467"},
              {R::x2, "70"},
              {R::P2, "5.3901"}});
    }

    DesignRequirementForm* form() const { return m_window->form(); }
    QTableView* table() const { return m_window->candidateTable(); }
    int rowCount() const { return table()->model()->rowCount(); }

    // The column whose head starts with this symbol.
    int column(const QString& symbol) const
    {
        const QAbstractItemModel* model = table()->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().section('\n', 0, 0) ==
                symbol) {
                return c;
            }
        }
        ADD_FAILURE() << "no column " << symbol.toStdString();
        return -1;
    }

    QString listed(int row, const QString& symbol) const
    {
        return table()->model()->index(row, column(symbol)).data().toString();
    }

    int rowOf(std::initializer_list<std::pair<const char*, const char*>> inputs) const
    {
        for (int row = 0; row < rowCount(); ++row) {
            bool all = true;
            for (const auto& [symbol, text] : inputs) {
                all = all && listed(row, QString::fromUtf8(symbol)) == QString::fromUtf8(text);
            }
            if (all) {
                return row;
            }
        }
        return -1;
    }

    void openRow(int row)
    {
        table()->selectRow(row);
        QTest::mouseClick(m_window->openButton(), Qt::LeftButton);
    }

    // Every result field of the calculation window shows what the list shows, in black.
    template <class Field, std::size_t N>
    void expectShownAsListed(const QWidget* window, int row, const std::array<Quantity, N>& results,
                             const std::array<Field, N>& fields)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const Quantity& result = results[i];
            const FieldInfo<Field>& info = fieldInfo(fields[i]);
            const FieldEdit* shown = test::fieldNamed(window, std::string(info.objectName).c_str());
            const QString head = toQString(result.symbol.empty() ? result.caption : result.symbol);
            EXPECT_EQ(shown->text(), listed(row, head)) << result.key;
            EXPECT_EQ(test::textColour(shown), kBlack) << result.key;
        }
    }

    DesignWindow* m_window = nullptr;
    QStringList m_reports;
};

TEST_F(DesignWindowTest, IsReachedFromItsOwnMenuOfTheMainWindow)
{
    const QList<QAction*> menus = mainWindow->menuBar()->actions();
    const auto design = std::find_if(
        menus.begin(), menus.end(), [](QAction* menu) { return menu->text() == QStringLiteral("設計(&D)"); });
    ASSERT_NE(design, menus.end());
    (*design)->menu()->actions().front()->trigger();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->objectName(), QStringLiteral("frmDesign"));
}

// Each field is the parameter it states: shown for the kinds the parameter serves, with its
// symbol beside it, starting at its default, so that a form left alone asks what a command line
// leaving the options out asks; the keyboard walks the fields column by column.
TEST_F(DesignWindowTest, EachFieldIsTheParameterItStates)
{
    m_window->show();
    for (QRadioButton* kind : {form()->tensionButton(), form()->compressionButton()}) {
        kind->click();
        const SpringKind chosen = form()->tensionChosen() ? SpringKind::Tension : SpringKind::Compression;
        for (const DesignParameter& parameter : kDesignParameters) {
            FieldEdit* edit = form()->field(parameter.field);
            if (!parameter.quantity) {
                EXPECT_EQ(edit, nullptr) << parameter.option; // a choice has its own control
                continue;
            }
            ASSERT_EQ(edit != nullptr, serves(parameter, chosen)) << parameter.option;
            if (!edit) {
                continue;
            }
            EXPECT_TRUE(edit->isVisible()) << parameter.option;
            if (parameter.field != R::ShearModulus) { // the material proposes it
                EXPECT_EQ(edit->text().toStdString(), parameter.defaultText) << parameter.option;
            }
            // Emptied, it shows greyed what it then stands for.
            EXPECT_EQ(edit->placeholderText().toStdString(), parameter.defaultText) << parameter.option;
            const std::string_view symbol = quantityFor(parameter, chosen)->symbol;
            if (!symbol.empty()) {
                bool beside = false;
                for (const QLabel* label : edit->parentWidget()->findChildren<QLabel*>()) {
                    beside |= label->isVisible() &&
                              label->text() == toQString(shownSymbol(*quantityFor(parameter, chosen))) &&
                              label->geometry().top() < edit->geometry().bottom() &&
                              label->geometry().bottom() > edit->geometry().top() &&
                              label->geometry().right() < edit->x();
                }
                EXPECT_TRUE(beside) << parameter.option;
            }
        }
    }
    fill({{R::P1, "12"}, {R::x1, "35"}, {R::x0, "50"}, {R::OdMax, "30"}});
    RequirementTexts stated;
    for (const R field : {R::P1, R::x1, R::x0, R::OdMax, R::x0Max, R::ShearModulus, R::Material}) {
        stated[static_cast<std::size_t>(field)] = form()->field(field)
                                                      ? form()->field(field)->text().toStdString()
                                                      : form()->materialBox()->currentText().toStdString();
    }
    const CompressionRequirement typed = form()->compressionRequirement();
    const CompressionRequirement omitted = compressionRequirementOf(stated, typed.order, typed.ends);
    EXPECT_EQ(typed.space.tolerance, omitted.space.tolerance);
    EXPECT_EQ(typed.Nt, omitted.Nt);
    EXPECT_EQ(typed.solidMargin, omitted.solidMargin);
    EXPECT_EQ(typed.limits.D2Step, omitted.limits.D2Step);
    EXPECT_EQ(typed.limits.NaStep, omitted.limits.NaStep);
    EXPECT_EQ(typed.order, designOrderNamed(designParameter(R::Order).defaultText));

    // Down the left column, then the right, in the requirement group.
    QApplication::setActiveWindow(m_window);
    form()->materialBox()->setFocus();
    std::vector<QWidget*> walked{QApplication::focusWidget()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected{
        walked.front(),          form()->field(R::ShearModulus), form()->field(R::OdMax),
        form()->field(R::IdMin), form()->field(R::Tolerance),    form()->field(R::x1),
        form()->field(R::P1),    form()->field(R::x0),           form()->field(R::x0Max)};
    EXPECT_EQ(walked, expected);
}

TEST_F(DesignWindowTest, OpensAFoundTensionSpringIntoItsWindowShowingTheListedValues)
{
    fillFirstWorkedExample();
    QTest::keyClick(form()->field(R::P2), Qt::Key_Return); // Enter searches, as "計算" does
    ASSERT_GT(rowCount(), 0) << m_window->statusLabel()->text().toStdString();
    EXPECT_TRUE(m_window->statusLabel()->text().startsWith(QStringLiteral("条件を満たすばね ")))
        << m_window->statusLabel()->text().toStdString();

    // The worked example is among them, with its own loads.
    const int example = rowOf({{"d", "2"}, {"D2", "20"}, {"Na", "10"}});
    ASSERT_GE(example, 0);
    EXPECT_EQ(listed(example, QStringLiteral("P1")), QStringLiteral("2.6467"));

    // Another one, opened: the window gets its inputs and recomputes it to the listed values.
    const int chosen = example == 0 ? 1 : 0;
    openRow(chosen);
    TensionWindow* window = tensionWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->field(TensionField::d)->text(), listed(chosen, QStringLiteral("d")));
    EXPECT_EQ(window->field(TensionField::D2)->text(), listed(chosen, QStringLiteral("D2")));
    EXPECT_EQ(window->field(TensionField::Na)->text(), listed(chosen, QStringLiteral("Na")));
    EXPECT_EQ(window->field(TensionField::x1)->text(), QStringLiteral("60"));
    EXPECT_EQ(window->shearModulusField()->text(), QStringLiteral("8000"));
    EXPECT_EQ(window->materialBox()->currentText(), QStringLiteral("SUS304"));
    EXPECT_TRUE(test::hookKindBox(window)->isChecked());
    EXPECT_FALSE(window->messageLabel()->isVisibleTo(window));
    expectShownAsListed(window, chosen, kTensionResultQuantities, kTensionResultFields);
}

TEST_F(DesignWindowTest, OpensACompressionSpringFoundInARangeOfFreeLengths)
{
    QTest::mouseClick(form()->compressionButton(), Qt::LeftButton);
    test::pickMaterial(form()->materialBox(), 10); // "SWO～" proposes 8000
    EXPECT_EQ(form()->field(R::ShearModulus)->text(), QStringLiteral("8000"));
    fill({{R::OdMax, "30"},
          {R::IdMin, "8"},
          {R::x1, "35"},
          {R::P1, "12"},
          {R::x0, "45"},
          {R::x0Max, "55"},
          {R::Nt, "1.5"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_EQ(rowCount(), static_cast<int>(kShownCandidates))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_TRUE(m_window->statusLabel()->text().contains(QStringLiteral("50 件を表示")));

    const int last = rowCount() - 1;
    openRow(last);
    CompressionWindow* window = compressionWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->field(CompressionField::x0)->text(), listed(last, QStringLiteral("x0")));
    EXPECT_EQ(window->field(CompressionField::Nt)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(window->materialBox()->currentText(), QStringLiteral("SWO～"));
    EXPECT_FALSE(window->messageLabel()->isVisibleTo(window));
    expectShownAsListed(window, last, kCompressionResultQuantities, kCompressionResultFields);
}

TEST_F(DesignWindowTest, SaysInRedWhatIsWrongOrWhyNothingWasFound)
{
    // No largest outer diameter: named, and its field takes the focus.
    m_window->show();
    fill({{R::x1, "60"}, {R::P1, "2"}, {R::x2, "70"}, {R::P2, "5"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    EXPECT_EQ(m_window->statusLabel()->text(), QStringLiteral("最大外径を入力してください"));
    EXPECT_EQ(m_window->statusLabel()->palette().color(QPalette::WindowText), kRed);
    EXPECT_EQ(m_window->focusWidget(), form()->field(R::OdMax));
    EXPECT_EQ(rowCount(), 0);

    // Heavy loads on a small spring: none, and the requirement that excluded the most.
    fill({{R::OdMax, "8"}, {R::x1, "40"}, {R::P1, "10"}, {R::x2, "60"}, {R::P2, "20"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    EXPECT_TRUE(m_window->statusLabel()->text().endsWith(QStringLiteral("応力比が上限を超えます")))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(m_window->openButton()->isEnabled());

    // A requirement so loose that too many springs could fit: said at once, on the tolerance.
    fill({{R::OdMax, "20"},
          {R::Tolerance, "99"},
          {R::x1, "4000"},
          {R::P1, "0.5"},
          {R::x2, "4100"},
          {R::P2, "1"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    EXPECT_TRUE(m_window->statusLabel()->text().startsWith(QStringLiteral("当てはまりうるばねが多すぎて")))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_EQ(m_window->focusWidget(), form()->field(R::Tolerance));
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(DesignWindowTest, ChoosingTheOtherKindForgetsTheList)
{
    fill({{R::OdMax, "20"}, {R::x1, "60"}, {R::P1, "2.6467"}, {R::x2, "70"}, {R::P2, "5.3901"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_GT(rowCount(), 0);
    EXPECT_TRUE(m_window->openButton()->isEnabled());
    EXPECT_FALSE(form()->field(R::x0, false)->isVisibleTo(m_window));

    QTest::mouseClick(form()->compressionButton(), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(m_window->openButton()->isEnabled());
    EXPECT_TRUE(form()->field(R::x0)->isVisibleTo(m_window));
    EXPECT_FALSE(form()->field(R::x2, true)->isVisibleTo(m_window)) << "the tension spring's loaded length";
    EXPECT_TRUE(form()->field(R::xs, false)->isVisibleTo(m_window)) << "the second working point";
    EXPECT_FALSE(form()->field(R::FreeLengthMax, true)->isVisibleTo(m_window));
    EXPECT_TRUE(form()->field(R::SolidMargin, false)->isVisibleTo(m_window));
    EXPECT_FALSE(form()->hookCheckBox()->isVisibleTo(m_window));
}

// The order and the limits chosen in the window shape the list as the command's options do, and
// a compression spring's second working point and margin to solid reach every listed spring.
TEST_F(DesignWindowTest, OrderLimitsAndSecondPointShapeTheList)
{
    fill({{R::ShearModulus, "8000"},
          {R::OdMax, "20"},
          {R::x1, "60"},
          {R::P1, "2.6467"},
          {R::x2, "70"},
          {R::P2, "5.3901"},
          {R::d, "1.6"},
          {R::dMax, "2"}});
    form()->orderBox()->setCurrentIndex(1);    // the smallest load error first
    form()->coilStepBox()->setCurrentIndex(1); // half turns
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_GT(rowCount(), 1) << m_window->statusLabel()->text().toStdString();
    EXPECT_TRUE(m_window->statusLabel()->text().contains(QStringLiteral("荷重の誤差の小さい順")))
        << m_window->statusLabel()->text().toStdString();
    for (int row = 0; row < rowCount(); ++row) {
        const double d = listed(row, QStringLiteral("d")).toDouble();
        EXPECT_TRUE(d >= 1.6 && d <= 2) << row;
        EXPECT_EQ(std::fmod(listed(row, QStringLiteral("Na")).toDouble() * 2, 1), 0) << row;
        if (row > 0) {
            EXPECT_LE(listed(row - 1, QStringLiteral("誤差")).toDouble(),
                      listed(row, QStringLiteral("誤差")).toDouble())
                << row;
        }
    }

    // A compression spring with a second working point and room to solid: a problem with the
    // second point names its field, then the list shows the load there.
    QTest::mouseClick(form()->compressionButton(), Qt::LeftButton);
    m_window->show();
    fill({{R::d, ""},
          {R::dMax, ""},
          {R::IdMin, "8"},
          {R::x1, "35"},
          {R::P1, "12"},
          {R::x0, "45"},
          {R::x0Max, "50"}});
    fill({{R::xs, "40"}, {R::Ps, "17"}, {R::SolidMargin, "3"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    EXPECT_EQ(m_window->focusWidget(), form()->field(R::xs, false))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_EQ(m_window->statusLabel()->palette().color(QPalette::WindowText), kRed);

    // The solid height judged by the end form the compression checks window is set to.
    compressionChecksWindow()->endFormBox()->setCurrentIndex(1); // closed and ground
    fill({{R::xs, "30"}});
    form()->coilStepBox()->setCurrentIndex(0);
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_GT(rowCount(), 0) << m_window->statusLabel()->text().toStdString();
    for (int row = 0; row < rowCount(); ++row) {
        EXPECT_NEAR(listed(row, QStringLiteral("Ps")).toDouble(), 17, 17 * 0.05 + 1e-9) << row;
        // The solid height of closed and ground ends, (Na + 2 Nt)·d, 3 mm short of xs.
        const double d = listed(row, QStringLiteral("d")).toDouble();
        EXPECT_LE((listed(row, QStringLiteral("Na")).toDouble() + 2) * d, 27 + 1e-9) << row;
    }
    EXPECT_TRUE(m_window->statusLabel()->text().contains(QStringLiteral("クローズドエンド（研削あり）")))
        << "the status says what the solid height was judged by";

    // The spring opened keeps its second working point: the checks window judges it there and
    // shows its load, as the list did.
    const QString listedLoad = listed(0, QStringLiteral("Ps"));
    table()->selectRow(0);
    QTest::mouseClick(m_window->openButton(), Qt::LeftButton);
    ChecksWindow* checks = compressionChecksWindow();
    EXPECT_EQ(checks->secondLengthField()->text(), QStringLiteral("30"));
    checks->show();
    QTableWidget* rows = checks->checkTable();
    bool found = false;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->item(row, 0)->text().startsWith(QStringLiteral("第2作動点の荷重"))) {
            found = true;
            EXPECT_NEAR(rows->item(row, 1)->text().toDouble(), listedLoad.toDouble(), 0.0001);
        }
    }
    EXPECT_TRUE(found);
    checks->endFormBox()->setCurrentIndex(0);
    checks->secondLengthField()->setFieldText(QString());
}

// Another order puts the springs found in it at once, without a new search; a click on a
// column's head sorts by that column, and "開く" opens the spring of the row chosen.
TEST_F(DesignWindowTest, OrderAndColumnHeadsSortTheListWithoutANewSearch)
{
    QTest::mouseClick(form()->compressionButton(), Qt::LeftButton);
    m_window->show();
    fill({{R::ShearModulus, "7000"}, {R::OdMax, "1.5"}, {R::x1, "3"}, {R::P1, "0.005"}, {R::x0, "5"}});
    form()->orderBox()->setCurrentIndex(0);
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_GT(rowCount(), 8) << m_window->statusLabel()->text().toStdString();
    const QString searched = m_window->statusLabel()->text();

    form()->orderBox()->setCurrentIndex(1); // the smallest load error first
    EXPECT_TRUE(m_window->statusLabel()->text().contains(QStringLiteral("荷重の誤差の小さい順")))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_FALSE(m_window->statusLabel()->text().contains(QStringLiteral("探し直します")));
    for (int row = 1; row < rowCount(); ++row) {
        const double before = listed(row - 1, QStringLiteral("誤差")).toDouble();
        const double error = listed(row, QStringLiteral("誤差")).toDouble();
        EXPECT_LE(before, error) << row;
        if (before == error) {
            EXPECT_LE(listed(row - 1, QStringLiteral("τ／τa")).toDouble(),
                      listed(row, QStringLiteral("τ／τa")).toDouble())
                << "a tie on screen falls to the stress ratio, row " << row;
        }
    }

    // The mass column's head, clicked: the lightest first, each row keeping its rank.
    const int massColumn = column(QStringLiteral("質量"));
    QHeaderView* heads = table()->horizontalHeader();
    QTest::mouseClick(heads->viewport(), Qt::LeftButton, {},
                      QPoint(heads->sectionViewportPosition(massColumn) + 5, heads->height() / 2));
    for (int row = 1; row < rowCount(); ++row) {
        EXPECT_LE(listed(row - 1, QStringLiteral("質量")).toDouble(),
                  listed(row, QStringLiteral("質量")).toDouble())
            << row;
    }
    const QString lightestNa = listed(0, QStringLiteral("Na"));
    table()->selectRow(0);
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnDesignOpen")), Qt::LeftButton);
    EXPECT_EQ(compressionWindow()->field(CompressionField::Na)->text(), lightestNa);
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// In SI the loads are typed in newtons: those typed in kgf are converted when the units change,
// the list follows at once, and the search finds the springs the loads in kgf find, listed with
// their loads, rates and stresses in N, N/mm and N/mm².
TEST_F(DesignWindowTest, LoadsInNewtonsFindTheSameSpringsListedInNewtons)
{
    fillFirstWorkedExample();
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnDesignCalc")), Qt::LeftButton);
    ASSERT_GT(rowCount(), 0);
    const int rows = rowCount();
    QStringList loadsInKgf;
    for (int row = 0; row < rows; ++row) {
        loadsInKgf << listed(row, QStringLiteral("P1"));
    }
    const QString headInKgf =
        table()->model()->headerData(column(QStringLiteral("P1")), Qt::Horizontal).toString();
    EXPECT_EQ(headInKgf, QStringLiteral("P1\nkgf"));

    UnitSetting::instance().choose(UnitSystem::Si);
    EXPECT_EQ(form()->field(R::P1)->text(), QStringLiteral("25.9553"));
    EXPECT_EQ(form()->field(R::P2)->text(), QStringLiteral("52.8588"));
    EXPECT_EQ(form()->field(R::x1)->text(), QStringLiteral("60")) << "lengths stay";
    EXPECT_EQ(table()->model()->headerData(column(QStringLiteral("P1")), Qt::Horizontal).toString(),
              QStringLiteral("P1\nN"));
    for (int row = 0; row < rows; ++row) {
        EXPECT_EQ(listed(row, QStringLiteral("P1")).toStdString(),
                  figureIn(UnitSystem::Si, Unit::Force, loadsInKgf[row].toStdString()));
    }
    // Searched again in newtons: the same springs (the loads typed differ from 2.6467 kgf by less
    // than the display's last digit).
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnDesignCalc")), Qt::LeftButton);
    ASSERT_EQ(rowCount(), rows);
    for (int row = 0; row < rows; ++row) {
        EXPECT_EQ(listed(row, QStringLiteral("P1")).toStdString(),
                  figureIn(UnitSystem::Si, Unit::Force, loadsInKgf[row].toStdString()))
            << row;
    }
    UnitSetting::instance().choose(UnitSystem::Kgf);
    EXPECT_EQ(form()->field(R::P1)->text(), QStringLiteral("2.6467"));
    EXPECT_EQ(listed(0, QStringLiteral("P1")), loadsInKgf[0]);
}

// A window made when SI is already chosen says N beside the loads, and keeps the shear modulus,
// which stays in kgf/mm2 as the calculation windows have it, saying so.
TEST_F(DesignWindowTest, MadeInSiOnlyTheLoadsSayNewtons)
{
    UnitSetting::instance().choose(UnitSystem::Si);
    destroyWindows();
    createWindows();
    m_window = designWindow();
    QStringList units;
    for (const QLabel* label : m_window->findChildren<QLabel*>()) {
        units << label->text();
    }
    UnitSetting::instance().choose(UnitSystem::Kgf);
    EXPECT_TRUE(units.contains(QStringLiteral("N")));
    EXPECT_TRUE(units.contains(QStringLiteral("kgf/mm2"))) << units.join(' ').toStdString();
    EXPECT_FALSE(units.contains(QStringLiteral("N/mm²"))) << "no stress is typed here";
}

// The grade chosen here goes with the spring opened: its checks window takes it, and the
// tolerances follow; the other kind's grade stays its own.
TEST_F(DesignWindowTest, TheGradeChosenGoesWithTheSpringOpened)
{
    EXPECT_EQ(form()->gradeBox()->currentText(), QStringLiteral("2級"))
        << "the checks window's, 2級 at first";
    fillFirstWorkedExample();
    form()->gradeBox()->setCurrentIndex(2);
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_GT(rowCount(), 0);
    openRow(0);
    ChecksWindow* checks = tensionChecksWindow();
    EXPECT_EQ(checks->gradeBox()->currentText(), QStringLiteral("3級"));
    EXPECT_EQ(rememberedCheckSettings(SpringKind::Tension, "SUS304").grade, ToleranceGrade::Third);
    EXPECT_EQ(rememberedCheckSettings(SpringKind::Compression, "SUS304").grade, ToleranceGrade::Second);
    QTest::mouseClick(form()->compressionButton(), Qt::LeftButton);
    EXPECT_EQ(form()->gradeBox()->currentText(), QStringLiteral("2級")) << "the compression checks' grade";
    checks->gradeBox()->setCurrentIndex(1);
}

} // namespace
} // namespace helmaro
