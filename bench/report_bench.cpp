// Writing the largest report there is: all 50 spectra over 200..800 nm, 60,050 rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <random>

#include "bench/full_session.h"
#include "model/report.h"

namespace {

using pelmora::ReportSelection;
using pelmora::TSessionRecord;

using pelmora::bench::FullSession;

ReportSelection Everything() {
    ReportSelection selection{};
    // Both loops take references; with copies the selection would stay all false.
    for (auto& material : selection)
        for (bool& selected : material)
            selected = true;
    return selection;
}

// The session and the selection are built once, outside the timing. The fixed time stamp and
// FullSession's fixed seed keep the report the same from run to run.
void BM_ReportOfAllFiftySpectra(benchmark::State& state) {
    const auto record = FullSession();
    const ReportSelection selection = Everything();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Constructed and destroyed in each iteration, so the allocation of the whole text is part
        // of the time.
        const std::string report =
            pelmora::MeasurementReport(*record, selection, "05.03.2024 14:07:09 CET");
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    // A plain count, not a rate: 1201 points per spectrum, as 200 to 800 nm in half-nanometre
    // steps is 600 / 0.5 + 1.
    state.counters["rows"] = 50 * pelmora::SpectrumPoints;
}
BENCHMARK(BM_ReportOfAllFiftySpectra)->Unit(benchmark::kMillisecond);

// The stream writer, section by section, into a file stream that discards it.
void BM_ReportOfAllFiftySpectraToStream(benchmark::State& state) {
    const auto record = FullSession();
    const ReportSelection selection = Everything();
    for (auto _ : state) {
        // Opened and closed inside the loop, so the final flush is timed too, but no disk.
        std::ofstream out("/dev/null", std::ios::binary);
        pelmora::WriteMeasurementReport(out, *record, selection, "05.03.2024 14:07:09 CET");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ReportOfAllFiftySpectraToStream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
