// What the benchmark programs share: the offscreen Qt application of those that
// draw, the run of the benchmarks named on the command line, a zeroed session record
// to fill in, and a sample scanned against its reference.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <cstring>
#include <memory>

#include "model/random.h"
#include "model/session_record.h"
#include "model/spectrometer.h"

namespace pelmora::bench {

// The application the screens need, on the offscreen platform; keep it alive while
// the benchmarks run.
inline std::unique_ptr<QApplication> MakeOffscreenApplication(char* program) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// Runs the benchmarks the command line selects; 1 on an argument it does not know.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A session record with every byte zero, on the heap: it is nearly half a megabyte.
inline std::unique_ptr<TSessionRecord> ZeroedSession() {
    auto record = std::make_unique<TSessionRecord>();
    std::memset(record.get(), 0, sizeof(TSessionRecord));
    return record;
}

// The sample of material m, measurement n, and the toluene reference measured into
// `spectra` at `counts` with both lamps on, the random generator seeded first.
struct SampleAndReference {
    Cuvette sample;
    MeasuredSpectra spectra;
};
inline SampleAndReference MeasureReference(const TSessionRecord& record, int m, int n, int counts,
                                           std::uint64_t seed) {
    SampleAndReference scan;
    Cuvette reference;
    LoadReferenceCuvette(reference);
    LoadSampleCuvette(record, m, n, scan.sample);
    SeedRandom(seed);
    MeasureSpectrum(reference, Lamps{true, true}, counts, false, false, scan.spectra);
    return scan;
}

// Times the scan of `sample` as the Scan button runs it: both lamps on, against the
// reference already measured into `spectra`.
inline void TimeScans(benchmark::State& state, const Cuvette& sample, int counts,
                      MeasuredSpectra& spectra) {
    for (auto _ : state) {
        MeasureSpectrum(sample, Lamps{true, true}, counts, true, true, spectra);
        benchmark::DoNotOptimize(spectra.measuredAbsorbance.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}

}  // namespace pelmora::bench
