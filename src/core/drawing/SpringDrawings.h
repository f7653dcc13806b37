#pragma once

// The content of the two spring drawings, built from the data sheet's lines as they stand (a
// line the sheet lacks prints empty) and, for a tension spring, the hook kind and direction
// set on its calculation window. In SI the loads and the rate of the data table are in N and
// N/mm, each followed by its kgf figure in parentheses.

#include "core/calc/TensionCalc.h"
#include "core/calc/Units.h"
#include "core/drawing/DrawingContent.h"
#include "core/sheet/DataSheet.h"

#include <string>

namespace helmaro {

DrawingContent tensionDrawing(const DataSheet& sheet, HookKind hooks, HookDirection direction,
                              const std::string& date, UnitSystem units = UnitSystem::Kgf);

DrawingContent compressionDrawing(const DataSheet& sheet, const std::string& date,
                                  UnitSystem units = UnitSystem::Kgf);

} // namespace helmaro
