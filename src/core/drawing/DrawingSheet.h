#pragma once

// The printed drawing's sheet: frame, figure slot, title block with revision table and
// approval block, general tolerance table, spring data table, free-length dimension and the
// third-angle projection symbol, drawn in a fixed order. All texts come before all rules, so
// the rules lie on top of the texts' white backgrounds; the dash-dot centre lines come last.

#include "core/drawing/DrawingContent.h"
#include "core/drawing/PrintCanvas.h"

namespace helmaro {

class DrawingSheet
{
public:
    // Draws one page; it neither begins nor ends the document.
    static void draw(PrintCanvas& canvas, const DrawingContent& content);
};

} // namespace helmaro
