// How long one keystroke's work takes: a full recomputation from the field texts to every
// display text and the check, for each spring kind; and reading plus writing a data file.

#include "core/calc/CompressionCalc.h"
#include "core/calc/TensionCalc.h"
#include "core/sheet/SpringFile.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

namespace {

using namespace helmaro;

void TensionRecompute(benchmark::State& state)
{
    const TensionInputs inputs{HookKind::Round, "2", "20", "0", "0", "10", "60", "70", "8000"};
    for (auto _ : state) {
        TensionOutcome outcome = recomputeTension(inputs);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(TensionRecompute);

void CompressionRecompute(benchmark::State& state)
{
    const CompressionInputs inputs{"2", "20", "10", "1", "50", "40", "8000"};
    for (auto _ : state) {
        CompressionOutcome outcome = recomputeCompression(inputs);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(CompressionRecompute);

void TensionFileReadWrite(benchmark::State& state)
{
    std::ifstream in(HELMARO_TEST_DATA "/example.Tsp", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        const DataSheet sheet = readSpringFile(bytes);
        auto written = writeSpringFile(sheet);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(TensionFileReadWrite);

} // namespace
