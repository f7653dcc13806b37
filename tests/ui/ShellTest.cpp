// The application shell: the windows made once in start-up order, the main window's menus and
// speed buttons, the splash closed by its one timer and shown again as the about box, the
// usage text, and "終了" on a calculation window ending the program.

#include "WindowDriver.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/widgets/Resources.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/Startup.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/TitleWindow.h"
#include "ui/windows/UsageWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

class Shell : public testing::Test
{
protected:
    void SetUp() override
    {
        initResources();
        createWindows();
    }
    void TearDown() override { destroyWindows(); }
};

// Qt's own dialogs and buttons speak Japanese with the windows: its translations are found
// where the program looks for them (on Windows, beside the program, as qt.conf says).
TEST(QtTexts, QtsOwnJapaneseTextsAreFound)
{
    QTranslator qtTexts;
    ASSERT_TRUE(loadQtJapanese(qtTexts)) << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    EXPECT_EQ(qtTexts.translate("QPlatformTheme", "&Yes"), QStringLiteral("はい(&Y)"));
}

TEST_F(Shell, MakesEveryWindowOnce)
{
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(titleWindow, mainWindow->titleWindow());
    // The others are made when first asked for, once.
    EXPECT_EQ(compressionWindow(), compressionWindow());
    EXPECT_EQ(tensionWindow(), tensionWindow());
    EXPECT_EQ(tensionSheetWindow(), tensionSheetWindow());
    EXPECT_EQ(usageWindow(), usageWindow());
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Helmaro"));
    EXPECT_EQ(mainWindow->centralWidget()->size(), QSize(233, 139));
}

TEST_F(Shell, MenusHaveTheirAcceleratorsAndSeparator)
{
    const QList<QAction*> menus = mainWindow->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("設計(&D)"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("ヘルプ(&H)"));
    const QList<QAction*> file = menus[0]->menu()->actions();
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0]->text(), QStringLiteral("言語(&L)"));
    EXPECT_EQ(file[1]->text(), QStringLiteral("単位(&U)"));
    EXPECT_TRUE(file[2]->isSeparator());
    EXPECT_EQ(file[3]->text(), QStringLiteral("終了(&C)"));
    const QList<QAction*> design = menus[1]->menu()->actions();
    ASSERT_EQ(design.size(), 4);
    EXPECT_EQ(design[0]->text(), QStringLiteral("条件からばねを探す(&S)..."));
    EXPECT_TRUE(design[1]->isSeparator());
    EXPECT_EQ(design[2]->text(), QStringLiteral("引張りばねの工学的な検討(&T)..."));
    EXPECT_EQ(design[3]->text(), QStringLiteral("圧縮ばねの工学的な検討(&C)..."));
    design[2]->trigger();
    EXPECT_TRUE(tensionChecksWindow()->isVisible());
    const QList<QAction*> help = menus[2]->menu()->actions();
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help[0]->text(), QStringLiteral("バージョン情報(&A)"));
    EXPECT_TRUE(help[1]->isSeparator());
    EXPECT_EQ(help[2]->text(), QStringLiteral("使用方法(&H)"));
}

// The units menu shows the system in force, takes effect at once in the checks window, and
// remembers the choice.
TEST_F(Shell, UnitsMenuChangesTheFiguresAtOnceAndIsRemembered)
{
    auto* kgf = mainWindow->findChild<QAction*>(QStringLiteral("actUnitskgf"));
    auto* si = mainWindow->findChild<QAction*>(QStringLiteral("actUnitssi"));
    ASSERT_NE(kgf, nullptr);
    ASSERT_NE(si, nullptr);
    EXPECT_TRUE(kgf->isChecked()) << "the program's own units until another is chosen";
    compressionWindow()->load(test::compressionExample());
    ChecksWindow* checks = compressionChecksWindow();
    checks->show();
    const auto unitOf = [&](const QString& caption) {
        QTableWidget* table = checks->checkTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text().startsWith(caption)) {
                return table->item(row, 2)->text();
            }
        }
        return QString();
    };
    si->trigger();
    EXPECT_TRUE(si->isChecked());
    EXPECT_FALSE(kgf->isChecked());
    EXPECT_EQ(QSettings().value(QStringLiteral("units")).toString(), QStringLiteral("si"));
    EXPECT_EQ(chosenUnits(), UnitSystem::Si);
    EXPECT_EQ(unitOf(QStringLiteral("密着時の応力")), QStringLiteral("N/mm²"));
    kgf->trigger();
    EXPECT_EQ(unitOf(QStringLiteral("密着時の応力")), QStringLiteral("kgf/mm2"));
    EXPECT_EQ(chosenUnits(), UnitSystem::Kgf);
}

// The language menu names each language in its own words, shows the one in force and
// remembers a choice for the next start, saying so.
TEST_F(Shell, LanguageMenuRemembersTheChoice)
{
    auto* english = mainWindow->findChild<QAction*>(QStringLiteral("actLanguageEn"));
    auto* japanese = mainWindow->findChild<QAction*>(QStringLiteral("actLanguageJa"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(english->text(), QStringLiteral("English"));
    EXPECT_EQ(japanese->text(), QStringLiteral("日本語"));
    EXPECT_TRUE(japanese->isChecked()) << "the tests' desktop speaks no language: Japanese";
    EXPECT_EQ(chosenLanguage(), Language::Japanese);

    english->trigger();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(japanese->isChecked());
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(chosenLanguage(), Language::English);
    auto* said = mainWindow->findChild<QMessageBox*>(QStringLiteral("msgLanguage"));
    ASSERT_NE(said, nullptr);
    EXPECT_TRUE(said->isVisible());
    EXPECT_EQ(said->text(), QStringLiteral("The language changes the next time Helmaro starts."))
        << "said in the language chosen";
    said->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    japanese->trigger();
    EXPECT_EQ(chosenLanguage(), Language::Japanese);
    said = mainWindow->findChild<QMessageBox*>(QStringLiteral("msgLanguage"));
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(), QStringLiteral("表示の言語は、次に Helmaro を起動したときから変わります。"));
    said->accept();
    QSettings().remove(QStringLiteral("language"));
}

// Settings that an earlier version kept under Qt's "Unknown Organization" are taken over once,
// while the program's own place is empty.
TEST(Settings, AnEarlierVersionsSettingsAreTakenOver)
{
    const QString organization = QCoreApplication::organizationName();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Earlier"),
              QCoreApplication::applicationName())
        .setValue(QStringLiteral("language"), QStringLiteral("en"));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QSettings().clear();
    adoptSettingsOf(QStringLiteral("Earlier"));
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("ja"));
    adoptSettingsOf(QStringLiteral("Earlier"));
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("ja")) << "once only";
    QSettings().clear();
    QCoreApplication::setOrganizationName(organization);
}

TEST_F(Shell, SpeedButtonsHaveHintsAndBothPictures)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"sbtnClose", "終了"}, {"sbtnRead", "使用方法"}, {"sbtnTitle", "バージョン情報"}};
    for (const auto& [name, hint] : buttons) {
        auto* button = mainWindow->findChild<QToolButton*>(QString::fromLatin1(name));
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
    EXPECT_TRUE(titleWindow->isVisible());
    EXPECT_TRUE(titleWindow->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(titleWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(titleWindow->okButton()->isVisibleTo(titleWindow));
    EXPECT_TRUE(mainWindow->splashTimer().isActive());
    EXPECT_EQ(mainWindow->splashTimer().interval(), 2000);

    mainWindow->endSplash(); // what the timer runs at its one event
    EXPECT_FALSE(titleWindow->isVisible());
    EXPECT_FALSE(mainWindow->splashTimer().isActive());
    EXPECT_TRUE(titleWindow->okButton()->isVisibleTo(titleWindow));

    // The about box is modal; OK closes it.
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        wasModal = titleWindow->isModal() && titleWindow->isVisible();
        QTest::mouseClick(titleWindow->okButton(), Qt::LeftButton);
    });
    mainWindow->showAbout();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(titleWindow->isVisible());
}

TEST_F(Shell, UsageWindowHoldsTheTextReadOnly)
{
    QPlainTextEdit* memo = usageWindow()->textView();
    EXPECT_EQ(usageWindow()->windowTitle(), QStringLiteral("使用方法"));
    EXPECT_EQ(memo->blockCount(), 18);
    EXPECT_EQ(memo->document()->findBlockByNumber(0).text(), QStringLiteral("Helmaro使用方法"));
    EXPECT_EQ(memo->document()->findBlockByNumber(10).text(),
              QStringLiteral("     また、ファイル保存時は、ばねの名称が自動的にファイル名となります。"));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
}

// The usage text and the data sheets' labels stand for the disabled text of the desktop the
// program came from: its dark grey (#6D6D6D), legible on the window's ground, not Qt's pale
// default (#BEBEBE, a contrast of about 1.7 : 1).
TEST_F(Shell, DisabledTextIsLegible)
{
    const auto darkest = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        int lightness = 255;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                lightness = std::min(lightness, qGray(image.pixel(x, y)));
            }
        }
        return lightness;
    };
    EXPECT_LE(darkest(usageWindow()->textView()->viewport()), 0x80);
    QWidget* labels = tensionSheetWindow()->findChild<QWidget*>(QStringLiteral("Memo1"));
    ASSERT_NE(labels, nullptr);
    EXPECT_LE(darkest(labels), 0x80);
}

TEST_F(Shell, QuitOnACalculationWindowClosesTheMainWindow)
{
    mainWindow->show();
    tensionWindow()->show();
    QTest::mouseClick(tensionWindow()->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(Shell, TheButtonsOpenTheCalculationWindows)
{
    mainWindow->show();
    QTest::mouseClick(mainWindow->findChild<QPushButton*>(QStringLiteral("btnTsp")), Qt::LeftButton);
    EXPECT_TRUE(tensionWindow()->isVisible());
    QTest::mouseClick(mainWindow->findChild<QPushButton*>(QStringLiteral("btnCsp")), Qt::LeftButton);
    EXPECT_TRUE(compressionWindow()->isVisible());
}

// `helmaro spring.Tsp`, as a file manager starts it: each file goes in as "開く" would put it,
// and its calculation window shows; a file that cannot be read is reported and left.
TEST_F(Shell, SpringFilesNamedAtStartOpenInTheirWindows)
{
    QStringList reports;
    ErrorReport::setReporter([&](const QString& text) { reports << text; });
    mainWindow->show();
    const std::string missing = std::string(HELMARO_TEST_DATA) + "/missing.Csp";
    openSpringFiles({HELMARO_TEST_DATA "/example.Tsp", missing, HELMARO_TEST_DATA "/example.Csp"});
    ErrorReport::setReporter({});

    EXPECT_TRUE(tensionWindow()->isVisible());
    EXPECT_EQ(tensionWindow()->field(TensionField::d)->text(), QStringLiteral("2"));
    EXPECT_EQ(tensionWindow()->field(TensionField::ShearModulus)->text(), QStringLiteral("8000"));
    EXPECT_EQ(tensionWindow()->materialBox()->currentText(), QStringLiteral("SWP"));
    EXPECT_EQ(tensionSheetWindow()->sheet().lineCount(), 41u);
    EXPECT_TRUE(compressionWindow()->isVisible());
    EXPECT_EQ(compressionWindow()->field(CompressionField::Name)->text(), QStringLiteral("試作ばね"));
    EXPECT_EQ(compressionWindow()->field(CompressionField::k)->text(), QStringLiteral("0.2743"));
    // Named by its full path as the system writes it (on Windows with its drive and backslashes).
    const QString shown =
        QDir::toNativeSeparators(QFileInfo(QString::fromStdString(missing)).absoluteFilePath());
    EXPECT_EQ(reports, QStringList{QStringLiteral("ﾌｧｲﾙ %1 は開けません.").arg(shown)});
}

} // namespace
} // namespace helmaro
