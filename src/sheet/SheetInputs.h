#pragma once

// The calculation inputs that a data sheet holds, read from the lines where its layout puts
// each input field; a line the sheet lacks gives the empty text. This is what `helmaro check`
// recomputes from, exactly as the window would compute from those field texts.

#include "DataSheet.h"
#include "calc/CompressionCalc.h"
#include "calc/TensionCalc.h"

namespace helmaro {

// Round hooks exactly when the hook kind line is "丸フック", byte for byte.
TensionInputs tensionInputsFromSheet(const DataSheet& sheet);

CompressionInputs compressionInputsFromSheet(const DataSheet& sheet);

} // namespace helmaro
