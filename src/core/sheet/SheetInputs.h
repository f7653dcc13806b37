#pragma once

// A spring between its data sheet and its texts: the fields a sheet keeps, each on the line the
// field tables give it (a line the sheet lacks gives the empty text), and the hook choices from
// their lines. `helmaro check` recomputes from these texts exactly as the window would compute
// from the same field texts, and "開く" loads them into the window.

#include "core/calc/SpringTexts.h"
#include "core/sheet/DataSheet.h"
#include "core/sheet/SpringKind.h"

#include <string>
#include <utility>
#include <vector>

namespace helmaro {

// Round hooks exactly when the hook kind line is "丸フック", byte for byte, as "開く" decides.
HookKind hookKindOfSheet(const DataSheet& sheet);

// Opposite exactly when the hook direction line is "異方向", byte for byte, as "開く" decides.
HookDirection hookDirectionOfSheet(const DataSheet& sheet);

// Every field the sheet keeps, with the hook choices.
TensionTexts tensionTextsOfSheet(const DataSheet& sheet);
CompressionTexts compressionTextsOfSheet(const DataSheet& sheet);

// The sheet's value lines for a spring: each kept field's line and text, in line order (the
// hook lines as "丸フック" or "Ｕフック等", "異方向" or "同方向").
std::vector<std::pair<std::size_t, std::string>> sheetLinesOf(const TensionTexts& texts);
std::vector<std::pair<std::size_t, std::string>> sheetLinesOf(const CompressionTexts& texts);

// The material line of a sheet of the kind.
std::string materialOfSheet(SpringKind kind, const DataSheet& sheet);

// A sheet of the kind's layout holding the spring's lines and no others: what the recomputation
// reads from a data sheet filled from the window.
DataSheet sheetOf(const TensionTexts& texts);
DataSheet sheetOf(const CompressionTexts& texts);

TensionInputs tensionInputsFromSheet(const DataSheet& sheet);
CompressionInputs compressionInputsFromSheet(const DataSheet& sheet);

} // namespace helmaro
