// Speed of the spectrometer model: the scan runs inside a button click, the loads
// inside theirs, so each must stay far below what a user would notice (~50 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "model/spectrometer.h"

namespace {

using namespace pelmora;

std::unique_ptr<TSessionRecord> Copolymer3Session() {
    auto r = bench::ZeroedSession();
    r->LabelPercent[3] = 3.0F;
    r->LabelPercent[4] = 5.0F;
    r->PolymerConcentration[5][1] = 0.5F;
    return r;
}

// One full scan of a sample against a saved reference (the common case), per speed.
void BM_MeasureSpectrum(benchmark::State& state) {
    const int counts = IntegrationCounts(static_cast<int>(state.range(0)));
    bench::SampleAndReference scan = bench::MeasureReference(*Copolymer3Session(), 5, 1, counts, 7);
    bench::TimeScans(state, scan.sample, counts, scan.spectra);
}
BENCHMARK(BM_MeasureSpectrum)->Arg(1)->Arg(3);

void BM_LoadSampleCuvette(benchmark::State& state) {
    const auto record = Copolymer3Session();
    Cuvette cuvette;
    for (auto _ : state) {
        LoadSampleCuvette(*record, 5, 1, cuvette);
        benchmark::DoNotOptimize(cuvette.transmittance.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}
BENCHMARK(BM_LoadSampleCuvette);

void BM_LoadReferenceCuvette(benchmark::State& state) {
    Cuvette cuvette;
    for (auto _ : state) {
        LoadReferenceCuvette(cuvette);
        benchmark::DoNotOptimize(cuvette.transmittance.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}
BENCHMARK(BM_LoadReferenceCuvette);

void BM_SampleConcentrations(benchmark::State& state) {
    const auto record = Copolymer3Session();
    for (auto _ : state)
        benchmark::DoNotOptimize(SampleConcentrations(*record, 5, 1));
}
BENCHMARK(BM_SampleConcentrations);

}  // namespace

BENCHMARK_MAIN();
