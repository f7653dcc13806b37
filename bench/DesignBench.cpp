// How long a whole design search takes, from the requirement's texts to the sorted list: the
// first worked example's loads in its space, a roomy tension space with U hooks, one free
// length, a range of free lengths in a large space (the widest search a designer asks for), the
// slowest a property fuzzer found: a feather-light load on a long soft spring, whose springs
// nearly all need more coils than any free length holds, a loose tension search (a tolerance of
// 40 %), and the slowest of a few hundred random requirements with tolerances up to 99 % that
// the most work a search may do (kMostJudgingWork) lets through.

#include "core/design/SpringDesign.h"

#include <benchmark/benchmark.h>

namespace {

using namespace helmaro;

DesignSpace space(const char* odMax, const char* idMin = "")
{
    return {"SWP", "8000", odMax, idMin, "5"};
}

template <class Requirement, class Search>
void run(benchmark::State& state, const Requirement& requirement, Search search)
{
    std::size_t found = 0;
    for (auto _ : state) {
        auto report = search(requirement);
        found = report.value().found;
        benchmark::DoNotOptimize(report);
    }
    state.counters["found"] = static_cast<double>(found);
}

void TensionExampleSearch(benchmark::State& state)
{
    run(state, TensionRequirement{space("20"), HookKind::Round, "", "", "60", "2.6467", "70", "5.3901"},
        designTension);
}
BENCHMARK(TensionExampleSearch)->Unit(benchmark::kMillisecond);

void TensionRoomySearch(benchmark::State& state)
{
    run(state, TensionRequirement{space("60"), HookKind::U, "15", "15", "150", "8", "180", "15"},
        designTension);
}
BENCHMARK(TensionRoomySearch)->Unit(benchmark::kMillisecond);

void CompressionSearch(benchmark::State& state)
{
    run(state, CompressionRequirement{space("30", "8"), "1", "50", "", "35", "12"}, designCompression);
}
BENCHMARK(CompressionSearch)->Unit(benchmark::kMillisecond);

void CompressionRangeSearch(benchmark::State& state)
{
    run(state, CompressionRequirement{space("30", "8"), "1", "45", "55", "35", "12"}, designCompression);
}
BENCHMARK(CompressionRangeSearch)->Unit(benchmark::kMillisecond);

void CompressionWideRangeSearch(benchmark::State& state)
{
    run(state, CompressionRequirement{space("80"), "1", "80", "180", "60", "40"}, designCompression);
}
BENCHMARK(CompressionWideRangeSearch)->Unit(benchmark::kMillisecond);

void CompressionFeatherSearch(benchmark::State& state)
{
    run(state,
        CompressionRequirement{{"XYZ", "6654.5", "59.77", "", "10.1"}, "0", "71.27", "167.15", "1", "0.01"},
        designCompression);
}
BENCHMARK(CompressionFeatherSearch)->Unit(benchmark::kMillisecond);

void TensionLooseSearch(benchmark::State& state)
{
    run(state,
        TensionRequirement{
            {"SWP", "8000", "20", "", "40"}, HookKind::Round, "", "", "100", "0.5", "110", "1"},
        designTension);
}
BENCHMARK(TensionLooseSearch)->Unit(benchmark::kMillisecond);

void RandomSlowestSearch(benchmark::State& state)
{
    run(state,
        CompressionRequirement{{"SUS304", "7000", "63.5", "", "95"}, "1", "122.70", "", "102.94", "29.553"},
        designCompression);
}
BENCHMARK(RandomSlowestSearch)->Unit(benchmark::kMillisecond);

} // namespace
