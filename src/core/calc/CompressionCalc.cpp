/*
 * Runs one fixed sequence from input texts to verdict, where later steps read the stored value
 * that the recorder returns, not the raw one. A failing step throws past the rest, and the texts
 * recorded before it stay in the outcome.
 */
#include "core/calc/CompressionCalc.h"

#include "core/calc/SpringFormulas.h"

namespace helmaro {

namespace {

using detail::divide;
using detail::positiveInput;
using detail::storeAt;
using R = CompressionResult;

} // namespace

CompressionCheck checkCompression(const CompressionValues& values)
{
    // The template arguments are spelled out because a std::array does not deduce to the std::span
    // parameter.
    return firstBrokenRule<CompressionValues, CompressionCheck, CompressionField>(kCompressionRules, values,
                                                                                  CompressionCheck::Passed);
}

CompressionOutcome recomputeCompression(const CompressionInputs& in)
{
    using I = CompressionInput;
    CompressionOutcome out;
    out.texts.reserve(kCompressionResultQuantities.size());
    detail::ResultRecorder recorder(kCompressionResultQuantities, out.texts);
    CompressionValues v{};
    try {
        v.d = positiveInput(quantityOf(I::d), in.d);
        v.D2 = positiveInput(quantityOf(I::D2), in.D2);
        // Runs before Na is parsed, so d = 2 with D2 = 4 stops at D2 whatever the later texts
        // hold.
        detail::requireBore(quantityOf(I::D2), v.D2, v.d);
        v.Na = positiveInput(quantityOf(I::Na), in.Na);
        v.Nt = detail::countInput(quantityOf(I::Nt), in.Nt);
        v.x0 = positiveInput(quantityOf(I::x0), in.x0);
        v.x1 = positiveInput(quantityOf(I::x1), in.x1);
        v.G = positiveInput(quantityOf(I::G), in.G);

        // Operation orders as written: they fix the last bits of every result. D1 is formed
        // anew from D2 and d, not from the stored Dm.
        v.Dm = recorder.record(R::Dm, v.D2 - v.d);
        v.D1 = recorder.record(R::D1, (v.D2 - v.d) - v.d);
        v.Ta = recorder.record(R::Ta, detail::allowableStress(v.d));
        v.c = recorder.record(R::c, divide(quantityOf(R::c), v.Dm, v.d));
        const Extended d4G = detail::fourthPowerTimesModulus(v.d, v.G);
        v.k = recorder.record(R::k, detail::springRate(quantityOf(R::k), d4G, v.Dm, v.Na));
        // Negative when x1 exceeds x0; the sequence goes on, and the FreeLength rule covers that
        // case.
        v.P1 = recorder.record(R::P1, (v.x0 - v.x1) * v.k);
        // Nt counts for each end, hence twice: d = 2, Nt = 1, Na = 5 gives 2 * (7 - 1) = 12.
        v.x2 = recorder.record(R::x2, v.d * ((v.Nt + (v.Nt + v.Na)) - 1));
        v.T = recorder.record(R::T, detail::wahlCorrectedStress(quantityOf(R::T), v.P1, v.Dm, v.d, v.c));
        v.TRatio = recorder.record(R::TRatio, divide(quantityOf(R::TRatio), v.T, v.Ta));
        v.a = recorder.record(R::a, divide(quantityOf(R::a), v.x0, v.Dm));
        v.p = recorder.record(R::p, divide(quantityOf(R::p), v.x0, v.Na));
        // Stored without the recorder, so it can stop the sequence but adds no text.
        v.pDm = storeAt(kPitchRatioQuantity, divide(kPitchRatioQuantity, v.p, v.Dm));

        // Set only after the last step, so a stop leaves both check and values empty.
        out.check = checkCompression(v);
        out.values = v;
    } catch (const detail::SequenceStopped& stopped) {
        out.stop = stopped.stop;
    }
    return out;
}

} // namespace helmaro
