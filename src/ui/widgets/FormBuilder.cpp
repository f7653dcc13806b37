/*
 * Creates and adjusts widgets for fixed pixel layouts. The add functions make children of the
 * given parent, which owns them, and return plain pointers for further setup. Behaviour added to
 * an existing window or button lives in a small event filter owned by the widget it watches, so
 * callers have nothing to delete.
 */
#include "ui/widgets/FormBuilder.h"

#include "ui/widgets/Faces.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace helmaro {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont interfaceFont()
{
    QFont font = gothicFace();
    font.setPixelSize(12);
    return font;
}

QLabel* addLabel(QWidget* parent, int x, int y, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    if (name) {
        label->setObjectName(QString::fromLatin1(name));
    }
    label->setContentsMargins(0, 0, 0, 0);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// Links neighbours pair by pair; a list of fewer than two widgets changes nothing.
void setTabChain(std::span<QWidget* const> widgets)
{
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

void fitLabel(QLabel* label, int right)
{
    // Tries 95, 90, 85, 80 and 75 percent, measuring again after each, and stops at 75 even if the
    // text is still too long.
    for (int stretch = 95; label->x() + label->width() > right && stretch >= 75; stretch -= 5) {
        QFont narrower = label->font();
        narrower.setStretch(stretch);
        label->setFont(narrower);
        label->adjustSize();
    }
}

QFrame* addLoweredPanel(QWidget* parent, const QRect& geometry, const char* name)
{
    auto* panel = new QFrame(parent);
    if (name) {
        panel->setObjectName(QString::fromLatin1(name));
    }
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

void setClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(width, height);
}

namespace {

class CentreOnFirstShow : public QObject
{
public:
    explicit CentreOnFirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen()) {
                const QRect area = screen->availableGeometry();
                window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
            }
            // Removed at once, so that showing the window again leaves it where the user put it.
            // Deletion waits for the event loop because this object is still handling the event.
            window->removeEventFilter(this);
            deleteLater();
        }
        // The window still has to receive the event itself.
        return false;
    }
};

} // namespace

void centreOnFirstShow(QWidget* window)
{
    new CentreOnFirstShow(window);
}

void showAndActivate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// Clicks its button on Enter while the button has the focus.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QPushButton* button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_button->click();
                // Consumes the key, so it does not travel on to the dialog and press its default
                // button too.
                return true;
            }
        }
        return false;
    }

private:
    QPushButton* m_button;
};

} // namespace

void pressOnEnter(QPushButton* button)
{
    // Not through Qt's auto-default buttons: in a dialog they also make a button the default,
    // drawn as such while the focus is elsewhere.
    button->setAutoDefault(false);
    new EnterPresses(button);
}

void closeInputMethod(QWidget* field)
{
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void useDisabledTextGrey(QWidget* widget)
{
    static const QColor kDisabledText(0x6D, 0x6D, 0x6D);
    // Starts from the widget's own palette so that its other colours stay. Both roles are set
    // because input fields draw with Text and labels with WindowText.
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    widget->setPalette(colours);
}

} // namespace helmaro
