// The application shell: the windows made once in start-up order, the main window's menus and
// speed buttons, the splash closed by its one timer and shown again as the about box, the
// usage text, and "終了" on a calculation window ending the program.

#include "app/Forms.h"
#include "app/Main.h"
#include "app/Read.h"
#include "app/Resources.h"
#include "app/Title.h"
#include "calc/Csp.h"
#include "calc/Tsp.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

class Shell : public testing::Test
{
protected:
    void SetUp() override
    {
        initResources();
        createForms();
    }
    void TearDown() override { destroyForms(); }
};

TEST_F(Shell, MakesEveryWindowOnce)
{
    ASSERT_NE(frmMain, nullptr);
    EXPECT_EQ(frmTitle, frmMain->titleWindow());
    EXPECT_NE(frmCsp, nullptr);
    EXPECT_NE(frmTsp, nullptr);
    EXPECT_NE(frmRead, nullptr);
    EXPECT_EQ(frmMain->windowTitle(), QStringLiteral("Helmaro"));
    EXPECT_EQ(frmMain->centralWidget()->size(), QSize(233, 139));
}

TEST_F(Shell, MenusHaveTheirAcceleratorsAndSeparator)
{
    const QList<QAction*> menus = frmMain->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("ヘルプ(&H)"));
    const QList<QAction*> file = menus[0]->menu()->actions();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(file[0]->text(), QStringLiteral("終了(&C)"));
    const QList<QAction*> help = menus[1]->menu()->actions();
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help[0]->text(), QStringLiteral("バージョン情報(&A)"));
    EXPECT_TRUE(help[1]->isSeparator());
    EXPECT_EQ(help[2]->text(), QStringLiteral("使用方法(&H)"));
}

TEST_F(Shell, SpeedButtonsHaveHintsAndBothPictures)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"sbtnClose", "終了"}, {"sbtnRead", "使用方法"}, {"sbtnTitle", "バージョン情報"}};
    for (const auto& [name, hint] : buttons) {
        auto* button = frmMain->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->size(), QSize(25, 25));
        const QImage normal = button->icon().pixmap(16, QIcon::Normal).toImage();
        const QImage disabled = button->icon().pixmap(16, QIcon::Disabled).toImage();
        EXPECT_FALSE(normal.isNull());
        EXPECT_NE(normal, disabled) << name;
    }
}

TEST_F(Shell, SplashClosesOnItsOneTimerAndBecomesTheAboutBox)
{
    EXPECT_TRUE(frmTitle->isVisible());
    EXPECT_TRUE(frmTitle->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(frmTitle->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(frmTitle->okButton()->isVisibleTo(frmTitle));
    EXPECT_TRUE(frmMain->splashTimer().isActive());
    EXPECT_EQ(frmMain->splashTimer().interval(), 2000);

    frmMain->Timer1Timer(); // what the timer runs at its one event
    EXPECT_FALSE(frmTitle->isVisible());
    EXPECT_FALSE(frmMain->splashTimer().isActive());
    EXPECT_TRUE(frmTitle->okButton()->isVisibleTo(frmTitle));

    // The about box is modal; OK closes it.
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        wasModal = frmTitle->isModal() && frmTitle->isVisible();
        QTest::mouseClick(frmTitle->okButton(), Qt::LeftButton);
    });
    frmMain->K1Click();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(frmTitle->isVisible());
}

TEST_F(Shell, UsageWindowHoldsTheTextReadOnly)
{
    QPlainTextEdit* memo = frmRead->memo();
    EXPECT_EQ(frmRead->windowTitle(), QStringLiteral("使用方法"));
    EXPECT_EQ(memo->blockCount(), 18);
    EXPECT_EQ(memo->document()->findBlockByNumber(0).text(), QStringLiteral("Helmaro使用方法"));
    EXPECT_EQ(memo->document()->findBlockByNumber(10).text(),
              QStringLiteral("     また、ファイル保存時は、ばねの名称が自動的にファイル名となります。"));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
}

TEST_F(Shell, QuitOnACalculationWindowClosesTheMainWindow)
{
    frmMain->show();
    frmTsp->show();
    QTest::mouseClick(frmTsp->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    EXPECT_FALSE(frmMain->isVisible());
}

TEST_F(Shell, TheButtonsOpenTheCalculationWindows)
{
    frmMain->show();
    QTest::mouseClick(frmMain->findChild<QPushButton*>(QStringLiteral("btnTsp")), Qt::LeftButton);
    EXPECT_TRUE(frmTsp->isVisible());
    QTest::mouseClick(frmMain->findChild<QPushButton*>(QStringLiteral("btnCsp")), Qt::LeftButton);
    EXPECT_TRUE(frmCsp->isVisible());
}

} // namespace
} // namespace helmaro
