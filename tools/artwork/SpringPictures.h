#pragma once

// The five spring pictures of the windows and the printed drawing: 596 x 153 pixels, one bit
// per pixel, black line art on white, the spring's axis on pixel row 76. The printed drawing
// continues the vertical extension lines that run down to the bottom edge, so their columns
// are fixed: 36 and 573 at the outer ends, and for U hooks the coil body's ends at 205 and 400
// (opposite hooks) or 398 (hooks the same way).

#include <QImage>

namespace artwork {

enum class Hooks
{
    Round,
    U,
};

enum class Direction
{
    Opposite, // the right hook's free end above the axis
    Same,     // both free ends below the axis
};

QImage tensionPicture(Hooks hooks, Direction direction);
QImage compressionPicture();

} // namespace artwork
