#pragma once

// The fields of the compression spring window; CompressionFieldTable.h says what each one is.

namespace helmaro {

enum class CompressionField
{
    // Shared with the tension window, in CommonField's order.
    Name,
    Code,
    Number,
    Material,
    ShearModulus,
    // Inputs.
    d,
    D2,
    Na,
    Nt,
    x0,
    x1,
    // Results.
    Dm,
    D1,
    x2,
    P1,
    k,
    c,
    a,
    p,
    T,
    Ta,
    TRatio,
};

} // namespace helmaro
