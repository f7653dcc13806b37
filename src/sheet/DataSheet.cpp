/*
 * Gives a sheet's line, or an empty one past the end.
 */
#include "DataSheet.h"

namespace helmaro {

const std::string& DataSheet::line(std::size_t index) const
{
    static const std::string empty;
    return index < m_lines.size() ? m_lines[index] : empty;
}

} // namespace helmaro
