// Both recomputations from arbitrary field texts. The first byte chooses the spring kind and
// the hook kind; the rest is the input texts, one a line, in the order they are parsed.
// Results come in computation order, each once; a verdict comes only with every result; the
// first input that is no number is the one a parse stop names; no spring with a value no spring
// can have reaches a verdict; two runs agree.

#include "core/calc/CompressionCalc.h"
#include "core/calc/NumberText.h"
#include "core/calc/TensionCalc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

std::vector<std::string> lines(std::string_view text, std::size_t count)
{
    std::vector<std::string> out;
    while (out.size() < count) {
        const std::size_t end = text.find('\n');
        out.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return out;
}

// The key of the first input, in parse order, that is no number.
std::string_view firstUnparsable(const std::vector<std::pair<std::string_view, std::string>>& parsed)
{
    for (const auto& [key, text] : parsed) {
        if (!helmaro::parseNumberText(text)) {
            return key;
        }
    }
    return {};
}

template <class Outcome>
void checkOutcome(const Outcome& outcome, std::size_t allResults, std::string_view unparsable)
{
    for (std::size_t i = 1; i < outcome.texts.size(); ++i) {
        if (!(outcome.texts[i - 1].result < outcome.texts[i].result)) {
            fail("results out of computation order");
        }
    }
    if (outcome.check.has_value() == outcome.stop.has_value()) {
        fail("neither or both of a verdict and a stop");
    }
    if (outcome.check && outcome.texts.size() != allResults) {
        fail("a verdict without every result");
    }
    if (!unparsable.empty() && outcome.check) {
        fail("a verdict although an input is no number");
    }
    // No spring with a diameter, coils, a length or a modulus of 0 or less, or without a hole,
    // reaches a verdict.
    if (outcome.values) {
        const auto& v = *outcome.values;
        if (!(v.d > 0 && v.D2 > 2 * v.d && v.Na > 0 && v.x1 > 0 && v.G > 0)) {
            fail("a verdict on a spring with a value no spring can have");
        }
    }
    if (outcome.stop && outcome.stop->reason == helmaro::StopReason::NotANumber &&
        outcome.stop->at->key != unparsable) {
        fail("the parse stop names another input than the first that is no number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool compression = (data[0] & 1) != 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (compression) {
        const std::vector<std::string> t = lines(rest, 7);
        const helmaro::CompressionInputs inputs{t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
        const helmaro::CompressionOutcome outcome = helmaro::recomputeCompression(inputs);
        checkOutcome(outcome, helmaro::kCompressionResultQuantities.size(),
                     firstUnparsable({{"d", t[0]},
                                      {"D2", t[1]},
                                      {"Na", t[2]},
                                      {"Nt", t[3]},
                                      {"x0", t[4]},
                                      {"x1", t[5]},
                                      {"G", t[6]}}));
        const helmaro::CompressionOutcome again = helmaro::recomputeCompression(inputs);
        if (!(again.texts == outcome.texts && again.check == outcome.check && again.stop == outcome.stop)) {
            fail("two runs differ");
        }
        return 0;
    }

    const bool uHooks = (data[0] & 2) != 0;
    const std::vector<std::string> t = lines(rest, 8);
    const helmaro::TensionInputs inputs{uHooks ? helmaro::HookKind::U : helmaro::HookKind::Round,
                                        t[0],
                                        t[1],
                                        t[2],
                                        t[3],
                                        t[4],
                                        t[5],
                                        t[6],
                                        t[7]};
    const helmaro::TensionOutcome outcome = helmaro::recomputeTension(inputs);
    std::vector<std::pair<std::string_view, std::string>> parsed{{"d", t[0]}, {"D2", t[1]}};
    if (uHooks) {
        parsed.insert(parsed.end(), {{"U1", t[2]}, {"U2", t[3]}});
    }
    parsed.insert(parsed.end(), {{"Na", t[4]}, {"x1", t[5]}, {"x2", t[6]}, {"G", t[7]}});
    // Round hooks show their two computed lengths too.
    checkOutcome(outcome, helmaro::kTensionResultQuantities.size() - (uHooks ? 2 : 0),
                 firstUnparsable(parsed));
    if (uHooks && !outcome.texts.empty() && outcome.texts.front().result == helmaro::TensionResult::U1) {
        fail("U hooks show computed hook lengths");
    }
    const helmaro::TensionOutcome again = helmaro::recomputeTension(inputs);
    if (!(again.texts == outcome.texts && again.check == outcome.check && again.stop == outcome.stop &&
          again.hookPictures == outcome.hookPictures)) {
        fail("two runs differ");
    }
    return 0;
}
