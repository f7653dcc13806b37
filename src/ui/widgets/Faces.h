#pragma once

// The faces the windows and the documents are drawn in, named once for each system: on Windows
// those the program was drawn for (ＭＳ Ｐゴシック, then the gothic faces Windows now ships), on
// other systems their metric-compatible stand-ins from the distribution's fonts.

#include <QFont>

namespace helmaro {

// The proportional gothic face of every window, drawing and report.
QFont gothicFace();

// The serif face of the title window's lettering.
QFont serifFace();

} // namespace helmaro
