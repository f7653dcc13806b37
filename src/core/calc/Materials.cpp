#include "core/calc/Materials.h"

namespace helmaro {

std::string_view ShearModulusFor(int position)
{
    if (position < 0 || position >= static_cast<int>(SpringMaterials.size())) {
        return "7000";
    }
    return SpringMaterials[static_cast<std::size_t>(position)].ShearModulus;
}

} // namespace helmaro
