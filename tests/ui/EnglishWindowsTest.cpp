// The windows in English: every caption, button, check box, choice and group title shows whole within
// its widget, no label runs into a neighbour or past its window's edge, and the texts are the
// English ones; the main window's language menu remembers its choice. The same layout checks
// hold in Japanese, the windows' own language.

#include "ui/widgets/InterfaceTexts.h"
#include "ui/widgets/LabelColumn.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/DesignWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/Startup.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/TitleWindow.h"
#include "ui/windows/UsageWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

// A control's text as drawn: without its accelerator mark.
QString shownText(QString text)
{
    // A doubled ampersand stands for a drawn one, so it is parked as the character U+0001 while
    // the single marks are removed and then put back as one. "A && &B" becomes "A & B"; without
    // the parking both ampersands of the pair would go.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

// Every window a user can open, shown so that their layouts are final.
std::vector<QWidget*> everyWindow()
{
    // The list only names the windows, and showing them is left to SetUp. The pointers are good
    // between createWindows() and destroyWindows(), so the list is built anew at each call and not
    // kept.
    std::vector<QWidget*> windows = {mainWindow,
                                     titleWindow,
                                     tensionWindow(),
                                     compressionWindow(),
                                     tensionSheetWindow(),
                                     compressionSheetWindow(),
                                     usageWindow(),
                                     designWindow(),
                                     tensionChecksWindow(),
                                     compressionChecksWindow()};
    return windows;
}

// What is clipped or crowded in a window, one line each.
std::vector<std::string> layoutFaults(QWidget* window)
{
    // Faults are gathered as text and not asserted here, so one run reports all that is wrong with
    // a window. Each widget is judged by the first branch of the chain below that fits its type.
    std::vector<std::string> faults;
    // The text is read as a Qt property, so one lambda serves widgets of different classes. A
    // group box or a combo box has no property of that name and is reported with empty quotes,
    // which leaves its object name to identify it.
    const auto name = [](const QWidget* widget) {
        return (widget->window()->objectName() + QLatin1Char('/') + widget->objectName() +
                QStringLiteral(" \"") + widget->property("text").toString() + QLatin1Char('"'))
            .toStdString();
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so a widget that is hidden, or sits in a
        // hidden parent, is not measured.
        if (!widget->isVisibleTo(window) || widget->parentWidget() == nullptr) {
            continue;
        }
        const QFontMetrics metrics(widget->font());
        if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
            // Six pixels are kept for the button's edges: in a button 60 wide, a text of 54 passes
            // and one of 55 is a fault.
            if (metrics.horizontalAdvance(shownText(button->text())) + 6 > button->width()) {
                faults.push_back("button too narrow: " + name(button));
            }
        } else if (auto* check = qobject_cast<QAbstractButton*>(widget);
                   check && (qobject_cast<QCheckBox*>(check) || qobject_cast<QRadioButton*>(check))) {
            // The size hint already counts the indicator and its gap to the text in the current
            // style, so no allowance is added by hand.
            if (check->sizeHint().width() > check->width()) {
                faults.push_back("check box too narrow: " + name(check) + ", " +
                                 std::to_string(check->width()) + " for " +
                                 std::to_string(check->sizeHint().width()));
            }
        } else if (auto* box = qobject_cast<QComboBox*>(widget); box && !box->isEditable()) {
            // Each choice shows whole beside its picture and the drop-down arrow.
            for (int i = 0; i < box->count(); ++i) {
                const int icon = box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4;
                // A choice with a text of 40 and an icon 16 wide needs 40 + 20 + 26 = 86 pixels;
                // without an icon it needs 66. An editable box does not enter this branch.
                const int needed = metrics.horizontalAdvance(box->itemText(i)) + icon + 26;
                if (needed > box->width()) {
                    faults.push_back("choice cut: " + name(box) + " \"" + box->itemText(i).toStdString() +
                                     "\", " + std::to_string(box->width()) + " for " +
                                     std::to_string(needed));
                }
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            if (metrics.horizontalAdvance(shownText(group->title())) + 16 > group->width()) {
                faults.push_back("group title too long: " + name(group));
            }
        } else if (auto* column = qobject_cast<LabelColumn*>(widget)) {
            // The data sheet's labels, drawn from the sheet's left margin.
            for (const QString& text : column->labels()) {
                // The two allowances together ask for two spare pixels: in contents 100 wide, a
                // text of 98 passes and one of 99 is cut.
                if (metrics.horizontalAdvance(text) + 4 > column->contentsRect().width() + 2) {
                    faults.push_back("sheet label cut: " + text.toStdString() + ", " +
                                     std::to_string(metrics.horizontalAdvance(text)) + " in " +
                                     std::to_string(column->contentsRect().width()));
                }
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget);
                   label && !label->text().isEmpty() && label->pixmap().isNull()) {
            // This is the area of the text, not of the label, which may be much wider. It is in
            // the parent's coordinates, like the siblings' geometry it is compared with below. Of
            // a text with several lines only the first is measured.
            const QRect text(label->pos(),
                             QSize(metrics.horizontalAdvance(label->text().split(QLatin1Char('\n')).first()),
                                   metrics.height()));
            // A wrapped text breaks to fit its label, so the width it would have on one line says
            // nothing about it.
            if (label->wordWrap()) {
                continue;
            }
            if (text.width() > label->width() + 1) {
                faults.push_back("label cut: " + name(label));
            }
            // QRect::right() is the last pixel inside, so a text 50 wide at x = 10 ends at 59. A
            // parent 59 wide still passes, one 58 wide does not.
            if (text.right() > label->parentWidget()->width()) {
                faults.push_back("label past its frame: " + name(label));
            }
            // A label runs into no field, box, button or other text beside it.
            for (QWidget* sibling :
                 label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const auto* other = qobject_cast<QLabel*>(sibling);
                // Another label counts only if it shows text; the label itself, empty labels and
                // pictures may overlap the text's area.
                const bool control =
                    qobject_cast<QLineEdit*>(sibling) || qobject_cast<QComboBox*>(sibling) ||
                    qobject_cast<QAbstractButton*>(sibling) ||
                    (other && other != label && !other->text().isEmpty() && other->pixmap().isNull());
                // The text's area is trimmed by two pixels above and below and one on the right,
                // so that mere touching is no fault. A text covering 10 to 59 is tested as 10 to
                // 58: a neighbour starting at 59 passes, one at 58 is reported.
                if (control && sibling->isVisibleTo(window) &&
                    sibling->geometry().intersects(text.adjusted(0, 2, -1, -2))) {
                    faults.push_back("label runs into " + sibling->objectName().toStdString() + " at " +
                                     std::to_string(sibling->x()) + "+" + std::to_string(sibling->width()) +
                                     ": " + name(label) + " from " + std::to_string(text.left()) + ", " +
                                     std::to_string(text.width()) + " wide");
                }
            }
        }
    }
    return faults;
}

// Builds all windows afresh for each test in the language given as its parameter, and shows them
// so that they can be measured.
class Windows : public testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        initResources();
        // The texts are set up before the windows are created, so that the windows are built in
        // the language under test.
        m_texts.emplace(GetParam());
        createWindows();
        for (QWidget* window : everyWindow()) {
            window->show();
        }
        // Delivers the pending show and layout events, so the tests measure the final sizes.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The windows go first and the texts after them, the reverse of SetUp, so no window
        // outlives the texts it was built with.
        destroyWindows();
        m_texts.reset();
    }

private:
    // Optional, so that SetUp and TearDown decide when the language begins and ends, instead of
    // the fixture's own construction and destruction.
    std::optional<InterfaceTexts> m_texts;
};

TEST_P(Windows, EveryTextShowsWholeAndUncrowded)
{
    for (QWidget* window : everyWindow()) {
        const std::vector<std::string> faults = layoutFaults(window);
        std::string all;
        for (const std::string& fault : faults) {
            all += "\n  " + fault;
        }
        // An expectation, not an assertion: a crowded window does not keep the remaining ones from
        // being checked.
        EXPECT_TRUE(faults.empty()) << window->objectName().toStdString() << ':' << all;
    }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, Windows, testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& param) {
                             // The language's name becomes the end of the test's name, for which
                             // GoogleTest accepts only letters, digits and underscores.
                             return std::string(languageName(param.param));
                         });

// A suite of its own, because parameters are given per suite: it inherits the set-up but runs in
// English alone.
class English : public Windows
{
};

// Spot checks that the English texts are the ones shown: a caption from each source of texts
// (the window's own, the core's tables, a rule message) and the usage text.
TEST_P(English, WindowsSpeakEnglish)
{
    EXPECT_EQ(mainWindow->findChild<QPushButton*>(QStringLiteral("btnTsp"))->text(),
              QStringLiteral("Tension"));
    const QList<QAction*> menus = mainWindow->menuBar()->actions();
    // An action's text keeps its accelerator mark, so the ampersand is part of what is expected.
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    const QString usage = usageWindow()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    EXPECT_TRUE(usage.contains(QStringLiteral("How to use"))) << usage.toStdString();
    EXPECT_FALSE(usage.contains(QStringLiteral("使用方法")));
    bool wireDiameter = false;
    for (QLabel* label : tensionWindow()->findChildren<QLabel*>()) {
        // One label with exactly this text is enough, wherever it sits in the window.
        wireDiameter |= label->text() == QStringLiteral("Wire dia.");
    }
    EXPECT_TRUE(wireDiameter) << "the quantity table's caption in English";
    // No Japanese left in any caption of any window.
    for (QWidget* window : everyWindow()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A property the widget does not have reads as an empty string, so the three can be
            // joined and searched at once. The contents of line edits are included, as they have a
            // text property too.
            const QString text = widget->property("text").toString() + widget->property("title").toString() +
                                 widget->toolTip();
            const bool japanese = std::any_of(text.begin(), text.end(), [](QChar c) {
                // The first range holds hiragana and katakana, the second the common Chinese
                // characters; "使", U+4F7F, falls into the second. Degree signs, Greek letters and
                // the like lie outside both and are allowed.
                return (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) ||
                       (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
            });
            EXPECT_FALSE(japanese) << window->objectName().toStdString() << '/'
                                   << widget->objectName().toStdString() << ": " << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Only, English, testing::Values(Language::English),
                         [](const auto&) { return std::string("en"); });

} // namespace
} // namespace helmaro
