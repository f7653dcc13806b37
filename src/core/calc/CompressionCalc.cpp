#include "core/calc/CompressionCalc.h"

#include "core/calc/CalcSequence.h"

#include <numbers>

namespace helmaro {

namespace {

using detail::divide;
using detail::parseInput;
using detail::storeAt;
using R = CompressionResult;

constexpr Extended kPi = std::numbers::pi_v<Extended>;

} // namespace

CompressionCheck checkCompression(const CompressionValues& values)
{
    return firstBrokenRule<CompressionValues, CompressionCheck, CompressionField>(CompressionRules, values,
                                                                                  CompressionCheck::Passed);
}

CompressionOutcome RecomputeCompression(const CompressionInputs& in)
{
    CompressionOutcome out;
    out.texts.reserve(CompressionResultQuantities.size());
    detail::ResultRecorder recorder(CompressionResultQuantities, out.texts);
    CompressionValues v{};
    try {
        v.d = parseInput("d", in.d);
        v.D2 = parseInput("D2", in.D2);
        v.Na = parseInput("Na", in.Na);
        v.Nt = parseInput("Nt", in.Nt);
        v.x0 = parseInput("x0", in.x0);
        v.x1 = parseInput("x1", in.x1);
        v.G = parseInput("G", in.G);

        // Operation orders as written: they fix the last bits of every result. D1 is formed
        // anew from D2 and d, not from the stored Dm.
        v.Dm = recorder.record(R::Dm, v.D2 - v.d);
        v.D1 = recorder.record(R::D1, (v.D2 - v.d) - v.d);
        v.Ta = recorder.record(R::Ta, (v.d * (v.d * 0.76L) - v.d * 12.76L) + 96);
        v.c = recorder.record(R::c, divide("c", v.Dm, v.d));
        const Extended d4G = v.d * (v.d * (v.d * (v.d * v.G)));
        v.k = recorder.record(R::k, divide("k", d4G, v.Dm * (v.Dm * (v.Dm * (v.Na * 8)))));
        v.P1 = recorder.record(R::P1, (v.x0 - v.x1) * v.k);
        v.x2 = recorder.record(R::x2, v.d * ((v.Nt + (v.Nt + v.Na)) - 1));

        // The Wahl-corrected stress stays in extended precision until T itself is stored.
        const Extended shear = divide("T", v.P1 * (v.Dm * 8), v.d * (v.d * (v.d * kPi)));
        const Extended wahl = divide("T", 0.615L, v.c) + divide("T", v.c * 4 - 1, v.c * 4 - 4);
        v.T = recorder.record(R::T, wahl * shear);
        v.TRatio = recorder.record(R::TRatio, divide("TRatio", v.T, v.Ta));
        v.a = recorder.record(R::a, divide("a", v.x0, v.Dm));
        v.p = recorder.record(R::p, divide("p", v.x0, v.Na));
        v.pDm = storeAt("pDm", divide("pDm", v.p, v.Dm));

        out.check = checkCompression(v);
    } catch (const detail::SequenceStopped& stopped) {
        out.stop = stopped.stop;
    }
    return out;
}

} // namespace helmaro
