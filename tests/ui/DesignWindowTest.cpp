// The design window as a user drives it: the requirement typed field by field, "計算", the
// list of springs, and "開く", after which the calculation window shows the chosen spring's
// values, the very ones listed, all in black; a requirement that is no number or that no spring
// meets says so in red; choosing the other kind forgets the list.

#include "ui/windows/DesignWindow.h"

#include "WindowDriver.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionFieldTable.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

using R = DesignWindow::Requirement;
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
            retype(m_window->field(requirement), QString::fromUtf8(text));
        }
    }

    QTableWidget* table() const { return m_window->candidateTable(); }

    // The column whose head starts with this symbol.
    int column(const QString& symbol) const
    {
        for (int c = 0; c < table()->columnCount(); ++c) {
            if (table()->horizontalHeaderItem(c)->text().section('\n', 0, 0) == symbol) {
                return c;
            }
        }
        ADD_FAILURE() << "no column " << symbol.toStdString();
        return -1;
    }

    QString listed(int row, const QString& symbol) const
    {
        return table()->item(row, column(symbol))->text();
    }

    int rowOf(std::initializer_list<std::pair<const char*, const char*>> inputs) const
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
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

TEST_F(DesignWindowTest, OpensAFoundTensionSpringIntoItsWindowShowingTheListedValues)
{
    fill({{R::ShearModulus, "8000"},
          {R::OdMax, "20"},
          {R::x1, "60"},
          {R::P1, "2.6467"},
          {R::x2, "70"},
          {R::P2, "5.3901"}});
    QTest::keyClick(m_window->field(R::P2), Qt::Key_Return); // Enter searches, as "計算" does
    ASSERT_GT(table()->rowCount(), 0) << m_window->statusLabel()->text().toStdString();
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
    QTest::mouseClick(m_window->compressionButton(), Qt::LeftButton);
    test::pickMaterial(m_window->materialBox(), 10); // "SWO～" proposes 8000
    EXPECT_EQ(m_window->field(R::ShearModulus)->text(), QStringLiteral("8000"));
    fill({{R::OdMax, "30"},
          {R::IdMin, "8"},
          {R::x1, "35"},
          {R::P1, "12"},
          {R::x0Min, "45"},
          {R::x0Max, "55"},
          {R::Nt, "1.5"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_EQ(table()->rowCount(), static_cast<int>(kShownCandidates))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_TRUE(m_window->statusLabel()->text().contains(QStringLiteral("50 件を表示")));

    const int last = table()->rowCount() - 1;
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
    EXPECT_EQ(m_window->focusWidget(), m_window->field(R::OdMax));
    EXPECT_EQ(table()->rowCount(), 0);

    // Heavy loads on a small spring: none, and the requirement that excluded the most.
    fill({{R::OdMax, "8"}, {R::x1, "40"}, {R::P1, "10"}, {R::x2, "60"}, {R::P2, "20"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    EXPECT_TRUE(m_window->statusLabel()->text().endsWith(QStringLiteral("応力比が上限を超えます")))
        << m_window->statusLabel()->text().toStdString();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(m_window->openButton()->isEnabled());
}

TEST_F(DesignWindowTest, ChoosingTheOtherKindForgetsTheList)
{
    fill({{R::OdMax, "20"}, {R::x1, "60"}, {R::P1, "2.6467"}, {R::x2, "70"}, {R::P2, "5.3901"}});
    QTest::mouseClick(m_window->searchButton(), Qt::LeftButton);
    ASSERT_GT(table()->rowCount(), 0);
    EXPECT_TRUE(m_window->openButton()->isEnabled());
    EXPECT_FALSE(m_window->field(R::x0Min)->isVisibleTo(m_window));

    QTest::mouseClick(m_window->compressionButton(), Qt::LeftButton);
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(m_window->openButton()->isEnabled());
    EXPECT_TRUE(m_window->field(R::x0Min)->isVisibleTo(m_window));
    EXPECT_FALSE(m_window->field(R::x2)->isVisibleTo(m_window));
    EXPECT_FALSE(m_window->hookCheckBox()->isVisibleTo(m_window));
}

} // namespace
} // namespace helmaro
