/*
 * Looks wire materials up in kSpringMaterials: by list position for the modulus text, by exact
 * name for the rest. Only the density lookup goes on to unlisted names, through a table of name
 * starts. Nothing here keeps state.
 */
#include "core/calc/Materials.h"

#include <algorithm>

namespace helmaro {

std::string_view shearModulusFor(int position)
{
    // Both ends are tested before the cast below, as -1 turned into std::size_t would be a huge
    // index.
    if (position < 0 || position >= static_cast<int>(kSpringMaterials.size())) {
        return "7000";
    }
    return kSpringMaterials[static_cast<std::size_t>(position)].shearModulus;
}

bool isListedMaterial(std::string_view name)
{
    return std::any_of(kSpringMaterials.begin(), kSpringMaterials.end(),
                       [&](const SpringMaterial& material) { return material.name == name; });
}

std::optional<long double> wireDensity(std::string_view name)
{
    // Exact names go first so that a listed grade keeps its own figure: SUS316 gives 7.98, where
    // its family would give 7.93.
    const auto listed = std::find_if(kSpringMaterials.begin(), kSpringMaterials.end(),
                                     [&](const SpringMaterial& material) { return material.name == name; });
    if (listed != kSpringMaterials.end()) {
        return listed->density;
    }
    constexpr std::pair<std::string_view, long double> kFamilies[] = {
        {"SUS", 7.93L},                               // stainless steel
        {"C17", 8.26L},                               // beryllium copper
        {"C26", 8.5L},                                // brass
        {"C27", 8.5L},  {"C28", 8.5L}, {"C75", 8.7L}, // nickel silver
        {"C77", 8.7L},  {"C51", 8.8L},                // phosphor bronze
        {"C52", 8.8L},  {"SW", 7.85L},                // the steel wires: SWP, SWO…, SWB, SWC
        {"SUP", 7.85L},                               // spring steel
    };
    // No start in the table begins another, so the order is free; C2680 matches only C26 and gives
    // 8.5.
    for (const auto& [start, density] : kFamilies) {
        if (name.starts_with(start)) {
            return density;
        }
    }
    return std::nullopt;
}

} // namespace helmaro
