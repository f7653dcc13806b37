// What a user of the desktop the program came from takes for granted: a field shows the start
// of what the program wrote into it, result texts are drawn black (or red) and never pale
// grey, Enter presses the focused button, Tab leaves a data sheet, a typed material stays
// typed, the wheel changes nothing it does not point at with the focus, pasting too much keeps
// what fits, and the sheet's value lines are all in view.

#include "WindowDriver.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

using test::type;

// The darkest and the reddest pixel of a field as it is drawn.
struct Ink
{
    QColor darkest;
    QColor reddest;
};

Ink inkOf(QWidget* field)
{
    const QImage image = field->grab().toImage();
    Ink ink{Qt::white, Qt::white};
    int darkest = 256 * 3;
    int reddest = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest) {
                darkest = c.red() + c.green() + c.blue();
                ink.darkest = c;
            }
            if (c.red() - (c.green() + c.blue()) / 2 > reddest) {
                reddest = c.red() - (c.green() + c.blue()) / 2;
                ink.reddest = c;
            }
        }
    }
    return ink;
}

class TensionHabits : public test::WindowTest<TensionWindow>
{
};

class CompressionHabits : public test::WindowTest<CompressionWindow>
{
};

TEST_F(CompressionHabits, FieldsShowTheStartOfWhatTheProgramWrote)
{
    // Long results, and the spring index rule broken.
    for (const auto& [name, typed] :
         {std::pair{"edtx0", "50"}, {"edtd", "2"}, {"edtD2", "4.1"}, {"edtNa", "0.47"}, {"edtx1", "45"}}) {
        type(f(name), QString::fromLatin1(typed));
    }
    ASSERT_EQ(text("edtk"), QStringLiteral("3216.4166"));
    ASSERT_EQ(text("edtP1"), QStringLiteral("16082.083"));
    for (const char* name : {"edtk", "edtP1", "edtT", "edtAns"}) {
        EXPECT_EQ(f(name)->cursorPosition(), 0) << name << " shows " << text(name).toStdString();
    }
    // An input the program writes (the data sheet's write-back) shows its start too.
    f("edtYoko")->setFieldText(QStringLiteral("8000.00000001"));
    EXPECT_EQ(f("edtYoko")->cursorPosition(), 0);
}

TEST_F(TensionHabits, ResultTextsAreDrawnBlackFromTheStartAndRedWhenARuleBreaks)
{
    m_window->show();
    test::typeFirstWorkedExample(m_window.get());
    // P1 is named by no rule, so only its first colour ever applies. Windows' font rendering
    // (grey antialiasing without hinting to the pixel) leaves no pixel of a thin 12-pixel digit
    // fully black, but still far darker than the grey of disabled text.
#ifdef _WIN32
    constexpr int kBlackEnough = 100;
#else
    constexpr int kBlackEnough = 60;
#endif
    for (const char* name : {"edtP1", "edtDm", "edtc"}) {
        const Ink ink = inkOf(f(name));
        EXPECT_LT(ink.darkest.lightness(), kBlackEnough)
            << name << " is drawn in " << ink.darkest.name().toStdString();
    }
    test::retype(f("edtD2"), QStringLiteral("4.1"));
    ASSERT_TRUE(m_window->messageLabel()->isVisible());
    const Ink broken = inkOf(f("edtc"));
    EXPECT_GT(broken.reddest.red(), 200);
    EXPECT_LT(broken.reddest.green(), 80) << "the broken rule's field is drawn red";
}

TEST_F(TensionHabits, PastingMoreThanFitsKeepsWhatFits)
{
    QApplication::clipboard()->setText(QStringLiteral("123.4567"));
    f("edtd")->setFocus();
    QTest::keyClick(f("edtd"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("edtd"), QStringLiteral("123.4"));

    // Into a field that already holds three characters, at its start: two more fit.
    test::retype(f("edtNa"), QStringLiteral("10."));
    f("edtNa")->setCursorPosition(0);
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(f("edtNa"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("edtNa"), QStringLiteral("9910."));
}

TEST_F(TensionHabits, ATypedMaterialStaysTypedOnEnterAndTab)
{
    MaterialBox* box = m_window->materialBox();
    m_window->show();
    for (const auto key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("SUS631J1"));
        QTest::keyClick(box->lineEdit(), key);
        EXPECT_EQ(text("edtYoko"), QStringLiteral("7000")) << "a typed name selects nothing";
        EXPECT_EQ(box->selectedPosition(), -1);
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->currentText(), QStringLiteral("SUS631J1"));
        EXPECT_EQ(box->count(), 25) << "nothing is added to the list";
    }
}

TEST_F(TensionHabits, TheWheelChangesTheMaterialOnlyWithTheFocus)
{
    MaterialBox* box = m_window->materialBox();
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    f("edtd")->setFocus();
    const QPointF centre = QRectF(box->rect()).center();
    QWheelEvent wheel(centre, box->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentText(), QStringLiteral("SUS304"));
    EXPECT_EQ(text("edtYoko"), QStringLiteral("7000"));

    box->setFocus();
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentText(), QStringLiteral("SUP 6")) << "with the focus, the wheel picks";
    EXPECT_EQ(text("edtYoko"), QStringLiteral("8000"));
}

TEST(EnterKey, PressesTheFocusedButtonEverywhere)
{
    initResources();
    createWindows();
    std::vector<QPushButton*> buttons;
    for (const char* name : {"btnTsp", "btnCsp"}) {
        buttons.push_back(mainWindow->findChild<QPushButton*>(QString::fromLatin1(name)));
    }
    for (QWidget* window : std::initializer_list<QWidget*>{tensionWindow(), compressionWindow(),
                                                           tensionSheetWindow(), compressionSheetWindow()}) {
        for (const char* name :
             {"btnfile", "btnMain", "btnClose", "btnSave", "btnOpen", "btnPrint", "btnCancel"}) {
            if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name))) {
                buttons.push_back(button);
            }
        }
    }
    ASSERT_EQ(buttons.size(), 16u);
    for (QPushButton* button : buttons) {
        // Nothing but the signal: the buttons' work (windows, dialogs) is not wanted here.
        button->disconnect();
        QSignalSpy clicked(button, &QPushButton::clicked);
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        EXPECT_EQ(clicked.count(), 2) << button->objectName().toStdString();
    }
    destroyWindows();
}

TEST(MainWindowFocus, TabCyclesTheTwoButtonsAndSkipsTheSpeedButtons)
{
    initResources();
    createWindows();
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow);
    for (QToolButton* speed : mainWindow->findChildren<QToolButton*>()) {
        EXPECT_EQ(speed->focusPolicy(), Qt::NoFocus) << speed->objectName().toStdString();
    }
    auto* tension = mainWindow->findChild<QPushButton*>(QStringLiteral("btnTsp"));
    auto* compression = mainWindow->findChild<QPushButton*>(QStringLiteral("btnCsp"));
    tension->setFocus();
    QTest::keyClick(tension, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), compression);
    QTest::keyClick(compression, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tension);
    destroyWindows();
}

template <class Calculation, class Sheet>
class SheetHabits : public test::WindowTest<Calculation>
{
protected:
    void SetUp() override
    {
        test::WindowTest<Calculation>::SetUp();
        m_sheet = std::make_unique<Sheet>(this->m_window.get());
        m_sheet->show();
        QApplication::setActiveWindow(m_sheet.get());
    }

    // Whether every value line and its label lie wholly inside the sheet's view, unscrolled.
    void expectValueLinesInView(int lastValueLine)
    {
        QPlainTextEdit* edit = m_sheet->sheetEdit();
        const QTextBlock last = edit->document()->findBlockByNumber(lastValueLine);
        const QRect cursor = edit->cursorRect(QTextCursor(last));
        EXPECT_LE(cursor.bottom(), edit->viewport()->height())
            << "line " << lastValueLine << " is out of sight";
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
    }

    // Tab leaves the sheet for "保存" and puts no tab into the data; Shift+Tab comes back.
    void expectTabMovesOn()
    {
        QPlainTextEdit* edit = m_sheet->sheetEdit();
        edit->setFocus();
        const QString before = edit->toPlainText();
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->toPlainText(), before);
        EXPECT_EQ(QApplication::focusWidget(),
                  m_sheet->template findChild<QPushButton*>(QStringLiteral("btnSave")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }

    std::unique_ptr<Sheet> m_sheet;
};

using TensionSheetHabits = SheetHabits<TensionWindow, TensionSheetWindow>;
using CompressionSheetHabits = SheetHabits<CompressionWindow, CompressionSheetWindow>;

TEST_F(TensionSheetHabits, EveryValueLineIsInViewAndTabMovesOn)
{
    expectValueLinesInView(38);
    expectTabMovesOn();
}

TEST_F(CompressionSheetHabits, EveryValueLineIsInViewAndTabMovesOn)
{
    expectValueLinesInView(30);
    expectTabMovesOn();
}

} // namespace
} // namespace helmaro
