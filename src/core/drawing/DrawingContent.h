#pragma once

// What one drawing shows besides the fixed sheet: the title block's values, the figure with
// its further items, the eleven rows of the spring data table and the free length. Every
// text is a data sheet line as it stands; nothing here is computed.

#include "core/drawing/PrintCanvas.h"
#include "core/drawing/SheetMapping.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace helmaro {

// A further item of a figure: a polyline drawn with the thin solid pen, or a text in the
// size in force (9 points).
struct FigureLine
{
    std::vector<SheetPoint> points;
};

struct FigureText
{
    SheetPoint at;
    std::string text;
};

using FigureItem = std::variant<FigureLine, FigureText>;

struct SpringFigure
{
    SpringPicture picture;
    std::vector<FigureItem> items;
};

struct SpringDataRow
{
    std::string label;
    std::string value; // the line's text followed directly by its unit
    // In SI a load or rate is followed by its kgf figure, "25.9553N (2.6467kgf)", set smaller
    // to stay within its cell.
    bool withReference = false;
};

struct DrawingContent
{
    std::string name;
    std::string partCode;
    std::string drawingNumber;
    std::string material;
    std::string date;
    SpringFigure figure;
    std::array<SpringDataRow, 11> rows;
    std::string freeLength; // printed as "(" + freeLength + ")"
};

} // namespace helmaro
