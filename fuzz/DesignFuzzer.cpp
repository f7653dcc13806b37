// The design search from arbitrary requirements of both kinds, with limits, orders, a second
// working point and a margin to solid, in spaces kept small enough for a run to be quick. Every
// listed spring recomputes to exactly its listed texts and passes every rule, its loads lie
// within the tolerance, it fits the space and the limits, and the list is in the documented
// order; where the space is tiny, the search finds exactly the springs that recomputing every
// one finds.

#include "core/calc/NumberText.h"
#include "core/design/DesignRanking.h"
#include "core/design/SpringDesign.h"
#include "core/design/WireDiameters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace helmaro;

// The requirement being checked, as the command line that asks for it.
std::string g_asked;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\nfor: helmaro design %s\n", what, g_asked.c_str());
    std::abort();
}

std::string option(const char* name, const std::string& text)
{
    return text.empty() ? std::string() : std::string(" ") + name + " " + text;
}

std::string commandOf(const DesignSpace& space, const SpringLimits& limits, DesignOrder order)
{
    return option("--material", space.material) + option("--G", space.G) + option("--od-max", space.odMax) +
           option("--id-min", space.idMin) + option("--tol", space.tolerance) +
           option("--d", limits.dMin + (limits.dMax.empty() ? "" : ".." + limits.dMax)) +
           option("--D2-step", limits.D2Step) + option("--Na-step", limits.NaStep) +
           option("--Na-max", limits.NaMax) + option("--x0-max", limits.freeLengthMax) +
           option("--sort", std::string(designOrderInfo(order).name));
}

// The input's bytes as the numbers of a requirement; zeros once they run out.
class Bytes
{
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // From here on, values may be taken from the edges.
    void allowExtremes() { m_extremes = true; }

    unsigned byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    // A value from low to high in 256 steps, as a text with at most three decimals; now and
    // then (when the input says so) a number at the edges instead: huge, tiny, zero, negative,
    // beyond a double, or no number at all.
    std::string between(double low, double high)
    {
        if (m_extremes && (byte() & 15) == 0) {
            static constexpr const char* kEdges[] = {"1e30",   "1e-30",  "0",      "-1",    "1e999",
                                                     "1e-400", "1e19",   "-0",     "1e300", "4e6",
                                                     "99.99",  "100000", "200001", "x"};
            return kEdges[byte() % std::size(kEdges)];
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", low + (high - low) * byte() / 255);
        std::string s = text;
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
        return s;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_extremes = false;
};

Extended value(std::string_view text)
{
    return parseNumberText(text).value_or(0);
}

bool within(std::string_view shown, Extended wanted, Extended tolerance)
{
    return std::fabs(value(shown) - wanted) <= tolerance * std::fabs(wanted) + 1e-12L;
}

DesignSpace spaceFrom(Bytes& in)
{
    static constexpr const char* kMaterials[] = {"SWP", "SUS304", "C5191W-H", "XYZ"};
    DesignSpace space;
    space.material = kMaterials[in.byte() % 4];
    space.G = in.between(3000, 9000);
    space.odMax = in.flag() ? in.between(0.5, 3.5) : in.between(2, 30);
    space.idMin = in.flag() ? in.between(0, value(space.odMax) * 0.8) : "";
    space.tolerance = in.flag() ? in.between(0, 15) : in.between(15, 99.99);
    return space;
}

SpringLimits limitsFrom(Bytes& in, bool tension)
{
    SpringLimits limits;
    if (in.flag()) {
        limits.dMin = in.between(0.08, 3);
        limits.dMax = in.flag() ? std::to_string(value(limits.dMin) + 1) : "";
    }
    if (in.flag()) {
        limits.D2Step = decimalText(1 + in.byte() % 10, 10);
    }
    static constexpr const char* kSteps[] = {"", "0.25", "0.5", "1"};
    limits.NaStep = kSteps[in.byte() % 4];
    if (in.flag()) {
        limits.NaMax = in.between(3, 40);
    }
    if (tension && in.flag()) {
        limits.freeLengthMax = in.between(5, 120);
    }
    return limits;
}

// The order's first value for a listed spring as the list shows it (a load error of two
// decimals, a mass of its listed digits), which must not fall along the list; ties on it fall
// to the next value.
template <class Result>
Extended firstOrderValue(DesignOrder order, const Candidate<Result>& c)
{
    return rankKey(order, rankValuesOf(c), 0).low;
}

// What every list must be, whatever the requirement.
template <class Result, class Requirement>
void checkList(const DesignReport<Result>& report, const Requirement& r)
{
    if (report.candidates.size() > kShownCandidates || report.found < report.candidates.size()) {
        fail("more listed than found, or more than the list holds");
    }
    if (report.candidates.empty() != (report.found == 0)) {
        fail("found some but listed none");
    }
    if (report.candidates.empty() && report.reason.empty()) {
        fail("nothing found and no reason");
    }
    for (std::size_t i = 0; i < report.candidates.size(); ++i) {
        const Candidate<Result>& c = report.candidates[i];
        if (i > 0 && firstOrderValue(r.order, report.candidates[i - 1]) > firstOrderValue(r.order, c)) {
            fail("the list is out of its order");
        }
        const Extended d = value(c.d);
        const Extended D2 = value(c.D2);
        if (D2 > value(r.space.odMax) + 1e-9L ||
            (!r.space.idMin.empty() && D2 - 2 * d < value(r.space.idMin) - 1e-9L)) {
            fail("a spring outside the space");
        }
        const SpringLimits& limits = r.limits;
        if (!limits.dMin.empty() &&
            (limits.dMax.empty() ? c.d != limits.dMin
                                 : d < value(limits.dMin) - 1e-9L || d > value(limits.dMax) + 1e-9L)) {
            fail("a wire outside the limits");
        }
        const Extended step = limits.NaStep.empty() ? 0.25L : value(limits.NaStep);
        if (std::fmod(value(c.Na), step) != 0 ||
            (!limits.NaMax.empty() && value(c.Na) > value(limits.NaMax))) {
            fail("active coils off the step or above the most");
        }
        if (!limits.D2Step.empty() && std::fabs(std::remainder(D2, value(limits.D2Step))) > 1e-9L) {
            fail("an outer diameter off its step");
        }
    }
}

// Calls `visit(d, D2, Na)` for every spring of a tiny space: each stock wire, each outer
// diameter on 0.1 mm that leaves a hole and fits, each quarter turn up to the coils a length of
// x1 holds (the free length or the solid height within x1 bounds them).
template <class Requirement, class Visit>
void forEveryTinySpring(const Requirement& r, Visit visit)
{
    const Extended x1 = value(r.x1);
    for (const std::string_view dText : kStandardWireDiameters) {
        const Extended d = value(dText);
        for (long tenths = 1; tenths <= std::floor(value(r.space.odMax) * 10 + 1e-9L); ++tenths) {
            if (tenths / 10.0L - 2 * d < (r.space.idMin.empty() ? 0 : value(r.space.idMin)) - 1e-9L ||
                tenths / 10.0L <= 2 * d) {
                continue;
            }
            for (long quarters = 1; quarters <= std::lround((x1 / d + 2) * 4); ++quarters) {
                visit(std::string(dText), decimalText(tenths, 10), decimalText(quarters, 4));
            }
        }
    }
}

// Every tension spring of the tiny space, recomputed: the inputs of those that meet the
// requirement.
std::set<std::tuple<std::string, std::string, std::string>> everyTension(const TensionRequirement& r)
{
    std::set<std::tuple<std::string, std::string, std::string>> found;
    const Extended tolerance = value(r.space.tolerance) / 100;
    forEveryTinySpring(r, [&](const std::string& d, const std::string& D2, const std::string& Na) {
        const TensionOutcome outcome =
            recomputeTension({r.hooks, d, D2, r.U1, r.U2, Na, r.x1, r.x2, r.space.G});
        if (!outcome.stop && outcome.check == TensionCheck::Passed &&
            within(reachedText(outcome.texts, TensionResult::P1), value(r.P1), tolerance) &&
            within(reachedText(outcome.texts, TensionResult::P2), value(r.P2), tolerance)) {
            found.emplace(d, D2, Na);
        }
    });
    return found;
}

void checkTension(Bytes& in)
{
    TensionRequirement r;
    r.space = spaceFrom(in);
    r.hooks = in.flag() ? HookKind::U : HookKind::Round;
    if (r.hooks == HookKind::U) {
        r.U1 = in.between(0, 15);
        r.U2 = in.between(0, 15);
    }
    r.x1 = in.between(5, 100);
    r.x2 = std::to_string(value(r.x1) + value(in.between(1, 40)));
    r.P1 = in.between(0.005, 20);
    r.P2 = std::to_string(value(r.P1) * (1.05L + value(in.between(0, 2))));
    r.limits = limitsFrom(in, true);
    r.order = kDesignOrders[in.byte() % kDesignOrders.size()].order;

    g_asked = "tension" + commandOf(r.space, r.limits, r.order) +
              option("--hooks", r.hooks == HookKind::U ? "u" : "round") + option("--U1", r.U1) +
              option("--U2", r.U2) + option("--x1", r.x1) + option("--P1", r.P1) + option("--x2", r.x2) +
              option("--P2", r.P2);
    const auto report = designTension(r);
    if (!report) {
        return;
    }
    const Extended tolerance = value(r.space.tolerance) / 100;
    checkList(report.value(), r);
    for (const auto& c : report.value().candidates) {
        const TensionOutcome again =
            recomputeTension({r.hooks, c.d, c.D2, r.U1, r.U2, c.Na, r.x1, r.x2, r.space.G});
        if (again.stop || again.check != TensionCheck::Passed || again.texts != c.results) {
            fail("a listed tension spring does not recompute to its listed texts, passing");
        }
        if (!within(reachedText(again.texts, TensionResult::P1), value(r.P1), tolerance) ||
            !within(reachedText(again.texts, TensionResult::P2), value(r.P2), tolerance)) {
            fail("a listed tension spring misses a load");
        }
        if (!r.limits.freeLengthMax.empty() &&
            value(reachedText(again.texts, TensionResult::x0)) > value(r.limits.freeLengthMax)) {
            fail("a listed tension spring is longer than allowed");
        }
    }

    // A tiny space without limits: exactly what trying every spring finds.
    const bool tiny = value(r.space.odMax) <= 3.5L && value(r.x1) <= 20 && r.limits.dMin.empty() &&
                      r.limits.D2Step.empty() && r.limits.NaStep.empty() && r.limits.NaMax.empty() &&
                      r.limits.freeLengthMax.empty();
    if (tiny) {
        const auto every = everyTension(r);
        if (every.size() != report.value().found) {
            fail("the tension search found another number of springs than trying every one");
        }
        for (const auto& c : report.value().candidates) {
            if (!every.contains({c.d, c.D2, c.Na})) {
                fail("a listed tension spring that trying every one does not find");
            }
        }
    }
}

// Every compression spring of the tiny space, recomputed: the inputs of those that meet the
// requirement.
std::set<std::tuple<std::string, std::string, std::string>> everyCompression(const CompressionRequirement& r)
{
    std::set<std::tuple<std::string, std::string, std::string>> found;
    const Extended tolerance = value(r.space.tolerance) / 100;
    forEveryTinySpring(r, [&](const std::string& d, const std::string& D2, const std::string& Na) {
        const CompressionOutcome outcome = recomputeCompression({d, D2, Na, r.Nt, r.x0Min, r.x1, r.space.G});
        if (!outcome.stop && outcome.check == CompressionCheck::Passed &&
            within(reachedText(outcome.texts, CompressionResult::P1), value(r.P1), tolerance) &&
            solidHeightOf(*outcome.values, r.ends.endForm) + coilGapsOf(*outcome.values, r.ends) <=
                value(r.x1) + 1e-12L) {
            found.emplace(d, D2, Na);
        }
    });
    return found;
}

void checkCompression(Bytes& in)
{
    CompressionRequirement r;
    r.space = spaceFrom(in);
    r.Nt = in.between(0, 2.5);
    r.x1 = in.between(1, 60);
    r.x0Min = std::to_string(value(r.x1) + value(in.between(0.5, 40)));
    if (in.flag()) {
        r.x0Max = std::to_string(value(r.x0Min) + value(in.between(0, 30)));
    }
    r.P1 = in.between(0.002, 30);
    if (in.flag()) {
        r.xs = std::to_string(value(r.x1) * (0.4L + value(in.between(0, 0.55))));
        r.Ps = std::to_string(value(r.P1) * (1.05L + value(in.between(0, 2))));
    }
    if (in.flag()) {
        r.solidMargin = in.between(0, 4);
    }
    r.ends.endForm = kEndForms[in.byte() % kEndForms.size()].choice;
    r.ends.coiling = kCoilings[in.byte() % kCoilings.size()].choice;
    r.ends.loading = kLoadings[in.byte() % kLoadings.size()].choice;
    r.limits = limitsFrom(in, false);
    r.order = kDesignOrders[in.byte() % kDesignOrders.size()].order;

    g_asked = "compression" + commandOf(r.space, r.limits, r.order) + option("--nt", r.Nt) +
              option("--x0", r.x0Min + (r.x0Max.empty() ? "" : ".." + r.x0Max)) + option("--x1", r.x1) +
              option("--P1", r.P1) + option("--xs", r.xs) + option("--Ps", r.Ps) +
              option("--solid-margin", r.solidMargin) +
              option("--end-form", std::string(choiceName(kEndForms, r.ends.endForm).name)) +
              option("--coiling", std::string(choiceName(kCoilings, r.ends.coiling).name)) +
              option("--loading", std::string(choiceName(kLoadings, r.ends.loading).name));
    const auto report = designCompression(r);
    if (!report) {
        return;
    }
    const Extended tolerance = value(r.space.tolerance) / 100;
    checkList(report.value(), r);
    for (const auto& c : report.value().candidates) {
        CompressionInputs inputs{c.d, c.D2, c.Na, r.Nt, c.x0, r.x1, r.space.G};
        const CompressionOutcome again = recomputeCompression(inputs);
        if (again.stop || again.check != CompressionCheck::Passed || again.texts != c.results) {
            fail("a listed compression spring does not recompute to its listed texts, passing");
        }
        if (!within(reachedText(again.texts, CompressionResult::P1), value(r.P1), tolerance)) {
            fail("a listed compression spring misses its load");
        }
        const Extended x0 = value(c.x0);
        if (x0 < value(r.x0Min) - 1e-9L || x0 > value(r.x0Max.empty() ? r.x0Min : r.x0Max) + 1e-9L) {
            fail("a free length outside the range");
        }
        if (!r.xs.empty()) {
            inputs.x1 = r.xs;
            const CompressionOutcome second = recomputeCompression(inputs);
            if (second.stop || second.check != CompressionCheck::Passed ||
                !within(reachedText(second.texts, CompressionResult::P1), value(r.Ps), tolerance) ||
                reachedText(second.texts, CompressionResult::P1) != c.secondLoad) {
                fail("a listed compression spring fails at its second working point");
            }
        }
        const Extended shortest = value(r.xs.empty() ? r.x1 : r.xs);
        const Extended Hs = solidHeightOf(*again.values, r.ends.endForm);
        if (Hs + coilGapsOf(*again.values, r.ends) > shortest + 1e-12L) {
            fail("a listed compression spring is coil-bound before its shortest working length");
        }
        if (!r.solidMargin.empty() && Hs > shortest - value(r.solidMargin) + 1e-12L) {
            fail("a listed compression spring leaves too little room to solid");
        }
    }

    // A tiny space with one free length and no limits: exactly what trying every spring finds.
    const bool tiny = value(r.space.odMax) <= 3.5L && value(r.x1) <= 20 && r.x0Max.empty() && r.xs.empty() &&
                      r.solidMargin.empty() && r.limits.dMin.empty() && r.limits.D2Step.empty() &&
                      r.limits.NaStep.empty() && r.limits.NaMax.empty();
    if (tiny) {
        const auto every = everyCompression(r);
        if (every.size() != report.value().found) {
            fail("the search found another number of springs than trying every one");
        }
        for (const auto& c : report.value().candidates) {
            if (!every.contains({c.d, c.D2, c.Na})) {
                fail("a listed spring that trying every one does not find");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    if (in.flag()) {
        in.allowExtremes();
    }
    if (in.flag()) {
        checkCompression(in);
    } else {
        checkTension(in);
    }
    return 0;
}
