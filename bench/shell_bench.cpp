// Start-up to the splash screen shown, and saving the session file (written through a
// temporary file, synced to disk and renamed).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/common.h"
#include "bench/bench_support.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"

namespace {

using namespace pelmora;

void BM_CreateScreensAndShowSplash(benchmark::State& state) {
    for (auto _ : state) {
        CreateScreens();
        FRMSP->show();
        // show() alone leaves events pending; handling them here brings the splash's first
        // painting into the time.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(FRMSP->isVisible());
        // Teardown is left out of the time, but must happen in every iteration, as the next one
        // calls CreateScreens again.
        state.PauseTiming();
        FRMSP->Timer1->stop();
        DeleteScreens();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateScreensAndShowSplash)->Unit(benchmark::kMillisecond);

void BM_SaveSession(benchmark::State& state) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The session is saved relative to the working directory, so this keeps the benchmark's file
    // in the temporary folder.
    QDir::setCurrent(dir.path());
    QDir().mkdir(QStringLiteral("Sessions"));
    // The reset comes before the reference is assigned, so that it cannot wipe it. Every iteration
    // then saves this same record.
    ResetSessionRecord(SessionRecord);
    SessionRecord.SessionReference.assign("BENCH");
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSession());
    // The temporary folder is deleted on return, so the process must not be left standing in it.
    QDir::setCurrent(previous);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(SessionRecordSize));
}
BENCHMARK(BM_SaveSession)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Taken before the application object exists, so that its construction counts. This single
    // start is timed by hand because the benchmark loop reuses one application object and cannot
    // show that cost.
    const auto start = std::chrono::steady_clock::now();
    const auto application = bench::MakeOffscreenApplication(argv[0]);
    CreateScreens();
    FRMSP->show();
    QCoreApplication::processEvents();
    const auto shown = std::chrono::steady_clock::now();
    std::printf("first start-up to the splash shown (application object included): %.1f ms\n",
                std::chrono::duration<double, std::milli>(shown - start).count());
    // The benchmarks create their own screens, so this set goes first, with its timer stopped
    // before any further events are handled.
    FRMSP->Timer1->stop();
    DeleteScreens();
    return bench::RunBenchmarks(argc, argv);
}
