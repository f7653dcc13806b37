#include "core/calc/TensionCalc.h"

#include "core/calc/CalcSequence.h"

#include <numbers>

namespace helmaro {

namespace {

using detail::divide;
using detail::parseInput;
using detail::storeAt;
using R = TensionResult;

constexpr Extended kPi = std::numbers::pi_v<Extended>;

} // namespace

TensionCheck checkTension(const TensionValues& values)
{
    return firstBrokenRule<TensionValues, TensionCheck, TensionField>(TensionRules, values,
                                                                      TensionCheck::Passed);
}

TensionOutcome RecomputeTension(const TensionInputs& in)
{
    TensionOutcome out;
    out.texts.reserve(TensionResultQuantities.size());
    detail::ResultRecorder recorder(TensionResultQuantities, out.texts);
    TensionValues v{};
    try {
        v.d = parseInput("d", in.d);
        v.D2 = parseInput("D2", in.D2);

        if (in.hook == HookKind::Round) {
            // Both hook lengths are stored before either is shown.
            v.U1 = storeAt("U1", (v.D2 - v.d) - v.d);
            v.U2 = storeAt("U2", (v.D2 - v.d) - v.d);
            recorder.show(R::U1, v.U1);
            recorder.show(R::U2, v.U2);
        } else {
            v.U1 = parseInput("U1", in.U1);
            v.U2 = parseInput("U2", in.U2);
        }
        out.hookPictures = in.hook;

        v.Na = parseInput("Na", in.Na);
        v.x1 = parseInput("x1", in.x1);
        v.x2 = parseInput("x2", in.x2);
        v.G = parseInput("G", in.G);

        // Operation orders as written: they fix the last bits of every result.
        v.Dm = recorder.record(R::Dm, v.D2 - v.d);
        v.Ta = recorder.record(R::Ta, (v.d * (v.d * 0.76L) - v.d * 12.76L) + 96);
        v.c = recorder.record(R::c, divide("c", v.Dm, v.d));
        v.x0 = recorder.record(R::x0, (v.d * (v.Na + 2) + v.U1) + v.U2);
        const Extended d4G = v.d * (v.d * (v.d * (v.d * v.G)));
        v.k = recorder.record(R::k, divide("k", d4G, v.Dm * (v.Dm * (v.Dm * (v.Na * 8)))));
        v.P0 = recorder.record(R::P0, divide("P0", d4G, v.Dm * (v.Dm * 255)));
        v.P1 = recorder.record(R::P1, v.P0 + (v.x1 - v.x0) * v.k);
        v.P2 = recorder.record(R::P2, v.P0 + (v.x2 - v.x0) * v.k);

        // The Wahl-corrected stress stays in extended precision until T itself is stored.
        const Extended shear = divide("T", v.P2 * (v.Dm * 8), v.d * (v.d * (v.d * kPi)));
        const Extended curvature = divide("T", v.c * 4 - 1, v.c * 4 - 4);
        const Extended wahl = curvature + divide("T", 0.615L, v.c);
        v.T = recorder.record(R::T, wahl * shear);
        v.TRatio = recorder.record(R::TRatio, divide("TRatio", v.T, v.Ta));

        out.check = checkTension(v);
    } catch (const detail::SequenceStopped& stopped) {
        out.stop = stopped.stop;
    }
    return out;
}

} // namespace helmaro
