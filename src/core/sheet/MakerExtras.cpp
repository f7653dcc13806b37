#include "core/sheet/MakerExtras.h"

#include "core/text/TableOrder.h"

namespace helmaro {

namespace {

static_assert(inEnumOrder(kCoilingDirections, &CoilingDirectionInfo::direction));

// The symbols of JIS G 3521 (hard-drawn steel wire), G 3522 (piano wire), G 3560 and G 3561
// (oil-tempered wire), G 4314 (stainless spring wire); the copper alloys' names already carry
// their temper (JIS H 3260, H 3270) and the hot-formed spring steels (G 4801) have no grade.
struct Designations
{
    std::string_view material;
    std::array<std::string_view, 6> symbols;
};
constexpr Designations kDesignations[] = {
    {"SWB", {"SW-B"}},
    {"SWC", {"SW-C"}},
    {"SWP", {"SWP-B", "SWP-A", "SWP-V"}},
    {"SWO～", {"SWO-A", "SWO-B", "SWOSC-B", "SWO-V", "SWOCV-V", "SWOSC-V"}},
    {"SUS302", {"SUS302-WPB", "SUS302-WPA"}},
    {"SUS304", {"SUS304-WPB", "SUS304-WPA", "SUS304N1-WPB"}},
    {"SUS316", {"SUS316-WPA"}},
    {"SUS631J1", {"SUS631J1-WPC"}},
};

} // namespace

const CoilingDirectionInfo& coilingDirectionInfo(CoilingDirection direction)
{
    return kCoilingDirections[static_cast<std::size_t>(direction)];
}

bool MakerExtras::empty() const
{
    return *this == MakerExtras();
}

std::vector<std::string_view> designationsFor(std::string_view material)
{
    for (const Designations& row : kDesignations) {
        if (row.material == material) {
            std::vector<std::string_view> symbols;
            for (const std::string_view symbol : row.symbols) {
                if (!symbol.empty()) {
                    symbols.push_back(symbol);
                }
            }
            return symbols;
        }
    }
    if (material.empty()) {
        return {};
    }
    return {material};
}

std::string orderedMaterial(const MakerExtras& extras, std::string_view material)
{
    return extras.designation.empty() ? std::string(material) : extras.designation;
}

} // namespace helmaro
