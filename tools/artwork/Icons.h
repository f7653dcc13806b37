#pragma once

// The main window's speed button pictures, 16 x 16, drawn pixel by pixel: a door (quit), an
// open book (usage) and a blue slanted block (version information), each with the greyed,
// embossed variant that a disabled button shows.

#include <QImage>

namespace artwork {

QImage doorIcon();
QImage bookIcon();
QImage blockIcon();

QImage disabledVariant(const QImage& icon);

} // namespace artwork
