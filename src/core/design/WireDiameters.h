#pragma once

// The wire diameters that spring makers stock, which the design search tries, as the window's
// texts. From 0.08 to 10 mm they are the standard diameters of JIS G 3522 (piano wire, SWP),
// which JIS G 3521 (hard-drawn steel wire, SW-B and SW-C) shares and to which oil-tempered wire
// is drawn; 11 and 12 mm come from JIS G 3521 alone, whose SW-B and SW-C run up to 13 mm.

#include <array>
#include <string_view>

namespace helmaro {

inline constexpr std::array<std::string_view, 45> kStandardWireDiameters{
    "0.08", "0.09", "0.1",  "0.12", "0.14", "0.16", "0.18", "0.2", "0.23", "0.26", "0.29", "0.32",
    "0.35", "0.4",  "0.45", "0.5",  "0.55", "0.6",  "0.65", "0.7", "0.8",  "0.9",  "1",    "1.2",
    "1.4",  "1.6",  "1.8",  "2",    "2.3",  "2.6",  "2.9",  "3.2", "3.5",  "4",    "4.5",  "5",
    "5.5",  "6",    "6.5",  "7",    "8",    "9",    "10",   "11",  "12"};

} // namespace helmaro
