/*
 * Builds the fixed-size launcher and turns its buttons and menu entries into signals, settings
 * changes or dialogs. Entries for the calculation, design, checks and usage windows only emit
 * opening() with the window meant, and a receiver outside this class shows it. One title window
 * serves twice: the constructor shows it as the splash, endSplash gives it its OK button and
 * closes it when the timer fires, and showAbout runs it again as a modal dialog. Units are
 * switched at once through UnitSetting, while a language choice waits for the next start. Leaving
 * by button, menu or window frame goes through closeEvent.
 */
#include "ui/windows/MainWindow.h"

#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/LanguageSetting.h"
#include "ui/widgets/Resources.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/TitleWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>

namespace helmaro {

namespace {

// Size of the area below the menu bar, whose height the constructor adds. Child positions count
// from the top of this area: the second calculation button ends at 72 + 25 = 97, inside the 139.
constexpr int kClientWidth = 233;
constexpr int kClientHeight = 139;

} // namespace

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Helmaro"));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(kClientWidth, kClientHeight);
    // The bevels take the client area's size: the frame round it and the strip behind the
    // speed buttons. The window is fixed in size, so this never changes afterwards.
    QFrame* frame = addLoweredPanel(client, {0, 0, kClientWidth, kClientHeight}, "Bevel1");
    addLoweredPanel(client, {0, 0, frame->width(), 25}, "Bevel2");

    QToolButton* close =
        addSpeedButton("sbtnClose", 0, tr("終了"), pictures::kQuitIcon, pictures::kQuitIconDisabled);
    QToolButton* read =
        addSpeedButton("sbtnRead", 136, tr("使用方法"), pictures::kUsageIcon, pictures::kUsageIconDisabled);
    QToolButton* title = addSpeedButton("sbtnTitle", 160, tr("バージョン情報"), pictures::kVersionIcon,
                                        pictures::kVersionIconDisabled);
    connect(close, &QToolButton::clicked, this, &MainWindow::quit);
    connect(read, &QToolButton::clicked, this, &MainWindow::showUsage);
    connect(title, &QToolButton::clicked, this, &MainWindow::showAbout);

    m_tensionButton = new QPushButton(tr("引張りばね"), client);
    m_tensionButton->setObjectName(QStringLiteral("btnTsp"));
    m_tensionButton->setGeometry(40, 40, 89, 25);
    auto* compressionButton = new QPushButton(tr("圧縮ばね"), client);
    compressionButton->setObjectName(QStringLiteral("btnCsp"));
    compressionButton->setGeometry(40, 72, 89, 25);
    setTabOrder(m_tensionButton, compressionButton);
    pressOnEnter(m_tensionButton);
    pressOnEnter(compressionButton);
    connect(m_tensionButton, &QPushButton::clicked, this, &MainWindow::showTensionWindow);
    connect(compressionButton, &QPushButton::clicked, this, &MainWindow::showCompressionWindow);

    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->setObjectName(QStringLiteral("KF1"));
    // The language menu names each language in its own words, whatever the language in force.
    QMenu* languages = file->addMenu(tr("言語(&L)"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    auto* languageGroup = new QActionGroup(languages);
    const Language current = chosenLanguage();
    struct LanguageItem
    {
        Language language;
        const char* caption; // in its own language
        const char* name;
    };
    for (const LanguageItem& item : {LanguageItem{Language::Japanese, "日本語", "actLanguageJa"},
                                     LanguageItem{Language::English, "English", "actLanguageEn"}}) {
        // Copied because the lambda outlives the loop, while item refers to an element of a
        // temporary list.
        const Language language = item.language;
        QAction* action = languages->addAction(QString::fromUtf8(item.caption), this,
                                               [this, language] { chooseLanguageFromMenu(language); });
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(language == current);
        languageGroup->addAction(action);
    }
    // The units of loads, rates and stresses, at once in every window.
    QMenu* units = file->addMenu(tr("単位(&U)"));
    units->setObjectName(QStringLiteral("mnuUnits"));
    auto* unitGroup = new QActionGroup(units);
    for (const UnitSystemInfo& info : kUnitSystems) {
        const UnitSystem system = info.system;
        QAction* action = units->addAction(toQString(translate("UnitSystem", info.caption)), this,
                                           [system] { UnitSetting::instance().choose(system); });
        action->setObjectName(QStringLiteral("actUnits") + toQString(info.name));
        action->setCheckable(true);
        action->setChecked(system == chosenUnits());
        unitGroup->addAction(action);
    }
    file->addSeparator();
    QAction* exit = file->addAction(tr("終了(&C)"), this, &MainWindow::quit);
    exit->setObjectName(QStringLiteral("Exit1"));
    QMenu* design = menuBar()->addMenu(tr("設計(&D)"));
    design->setObjectName(QStringLiteral("KD1"));
    QAction* search = design->addAction(tr("条件からばねを探す(&S)..."), this, &MainWindow::showDesignWindow);
    search->setObjectName(QStringLiteral("Design1"));
    design->addSeparator();
    QAction* tensionChecks = design->addAction(tr("引張りばねの工学的な検討(&T)..."), this,
                                               [this] { emit opening(Opened::TensionChecks); });
    tensionChecks->setObjectName(QStringLiteral("TspChecks1"));
    QAction* compressionChecks = design->addAction(tr("圧縮ばねの工学的な検討(&C)..."), this,
                                                   [this] { emit opening(Opened::CompressionChecks); });
    compressionChecks->setObjectName(QStringLiteral("CspChecks1"));
    QMenu* help = menuBar()->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("KH1"));
    QAction* about = help->addAction(tr("バージョン情報(&A)"), this, &MainWindow::showAbout);
    about->setObjectName(QStringLiteral("K1"));
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* usage = help->addAction(tr("使用方法(&H)"), this, &MainWindow::showUsage);
    usage->setObjectName(QStringLiteral("H1"));

    // Set after the menus are filled, since the bar's size hint depends on its entries. A bar 22
    // pixels high would make the window 139 + 22 = 161 high.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    centreOnFirstShow(this);

    // The splash: the title window, without its OK button, until the timer's one event.
    m_titleWindow = new TitleWindow(this);
    m_titleWindow->show();
    m_splashTimer.setObjectName(QStringLiteral("Timer1"));
    connect(&m_splashTimer, &QTimer::timeout, this, &MainWindow::endSplash);
    // The interval is in milliseconds, and the timer can fire only once the event loop runs. It
    // repeats by default, so endSplash has to stop it.
    m_splashTimer.start(2000);
}

// The button's parent is the central widget, so setCentralWidget must have run before; with none
// set, the parent would be null and the button a window of its own.
QToolButton* MainWindow::addSpeedButton(const char* name, int x, const QString& hint, const char* icon,
                                        const char* disabledIcon)
{
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 0, 25, 25);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // speed buttons are for the mouse
    button->setToolTip(hint);
    QIcon picture;
    picture.addPixmap(QPixmap(QString::fromLatin1(icon)), QIcon::Normal);
    picture.addPixmap(QPixmap(QString::fromLatin1(disabledIcon)), QIcon::Disabled);
    button->setIcon(picture);
    button->setIconSize({16, 16});
    return button;
}

void MainWindow::showTensionWindow()
{
    emit opening(Opened::Tension);
}

void MainWindow::showCompressionWindow()
{
    emit opening(Opened::Compression);
}

void MainWindow::showDesignWindow()
{
    emit opening(Opened::Design);
}

void MainWindow::showAbout()
{
    m_titleWindow->exec();
}

void MainWindow::showUsage()
{
    emit opening(Opened::Usage);
}

// Closes the window instead of quitting directly, so the button and the menu entry take the same
// way out as the window frame.
void MainWindow::quit()
{
    close();
}

// Stopping the timer matters beyond the splash: showAbout reuses the same window, and a further
// timeout would close an about box the user had opened.
void MainWindow::endSplash()
{
    m_titleWindow->offerOk();
    m_splashTimer.stop();
    m_titleWindow->close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever other windows are open.
    event->accept();
    QApplication::quit();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Other changes, such as the title being set, come through here too, and some can arrive
    // before the constructor has made m_tensionButton. Testing the type first leaves the pointer
    // alone then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_tensionButton->setFocus(); // each activation gives "引張りばね" the focus
    }
}

void MainWindow::chooseLanguageFromMenu(Language language)
{
    // Choosing the entry already ticked still triggers its action; without this test the same
    // language would be stored again and the notice shown for no change.
    if (language == chosenLanguage()) {
        return;
    }
    chooseLanguage(language);
    // Said in the language chosen, which its reader asked for.
    const char* said = QT_TR_NOOP("表示の言語は、次に Helmaro を起動したときから変わります。");
    // A translator of its own, loaded just for this message, because tr() would answer in the
    // language in force.
    QTranslator english;
    // English is looked up under the class's full name, the context in which the text was marked
    // for translation. For Japanese, or if the English file does not load, the source text itself
    // is shown.
    const QString text = language == Language::English && english.load(QStringLiteral(":/i18n/helmaro_en.qm"))
                             ? english.translate("helmaro::MainWindow", said)
                             : QString::fromUtf8(said);
    // open() returns at once, so the box must outlive this method: it lives on the heap and
    // deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("msgLanguage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace helmaro
