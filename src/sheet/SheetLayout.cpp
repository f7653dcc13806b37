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

} // namespace helmaro
