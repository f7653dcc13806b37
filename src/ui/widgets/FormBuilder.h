#pragma once

// Helpers for windows laid out like their designs: every control at a fixed position and size
// in pixels, relative to its parent, with the interface font.

#include <QFont>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <span>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace helmaro {

// A UTF-8 text of the core as Qt's text.
QString toQString(std::string_view text);

// The proportional gothic face at 12 pixels, the font of every window.
QFont interfaceFont();

// A label whose text's top-left corner stands at (x, y); it sizes itself to its text.
QLabel* addLabel(QWidget* parent, int x, int y, const QString& text, const char* name = nullptr);

// A push button with its object name at a fixed place and size.
QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry);

// The keyboard focus order of a window's controls: each after the one before it.
void setTabChain(std::span<QWidget* const> widgets);
inline void setTabChain(std::initializer_list<QWidget*> widgets)
{
    setTabChain(std::span<QWidget* const>(widgets.begin(), widgets.size()));
}

// Narrows a label's face, a little at a time and at most to three quarters of its width, until its
// text ends before `right` (in its parent's coordinates): for a translation longer than the
// caption the fixed layout was made for. A text that fits stays as it is.
void fitLabel(QLabel* label, int right);

// A panel or bevel, lowered: dark top and left edges, light bottom and right.
QFrame* addLoweredPanel(QWidget* parent, const QRect& geometry, const char* name = nullptr);

// A window's fixed client size; and centring it on its screen when it is first shown.
void setClientSize(QWidget* window, int width, int height);
void centreOnFirstShow(QWidget* window);

// Shows a modeless window, brought to the front and active.
void showAndActivate(QWidget* window);

// Text shown disabled (the usage text, the data sheets' labels) in the grey that the desktop
// the program came from uses for disabled text, legible on the window's ground, instead of the
// style's pale default.
void useDisabledTextGrey(QWidget* widget);

// Enter and the keypad's Enter press the button while it has the focus, as Space does.
void pressOnEnter(QPushButton* button);

// Text fields that take digits only: no Japanese input method while they have the focus.
void closeInputMethod(QWidget* field);

} // namespace helmaro
