/*
 * Searches a layout table in either direction, taking the first match, and turns its labels into a
 * column indexed by line number.
 */
#include "SheetLayout.h"

namespace helmaro {

std::optional<std::size_t> lineOfField(SheetLayout layout, std::string_view field)
{
    for (const SheetLine& entry : layout) {
        if (entry.field == field) {
            return entry.line;
        }
    }
    return std::nullopt;
}

std::string_view fieldOnLine(SheetLayout layout, std::size_t line)
{
    for (const SheetLine& entry : layout) {
        if (entry.line == line) {
            return entry.field;
        }
    }
    return {};
}

std::vector<std::string> labelColumn(SheetLayout layout)
{
    std::vector<std::string> column;
    for (const SheetLine& entry : layout) {
        if (column.size() <= entry.line) {
            column.resize(entry.line + 1);
        }
        column[entry.line] = entry.label;
    }
    return column;
}

} // namespace helmaro
