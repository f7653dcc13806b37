#pragma once

// The fields of the tension spring window; TensionFieldTable.h says what each one is.

namespace helmaro {

enum class TensionField
{
    // Shared with the compression window, in CommonField's order.
    Name,
    Code,
    Number,
    Material,
    ShearModulus,
    // Inputs and hook controls.
    d,
    D2,
    Na,
    x1,
    x2,
    HookKind,
    U1,
    U2,
    HookDirection,
    // Results.
    Dm,
    c,
    x0,
    P1,
    P2,
    k,
    P0,
    T,
    Ta,
    TRatio,
};

} // namespace helmaro
