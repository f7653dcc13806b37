#pragma once

// The calculation inputs that a data sheet holds, read from the lines where the field tables
// put each input; a line the sheet lacks gives the empty text. This is what `helmaro check`
// recomputes from, exactly as the window would compute from those field texts.

#include "core/calc/CompressionCalc.h"
#include "core/calc/TensionCalc.h"
#include "core/sheet/DataSheet.h"

namespace helmaro {

// Round hooks exactly when the hook kind line is "丸フック", byte for byte, as "開く" decides.
HookKind hookKindOfSheet(const DataSheet& sheet);

// Opposite exactly when the hook direction line is "異方向", byte for byte, as "開く" decides.
HookDirection hookDirectionOfSheet(const DataSheet& sheet);

TensionInputs tensionInputsFromSheet(const DataSheet& sheet);

CompressionInputs compressionInputsFromSheet(const DataSheet& sheet);

} // namespace helmaro
