#include "core/calc/Materials.h"

namespace helmaro {

std::string_view shearModulusFor(int position)
{
    if (position < 0 || position >= static_cast<int>(kSpringMaterials.size())) {
        return "7000";
    }
    return kSpringMaterials[static_cast<std::size_t>(position)].ShearModulus;
}

} // namespace helmaro
