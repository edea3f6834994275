// pelmora-admin's class commands on a class of 1,000, each beside `cat` reading the
// same session files: create-sessions writes them, progress reads their leading bytes.
// PELMORA_ADMIN names the program to time (default: the one built beside this).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/bench_support.h"

namespace pelmora::bench {
namespace {

// The divisor behind every rate here: each benchmark reports its iterations times this, so the
// three compare as sessions per second.
constexpr int ClassSize = 1000;

// An unset and an empty PELMORA_ADMIN both give the default. That path starts at the executable's
// own folder, so it still holds after ClassFolder changes the working directory.
QString AdminProgram() {
    const QByteArray chosen = qgetenv("PELMORA_ADMIN");
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() + "/../pelmora-admin"
                            : QString::fromLocal8Bit(chosen);
}

// A class folder with its roster; the working directory while the benchmarks run.
struct ClassFolder {
    QTemporaryDir dir;
    QStringList sessionFiles;
    ClassFolder() {
        // Must come first: the folder, the roster and the session paths below are all relative to
        // it.
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Sessions"));
        QFile roster(QStringLiteral("roster.csv"));
        roster.open(QIODevice::WriteOnly);
        roster.write("reference,password,name,amma1,ace2,amma3,ace3\n");
        // The width of 4 with zero fill turns i = 7 into "S0007,,Student 0007,,,,", seven fields
        // to match the header.
        for (int i = 0; i < ClassSize; ++i) {
            roster.write(
                QStringLiteral("S%1,,Student %1,,,,\n").arg(i, 4, 10, QLatin1Char('0')).toUtf8());
            sessionFiles << QStringLiteral("Sessions/S%1.qvs").arg(i, 4, 10, QLatin1Char('0'));
        }
    }
};

// Built on the first call and kept until the program exits, so the library's repeated runs of a
// benchmark share one folder.
ClassFolder& Folder() {
    static ClassFolder folder;
    return folder;
}

void RunQuietly(benchmark::State& state, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // Waits up to ten minutes; a timeout or a nonzero exit code marks the benchmark as failed.
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        state.SkipWithError("the command failed");
}

void CreateSessions(benchmark::State& state) {
    Folder();
    for (auto _ : state)
        RunQuietly(state, AdminProgram(),
                   {"create-sessions", "roster.csv", "--replace", "--seed", "1"});
    state.SetItemsProcessed(state.iterations() * ClassSize);
}

void CatSessionFiles(benchmark::State& state) {
    Folder();
    // Outside the timed loop, so cat finds its files even when a filter selects this benchmark
    // alone.
    RunQuietly(state, AdminProgram(),
               {"create-sessions", "roster.csv", "--replace", "--seed", "1"});
    for (auto _ : state)
        RunQuietly(state, QStringLiteral("cat"), Folder().sessionFiles);
    state.SetItemsProcessed(state.iterations() * ClassSize);
}

void Progress(benchmark::State& state) {
    Folder();
    for (auto _ : state)
        RunQuietly(state, AdminProgram(), {"progress"});
    state.SetItemsProcessed(state.iterations() * ClassSize);
}

// Registration order matters: Progress creates no sessions itself and reads those left by the two
// before it. Real time is used because the work happens in child processes, whose processor time
// is not counted as this process's own.
BENCHMARK(CreateSessions)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CatSessionFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Progress)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pelmora::bench

int main(int argc, char** argv) {
    // AdminProgram needs this object for applicationDirPath.
    QCoreApplication application(argc, argv);
    return pelmora::bench::RunBenchmarks(argc, argv);
}
