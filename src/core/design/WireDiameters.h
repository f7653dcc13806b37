#pragma once

// The wire diameters that spring makers stock: the standard diameters of JIS G 3521 (hard-drawn
// steel wire, SW-B and SW-C) and JIS G 3522 (piano wire, SWP; oil-tempered wire is drawn to the
// same series), from 0.2 to 12 mm. The design search tries these, as the window's texts.

#include <array>
#include <string_view>

namespace helmaro {

inline constexpr std::array<std::string_view, 38> kStandardWireDiameters{
    "0.2", "0.23", "0.26", "0.29", "0.32", "0.35", "0.4", "0.45", "0.5", "0.55", "0.6", "0.65", "0.7",
    "0.8", "0.9",  "1",    "1.2",  "1.4",  "1.6",  "1.8", "2",    "2.3", "2.6",  "2.9", "3.2",  "3.5",
    "4",   "4.5",  "5",    "5.5",  "6",    "6.5",  "7",   "8",    "9",   "10",   "11",  "12"};

} // namespace helmaro
