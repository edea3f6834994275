// Speed of the measurement screen's work: a scan redraws the whole plot on every
// 100 ms tick, so one redraw of a complete spectrum must take a small part of that
// (the aim is under 2 ms); the scan itself is computed once inside the Scan click.
#include <benchmark/benchmark.h>

#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "bench/bench_support.h"
#include "model/plot_geometry.h"
#include "model/spectrometer.h"
#include "screens/f07_measurement.h"

namespace {

using namespace pelmora;

std::unique_ptr<TSessionRecord> AmmpSession() {
    auto r = bench::ZeroedSession();
    r->StockConcentration[1] = 0.1F;
    r->DilutionFactor[1][1] = 0.1F;
    return r;
}

// A sample measured against a reference at Fast: noisy, with a real peak.
MeasuredSpectra MeasuredAmmp() {
    bench::SampleAndReference scan = bench::MeasureReference(*AmmpSession(), 1, 1, 1024, 11);
    MeasureSpectrum(scan.sample, Lamps{true, true}, 1024, true, true, scan.spectra);
    return scan.spectra;
}

// One redraw of a finished 200..800 nm scan: all 1201 points, both axes, the cursor
// and its readouts. Argument: 1 absorbance, 2 transmittance.
void BM_DrawSpectrum(benchmark::State& state) {
    TFRMME screen;
    screen.Timer1->stop();
    screen.Spectra = MeasuredAmmp();
    screen.SampleLoaded = true;
    screen.RangeStart = 200;
    screen.RangeEnd = 800;
    screen.ScanPosition = 800;
    screen.CursorIndex = 318;
    (state.range(0) == 1 ? screen.RadioButtonM1 : screen.RadioButtonM2)->setChecked(true);
    for (auto _ : state)
        screen.DrawSpectrum();
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}
BENCHMARK(BM_DrawSpectrum)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The pixel geometry alone, without painting: what the model adds to a redraw.
void BM_PlotGeometry(benchmark::State& state) {
    const MeasuredSpectra spectra = MeasuredAmmp();
    for (auto _ : state) {
        const PlotFrame frame = MakePlotFrame(615, 377, 200, 800, 800);
        const float ymax = PlotYMax(spectra.measuredAbsorbance, frame, AbsorbanceLimit);
        benchmark::DoNotOptimize(CurvePoints(spectra.measuredAbsorbance, frame, ymax));
        benchmark::DoNotOptimize(WavelengthTicks(frame));
        benchmark::DoNotOptimize(ValueTicks(ymax, frame.usableHeight));
    }
}
BENCHMARK(BM_PlotGeometry)->Unit(benchmark::kMicrosecond);

// One scan as the Scan button runs it: a sample against a saved reference.
void BM_MeasureSpectrum(benchmark::State& state) {
    const auto record = AmmpSession();
    Cuvette sample;
    LoadSampleCuvette(*record, 1, 1, sample);
    MeasuredSpectra spectra = MeasuredAmmp();
    bench::TimeScans(state, sample, IntegrationCounts(static_cast<int>(state.range(0))), spectra);
}
BENCHMARK(BM_MeasureSpectrum)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const auto application = pelmora::bench::MakeOffscreenApplication(argv[0]);
    return pelmora::bench::RunBenchmarks(argc, argv);
}
