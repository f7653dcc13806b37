#pragma once

// The wire materials that both calculation windows offer. Picking one only proposes its
// shear modulus; the name travels on as text into the data sheet, the file and the drawing,
// so the names are kept byte for byte (the wave dash of "SWO～" is U+FF5E, code page 932
// 0x81 0x60).

#include <array>
#include <string_view>

namespace helmaro {

struct SpringMaterial
{
    std::string_view Name;
    std::string_view ShearModulus; // kgf/mm², as written into the shear modulus field
};

inline constexpr std::array<SpringMaterial, 25> kSpringMaterials{{
    {"SUP 6", "8000"},    // spring steel
    {"SUP 7", "8000"},    // spring steel
    {"SUP 9", "8000"},    // spring steel
    {"SUP10", "8000"},    // spring steel
    {"SUP11", "8000"},    // spring steel
    {"SUP12", "8000"},    // spring steel
    {"SUP13", "8000"},    // spring steel
    {"SWB", "8000"},      // hard-drawn steel wire
    {"SWC", "8000"},      // hard-drawn steel wire
    {"SWP", "8000"},      // piano wire
    {"SWO～", "8000"},    // oil-tempered wire
    {"SUS302", "7000"},   // stainless steel
    {"SUS304", "7000"},   // stainless steel
    {"SUS316", "7000"},   // stainless steel
    {"SUS631J1", "7500"}, // precipitation-hardening stainless steel
    {"C2600W-H", "4000"}, // brass wire
    {"C2700W-H", "4000"}, // brass wire
    {"C2800W-H", "4000"}, // brass wire
    {"C7521W-H", "4000"}, // nickel silver wire
    {"C7541W-H", "4000"}, // nickel silver wire
    {"C7701W-H", "4000"}, // nickel silver wire
    {"C5102W-H", "4300"}, // phosphor bronze wire
    {"C5191W-H", "4300"}, // phosphor bronze wire
    {"C5212W-H", "4300"}, // phosphor bronze wire
    {"C1720W-H", "4500"}, // beryllium copper wire
}};

// The start-up text of the material box and of the shear modulus field.
inline constexpr std::string_view kInitialMaterial = "SUS304";
inline constexpr std::string_view kInitialShearModulus = "7000";

// The modulus text for a list position; any position outside the list (-1 when nothing is
// selected) gives "7000".
std::string_view shearModulusFor(int position);

} // namespace helmaro
