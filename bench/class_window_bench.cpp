// The class window's refresh: a folder of 1,000 sessions read for the first time and
// shown in the table, beside `pelmora-admin progress` over the same folder; the same
// folder looked at again with nothing changed; a class of 30 after one seat's save; and
// the peak resident memory (peak_rss_mb) once 1,000 sessions are in the table.
// PELMORA_ADMIN names the pelmora-admin to compare with (default: the one built beside
// this).
#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/class_window/class_scan.h"
#include "app/class_window/class_table_model.h"
#include "bench/bench_support.h"

namespace pelmora::bench {
namespace {

QString AdminProgram() {
    const QByteArray chosen = qgetenv("PELMORA_ADMIN");
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() + "/../pelmora-admin"
                            : QString::fromLocal8Bit(chosen);
}

// A class's folder made by create-sessions: the working directory while its benchmarks
// run, as pelmora-admin and the window find "Sessions" there.
struct Class {
    QTemporaryDir dir;
    explicit Class(int size) {
        QFile roster(dir.filePath(QStringLiteral("roster.csv")));
        roster.open(QIODevice::WriteOnly);
        roster.write("reference,password,name,amma1,ace2,amma3,ace3\n");
        for (int i = 0; i < size; ++i)
            roster.write(
                QStringLiteral("S%1,,Student %1,,,,\n").arg(i, 4, 10, QLatin1Char('0')).toUtf8());
        roster.close();
        QDir(dir.path()).mkdir(QStringLiteral("Sessions"));
        Enter();
        QProcess process;
        process.start(AdminProgram(), {"create-sessions", "roster.csv", "--seed", "1"});
        process.waitForFinished(600000);
    }
    void Enter() const { QDir::setCurrent(dir.path()); }
};

Class& Thousand() {
    static Class folder(1000);
    folder.Enter();
    return folder;
}

Class& Thirty() {
    static Class folder(30);
    folder.Enter();
    return folder;
}

double PeakRssMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void ProgressOf1000(benchmark::State& state) {
    Thousand();
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(AdminProgram(), {"progress"});
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            state.SkipWithError("progress failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// What the window does when it opens: every file read, every row into the table.
void FirstShowOf1000(benchmark::State& state) {
    Thousand();
    for (auto _ : state) {
        ClassScan scan;
        scan.Refresh();
        ClassTableModel table;
        table.SetRows(scan.rows());
        if (table.rowCount() != 1000)
            state.SkipWithError("not every session was read");
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The poll of a folder where nothing changed.
void RefreshOf1000Unchanged(benchmark::State& state) {
    Thousand();
    ClassScan scan;
    ClassTableModel table;
    scan.Refresh();
    table.SetRows(scan.rows());
    for (auto _ : state) {
        scan.Refresh();
        table.SetRows(scan.rows());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// One seat's save in a class of 30, as the window takes it: the scan and the table.
void RefreshOf30AfterOneSave(benchmark::State& state) {
    Thirty();
    ClassScan scan;
    ClassTableModel table;
    scan.Refresh();
    table.SetRows(scan.rows());
    const QByteArray path = QByteArrayLiteral("Sessions/S0007.qvs");
    // A new time at each save, across the library's runs of this function too.
    static std::int64_t second = QDateTime::currentSecsSinceEpoch();
    for (auto _ : state) {
        state.PauseTiming();
        const struct timespec times[2] = {{++second, 0}, {second, 0}};
        if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0) {
            state.SkipWithError(("cannot touch " +
                                 QDir::current().filePath(QString::fromLatin1(path)).toStdString())
                                    .c_str());
            break;
        }
        state.ResumeTiming();
        scan.Refresh();
        table.SetRows(scan.rows());
        if (scan.filesRead() != 1) {
            state.SkipWithError("the save was not read alone");
            break;
        }
    }
}

BENCHMARK(ProgressOf1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstShowOf1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RefreshOf1000Unchanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RefreshOf30AfterOneSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pelmora::bench

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return pelmora::bench::RunBenchmarks(argc, argv);
}
