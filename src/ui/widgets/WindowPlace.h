#pragma once

// Where the program's own windows (the checks and design windows, not those whose places the
// desktop program fixed) first show: where the user last left them, else beside the window they
// follow, so that neither hides the other, else centred; always wholly on the screen, and no
// larger than it (a window of 980 pixels on a screen of 933 at 150 %). Each window's place and
// size are remembered by its object name when it hides.

#include <QRect>
#include <functional>

class QWidget;

namespace helmaro {

// A rectangle of `size` beside `followed`, inside `area`: to its right where that fits, else to
// its left, else below, else above, else where it covers least of it; shrunk to `area` first.
QRect placeBeside(QSize size, const QRect& followed, const QRect& area);

// A rectangle moved and, if larger, shrunk to lie wholly inside `area`.
QRect keptInside(QRect rect, const QRect& area);

// Moves a window beside one shown, as a first show would. Where no side of the followed window
// has room but the screen holds both side by side, the followed window moves aside sideways.
void moveBeside(QWidget* window, QWidget* followed);

// `followed` is asked at the first show; it may give none.
void placeOnFirstShow(QWidget* window, std::function<QWidget*()> followed);

} // namespace helmaro
