#pragma once

// Shrinking a picture to the size a window shows it at, by exact area averaging in integer
// arithmetic: each new pixel is the mean of the old pixels it covers, each weighted by the area
// it covers. The same bytes on every processor, unlike Qt's smooth scaling, which picks
// processor-specific code.

#include <QImage>

namespace artwork {

QImage areaAveraged(const QImage& picture, int width, int height);

} // namespace artwork
