#pragma once

// Text laid out in columns on a terminal, where East Asian wide and full-width characters take
// two columns.

#include <cstddef>
#include <string>
#include <string_view>

namespace helmaro {

std::size_t displayWidth(std::string_view text);

// `text` followed by blanks up to `columns`; a longer text stays whole.
std::string padded(std::string_view text, std::size_t columns);

// Blanks up to `columns`, then `text`.
std::string rightAligned(std::string_view text, std::size_t columns);

} // namespace helmaro
