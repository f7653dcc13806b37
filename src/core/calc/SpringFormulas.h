#pragma once

// The formulas both recomputations share, each written once in the order of operations that
// fixes the last bits of its result (the extended-precision literals included): a change here
// changes displayed digits and verdicts on a rule's boundary. Each names the quantity a
// division by zero stops at.

#include "core/calc/CalcSequence.h"

#include <numbers>

namespace helmaro::detail {

// The allowable torsional stress of the wire, kgf/mm2.
inline Extended allowableStress(Extended d)
{
    return (d * (d * 0.76L) - d * 12.76L) + 96;
}

// d⁴·G, shared by the spring rate and (tension springs) the initial tension.
inline Extended fourthPowerTimesModulus(Extended d, Extended G)
{
    return d * (d * (d * (d * G)));
}

// k = d⁴G / (8 Dm³ Na).
inline Extended springRate(const Quantity& at, Extended d4G, Extended Dm, Extended Na)
{
    return divide(at, d4G, Dm * (Dm * (Dm * (Na * 8))));
}

// The largest torsional stress with Wahl's correction, τ = κ · 8 P Dm / (π d³) with
// κ = (4c − 1) / (4c − 4) + 0.615 / c, kept in extended precision until the caller stores it.
inline Extended wahlCorrectedStress(const Quantity& at, Extended P, Extended Dm, Extended d, Extended c)
{
    const Extended shear = divide(at, P * (Dm * 8), d * (d * (d * std::numbers::pi_v<Extended>)));
    const Extended curvature = divide(at, c * 4 - 1, c * 4 - 4);
    const Extended wahl = curvature + divide(at, 0.615L, c);
    return wahl * shear;
}

} // namespace helmaro::detail
