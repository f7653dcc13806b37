#pragma once

// The wire materials that both calculation windows offer, with their densities (from copper
// makers', copper-industry and stainless-association tables) and Young's moduli. Picking one only proposes
// its shear modulus; the name travels on as text into the data sheet, the file and the drawing, so the names
// are kept byte for byte (the wave dash of "SWO～" is U+FF5E, code page 932 0x81 0x60).

#include <array>
#include <optional>
#include <string_view>

namespace helmaro {

struct SpringMaterial
{
    std::string_view name;
    std::string_view shearModulus; // kgf/mm², as written into the shear modulus field
    long double density;           // g/cm³, for the wire's mass; the weaker entries say so
    // Young's modulus, kgf/mm², as Japanese spring makers use it, for buckling. The copper
    // alloys' are the weaker figures: makers' own run 5 to 25 % higher.
    long double youngsModulus;
};

inline constexpr std::array<SpringMaterial, 25> kSpringMaterials{{
    {"SUP 6", "8000", 7.85L, 21000L},  // spring steel
    {"SUP 7", "8000", 7.85L, 21000L},  // spring steel
    {"SUP 9", "8000", 7.85L, 21000L},  // spring steel
    {"SUP10", "8000", 7.85L, 21000L},  // spring steel
    {"SUP11", "8000", 7.85L, 21000L},  // spring steel
    {"SUP12", "8000", 7.85L, 21000L},  // spring steel
    {"SUP13", "8000", 7.85L, 21000L},  // spring steel
    {"SWB", "8000", 7.85L, 21000L},    // hard-drawn steel wire
    {"SWC", "8000", 7.85L, 21000L},    // hard-drawn steel wire
    {"SWP", "8000", 7.85L, 21000L},    // piano wire
    {"SWO～", "8000", 7.85L, 21000L},  // oil-tempered wire
    {"SUS302", "7000", 7.93L, 19000L}, // stainless steel
    {"SUS304", "7000", 7.93L, 19000L}, // stainless steel
    {"SUS316", "7000", 7.98L, 19000L}, // stainless steel
    // precipitation-hardening stainless steel; the density is that of the parent grade's strip
    {"SUS631J1", "7500", 7.81L, 20000L},
    {"C2600W-H", "4000", 8.53L, 10000L}, // brass wire
    {"C2700W-H", "4000", 8.47L, 10000L}, // brass wire; density of the nearest grade
    {"C2800W-H", "4000", 8.39L, 10000L}, // brass wire
    {"C7521W-H", "4000", 8.70L, 11000L}, // nickel silver wire
    {"C7541W-H", "4000", 8.70L, 11000L}, // nickel silver wire
    {"C7701W-H", "4000", 8.70L, 11000L}, // nickel silver wire
    {"C5102W-H", "4300", 8.86L, 10000L}, // phosphor bronze wire
    {"C5191W-H", "4300", 8.83L, 10000L}, // phosphor bronze wire
    {"C5212W-H", "4300", 8.80L, 10000L}, // phosphor bronze wire
    {"C1720W-H", "4500", 8.26L, 13000L}, // beryllium copper wire
}};

// The start-up text of the material box and of the shear modulus field.
inline constexpr std::string_view kInitialMaterial = "SUS304";
inline constexpr std::string_view kInitialShearModulus = "7000";

// The modulus text for a list position; any position outside the list (-1 when nothing is
// selected) gives "7000".
std::string_view shearModulusFor(int position);

// The density of a wire by its name, g/cm³: a listed material's; for a name typed by the user,
// its family's by the name's start (stainless "SUS", the steels "SW" and "SUP", the copper alloys
// "C17", "C26"…); none for a name of no family known here. The one rule for the design list's
// mass and the engineering checks (the natural frequency and the mass).
std::optional<long double> wireDensity(std::string_view name);

// Whether a name is one of kSpringMaterials.
bool isListedMaterial(std::string_view name);

} // namespace helmaro
