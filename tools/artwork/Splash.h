#pragma once

// The splash picture of the title window: a rendering of a polished helical spring of round
// wire, about six turns, seen obliquely with its axis from the upper left down to the lower
// right and the cut end of the wire facing the viewer at the near end; white background with
// a soft grey shade towards the lower left, where the title lies over the picture. 320 x 200.

#include <QImage>

namespace artwork {

QImage splashPicture();

} // namespace artwork
