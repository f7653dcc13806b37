/*
 * Turns the optional texts of a spring into the plain input structs of the two recomputations,
 * passing a missing text on as the empty text.
 */
#include "core/calc/SpringTexts.h"

namespace helmaro {

TensionInputs tensionInputsOf(const TensionTexts& texts)
{
    const auto text = [&](TensionInput input) { return texts.fields.text(fieldOf(input)); };
    using I = TensionInput;
    // An unset hook counts as round, and then the recomputation does not read the U1 and U2 copied
    // here. The hook direction is dropped.
    return {.hook = texts.hook.value_or(HookKind::Round),
            .d = text(I::d),
            .D2 = text(I::D2),
            .U1 = text(I::U1),
            .U2 = text(I::U2),
            .Na = text(I::Na),
            .x1 = text(I::x1),
            .x2 = text(I::x2),
            .G = text(I::G)};
}

CompressionInputs compressionInputsOf(const CompressionTexts& texts)
{
    const auto text = [&](CompressionInput input) { return texts.fields.text(fieldOf(input)); };
    using I = CompressionInput;
    return {.d = text(I::d),
            .D2 = text(I::D2),
            .Na = text(I::Na),
            .Nt = text(I::Nt),
            .x0 = text(I::x0),
            .x1 = text(I::x1),
            .G = text(I::G)};
}

} // namespace helmaro
