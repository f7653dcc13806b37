#pragma once

// The hook length sketch beside the tension window's hook length fields: one end of a tension
// spring with a U hook and, under it, the dimension "U1,2" from the inner side of the hook's far
// end to the end of the coil body. 89 x 105 pixels, black lines on a transparent background.

#include <QImage>

namespace artwork {

QImage hookSketch();

} // namespace artwork
