#pragma once

// The content of the two spring drawings, built from the data sheet's lines as they stand (a
// line the sheet lacks prints empty) and, for a tension spring, the hook kind and direction
// set on its calculation window.

#include "core/calc/TensionCalc.h"
#include "core/drawing/DrawingContent.h"
#include "core/sheet/DataSheet.h"

#include <string>

namespace helmaro {

DrawingContent tensionDrawing(const DataSheet& sheet, HookKind hooks, HookDirection direction,
                              const std::string& date);

DrawingContent compressionDrawing(const DataSheet& sheet, const std::string& date);

} // namespace helmaro
