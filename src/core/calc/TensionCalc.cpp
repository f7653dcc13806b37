/*
 * Runs the tension spring sequence over one TensionValues: inputs are parsed into it, later
 * results build on the values before them, and the design rules read it once it is complete. The
 * recorder gathers the display texts along the way. A SequenceStopped exception ends the run
 * early, and the outcome keeps what it already holds.
 */
#include "core/calc/TensionCalc.h"

#include "core/calc/SpringFormulas.h"

namespace helmaro {

namespace {

using detail::divide;
using detail::positiveInput;
using detail::storeAt;
using R = TensionResult;

} // namespace

TensionCheck checkTension(const TensionValues& values)
{
    return firstBrokenRule<TensionValues, TensionCheck, TensionField>(kTensionRules, values,
                                                                      TensionCheck::Passed);
}

TensionOutcome recomputeTension(const TensionInputs& in)
{
    using I = TensionInput;
    TensionOutcome out;
    out.texts.reserve(kTensionResultQuantities.size());
    detail::ResultRecorder recorder(kTensionResultQuantities, out.texts);
    TensionValues v{};
    try {
        v.d = positiveInput(quantityOf(I::d), in.d);
        v.D2 = positiveInput(quantityOf(I::D2), in.D2);
        detail::requireBore(quantityOf(I::D2), v.D2, v.d);

        if (in.hook == HookKind::Round) {
            // Both hook lengths are stored before either is shown.
            v.U1 = storeAt(quantityOf(R::U1), (v.D2 - v.d) - v.d);
            v.U2 = storeAt(quantityOf(R::U2), (v.D2 - v.d) - v.d);
            recorder.show(R::U1, v.U1);
            recorder.show(R::U2, v.U2);
        } else {
            v.U1 = positiveInput(quantityOf(I::U1), in.U1);
            v.U2 = positiveInput(quantityOf(I::U2), in.U2);
        }
        // Set after both hook lengths, so a stop at either leaves it empty.
        out.hookPictures = in.hook;

        v.Na = positiveInput(quantityOf(I::Na), in.Na);
        v.x1 = positiveInput(quantityOf(I::x1), in.x1);
        v.x2 = positiveInput(quantityOf(I::x2), in.x2);
        v.G = positiveInput(quantityOf(I::G), in.G);

        // Operation orders as written: they fix the last bits of every result.
        v.Dm = recorder.record(R::Dm, v.D2 - v.d);
        v.Ta = recorder.record(R::Ta, detail::allowableStress(v.d));
        v.c = recorder.record(R::c, divide(quantityOf(R::c), v.Dm, v.d));
        // With d = 1, D2 = 10, Na = 10 and round hooks, U1 and U2 are 8 each and x0 is 12 + 8 + 8
        // = 28.
        v.x0 = recorder.record(R::x0, (v.d * (v.Na + 2) + v.U1) + v.U2);
        const Extended d4G = detail::fourthPowerTimesModulus(v.d, v.G);
        v.k = recorder.record(R::k, detail::springRate(quantityOf(R::k), d4G, v.Dm, v.Na));
        v.P0 = recorder.record(R::P0, divide(quantityOf(R::P0), d4G, v.Dm * (v.Dm * 255)));
        // Initial tension plus rate times stretch; an x1 below x0 gives less than P0 and is left
        // to the FreeLength rule.
        v.P1 = recorder.record(R::P1, v.P0 + (v.x1 - v.x0) * v.k);
        v.P2 = recorder.record(R::P2, v.P0 + (v.x2 - v.x0) * v.k);
        v.T = recorder.record(R::T, detail::wahlCorrectedStress(quantityOf(R::T), v.P2, v.Dm, v.d, v.c));
        v.TRatio = recorder.record(R::TRatio, divide(quantityOf(R::TRatio), v.T, v.Ta));

        // Reached only when no step stopped, so check and values are set together or not at all.
        out.check = checkTension(v);
        out.values = v;
    } catch (const detail::SequenceStopped& stopped) {
        // A RealOverflow is not caught here: it would pass to the caller, with no outcome
        // returned.
        out.stop = stopped.stop;
    }
    return out;
}

} // namespace helmaro
