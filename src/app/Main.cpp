/*
 * Builds the fixed-size launcher and wires its speed buttons, push buttons and menu entries to one
 * small set of handlers, so a menu entry and its button take the same path. The handlers reach the
 * calculation and usage windows through the program-wide pointers, so they may run only once
 * createForms has filled them. The title window is held here and serves twice: the constructor
 * shows it as the splash, and Timer1Timer then prepares it for use as the about box. Closing this
 * window leaves the event loop.
 */
#include "Main.h"

#include "FormBuilder.h"
#include "Forms.h"
#include "Read.h"
#include "Resources.h"
#include "Title.h"
#include "calc/Csp.h"
#include "calc/Tsp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace helmaro {

namespace {

constexpr int kClientWidth = 233;
constexpr int kClientHeight = 139;

// show alone does nothing for a window that is already open, so raise and activateWindow bring it
// forward when it lies behind the launcher.
void showModeless(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TfrmMain::TfrmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Helmaro"));

    auto* client = new QWidget(this);
    // addSpeedButton parents its buttons to centralWidget(), so the central widget must be set
    // before the first call.
    setCentralWidget(client);
    client->setFixedSize(kClientWidth, kClientHeight);
    // The bevels take the client area's size: the frame round it and the strip behind the
    // speed buttons. The window is fixed in size, so this never changes afterwards.
    auto* bevel1 = new QFrame(client);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel1->setGeometry(0, 0, kClientWidth, kClientHeight);
    auto* bevel2 = new QFrame(client);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel2->setGeometry(0, 0, bevel1->width(), 25);

    QToolButton* close = addSpeedButton("sbtnClose", 0, QStringLiteral("終了"), pictures::kQuitIcon,
                                        pictures::kQuitIconDisabled);
    QToolButton* read = addSpeedButton("sbtnRead", 136, QStringLiteral("使用方法"), pictures::kUsageIcon,
                                       pictures::kUsageIconDisabled);
    QToolButton* title = addSpeedButton("sbtnTitle", 160, QStringLiteral("バージョン情報"),
                                        pictures::kVersionIcon, pictures::kVersionIconDisabled);
    connect(close, &QToolButton::clicked, this, &TfrmMain::Exit1Click);
    connect(read, &QToolButton::clicked, this, &TfrmMain::H1Click);
    connect(title, &QToolButton::clicked, this, &TfrmMain::K1Click);

    m_btnTsp = new QPushButton(QStringLiteral("引張りばね"), client);
    m_btnTsp->setObjectName(QStringLiteral("btnTsp"));
    m_btnTsp->setGeometry(40, 40, 89, 25);
    auto* btnCsp = new QPushButton(QStringLiteral("圧縮ばね"), client);
    btnCsp->setObjectName(QStringLiteral("btnCsp"));
    btnCsp->setGeometry(40, 72, 89, 25);
    setTabOrder(m_btnTsp, btnCsp);
    connect(m_btnTsp, &QPushButton::clicked, this, &TfrmMain::btnTspClick);
    connect(btnCsp, &QPushButton::clicked, this, &TfrmMain::btnCspClick);

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("KF1"));
    QAction* exit = file->addAction(QStringLiteral("終了(&C)"), this, &TfrmMain::Exit1Click);
    exit->setObjectName(QStringLiteral("Exit1"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("KH1"));
    QAction* about = help->addAction(QStringLiteral("バージョン情報(&A)"), this, &TfrmMain::K1Click);
    about->setObjectName(QStringLiteral("K1"));
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* usage = help->addAction(QStringLiteral("使用方法(&H)"), this, &TfrmMain::H1Click);
    usage->setObjectName(QStringLiteral("H1"));

    // The menu bar takes its height from the window, so its hint is added to keep the client area
    // at 139 pixels: a hint of 22 gives 161. The menus must be filled before the hint is read.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    centreOnFirstShow(this);

    // The splash: the title window, without its OK button, until the timer's one event.
    m_frmTitle = new TfrmTitle(this);
    // show returns at once where exec would block, and createForms still has the other windows to
    // make after this constructor.
    m_frmTitle->show();
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&m_timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    // A QTimer repeats by default; the splash gets one event only because Timer1Timer stops it.
    m_timer1.start(2000);
}

// The position is relative to the central widget. Each button is 25 pixels wide, so the one at 136
// reaches 161 and overlaps its neighbour at 160 by one pixel, which joins the pair. QIcon picks
// the second picture by itself when the button is disabled.
QToolButton* TfrmMain::addSpeedButton(const char* name, int x, const QString& hint, const char* icon,
                                      const char* disabledIcon)
{
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 0, 25, 25);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    QIcon picture;
    picture.addPixmap(QPixmap(QString::fromLatin1(icon)), QIcon::Normal);
    picture.addPixmap(QPixmap(QString::fromLatin1(disabledIcon)), QIcon::Disabled);
    button->setIcon(picture);
    button->setIconSize({16, 16});
    return button;
}

void TfrmMain::btnTspClick()
{
    showModeless(frmTsp);
}

void TfrmMain::btnCspClick()
{
    showModeless(frmCsp);
}

// Blocks until the about box is closed. Closing only hides the dialog, so the same object can be
// opened again.
void TfrmMain::K1Click()
{
    m_frmTitle->exec();
}

void TfrmMain::H1Click()
{
    frmRead->exec();
}

void TfrmMain::Exit1Click()
{
    close();
}

// The button is shown before the window closes, so later openings through K1Click have it.
void TfrmMain::Timer1Timer()
{
    m_frmTitle->okButton()->show();
    m_timer1.stop();
    m_frmTitle->close();
}

void TfrmMain::FormActivate()
{
    m_btnTsp->setFocus();
}

// Quitting makes QApplication::exec in runWindows return, and the windows are deleted only after
// that.
void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever other windows are open.
    event->accept();
    QApplication::quit();
}

// The event arrives on both gaining and losing activation; the isActiveWindow test keeps only the
// gain, when FormActivate puts the focus back on the tension button.
void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

} // namespace helmaro
