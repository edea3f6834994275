// The largest export there is, all 50 spectra over 200..800 nm (the CSV report's 60,050
// rows), written as a workbook, beside the CSV report of the same selection and beside
// zlib compressing the workbook's own sheet XML as its zip does. The workbook's zip is
// the library's floor: the aim is to stay within 1.5 times the zlib figure.
//
// rss_growth_kB is how far a run raised the process's peak resident memory; the runs
// go from small selections to large, so a writer whose memory grows with the selection
// shows it there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/common.h"
#include "app/report_workbook.h"
#include "bench/full_session.h"
#include "model/report.h"

namespace {

using pelmora::ReportSelection;
using pelmora::TSessionRecord;

using pelmora::bench::FullSession;

// The first `count` spectra in the report's order.
ReportSelection FirstSpectra(int count) {
    ReportSelection selection{};
    for (int m = 1; m <= pelmora::MaterialCount; ++m)
        for (int k = 1; k <= pelmora::MeasurementCount; ++k)
            selection[m][k] = (m - 1) * pelmora::MeasurementCount + k <= count;
    return selection;
}

long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const TSessionRecord& Session() {
    static const std::unique_ptr<TSessionRecord> record = FullSession();
    return *record;
}

void BM_Workbook(benchmark::State& state) {
    const ReportSelection selection = FirstSpectra(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    const QDateTime now = QDateTime::currentDateTime();
    const long before = PeakRssKilobytes();
    for (auto _ : state)
        if (!pelmora::WriteReportWorkbook(path, Session(), selection, now))
            state.SkipWithError("the workbook was not written");
    state.counters["rss_growth_kB"] = static_cast<double>(PeakRssKilobytes() - before);
    state.counters["peak_rss_kB"] = static_cast<double>(PeakRssKilobytes());
    state.counters["file_kB"] = static_cast<double>(QFile(path).size()) / 1024.0;
}
BENCHMARK(BM_Workbook)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// As the export screen writes it: the whole report, then the file replaced in one step.
void BM_CsvReport(benchmark::State& state) {
    const ReportSelection selection = FirstSpectra(50);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.csv"));
    for (auto _ : state) {
        const std::string report =
            pelmora::MeasurementReport(Session(), selection, "05.03.2024 14:07:09 CET");
        if (!pelmora::WriteFileAtomically(
                path,
                QByteArray::fromRawData(report.data(), static_cast<qsizetype>(report.size()))))
            state.SkipWithError("the report was not written");
    }
    state.counters["file_kB"] = static_cast<double>(QFile(path).size()) / 1024.0;
}
BENCHMARK(BM_CsvReport)->Unit(benchmark::kMillisecond);

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

struct ZipMember {
    std::string name;
    std::string data;             // inflated
    std::size_t storedBytes = 0;  // deflated, as the zip holds it
};

// The worksheets of a workbook, read through the zip's central directory.
std::vector<ZipMember> Worksheets(const std::string& zip) {
    std::vector<ZipMember> sheets;
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos)
        return sheets;
    std::size_t entry = Le(zip, end + 16, 4);
    for (std::uint32_t n = Le(zip, end + 10, 2); n > 0; --n) {
        const std::size_t nameLength = Le(zip, entry + 28, 2);
        ZipMember member{zip.substr(entry + 46, nameLength), {}, Le(zip, entry + 20, 4)};
        const std::size_t local = Le(zip, entry + 42, 4);
        const std::size_t data = local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2);
        if (member.name.starts_with("xl/worksheets/sheet")) {
            member.data.resize(Le(zip, entry + 24, 4));
            z_stream stream{};
            inflateInit2(&stream, -MAX_WBITS);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
            stream.avail_in = static_cast<uInt>(member.storedBytes);
            stream.next_out = reinterpret_cast<Bytef*>(member.data.data());
            stream.avail_out = static_cast<uInt>(member.data.size());
            inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
            sheets.push_back(std::move(member));
        }
        entry += 46 + nameLength + Le(zip, entry + 30, 2) + Le(zip, entry + 32, 2);
    }
    return sheets;
}

// Raw deflate at zlib's default level, with the window and memory level of the
// library's zip writer (minizip).
std::size_t Deflate(const std::string& data, std::string& out) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    out.resize(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    return written;
}

void BM_ZlibOfTheWorkbooksSheetXml(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    if (!pelmora::WriteReportWorkbook(path, Session(), FirstSpectra(50),
                                      QDateTime::currentDateTime())) {
        state.SkipWithError("the workbook was not written");
        return;
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const std::vector<ZipMember> sheets = Worksheets(file.readAll().toStdString());
    std::size_t xmlBytes = 0;
    std::size_t storedBytes = 0;
    for (const ZipMember& sheet : sheets) {
        xmlBytes += sheet.data.size();
        storedBytes += sheet.storedBytes;
    }
    std::string out;
    std::size_t deflatedBytes = 0;
    for (auto _ : state) {
        deflatedBytes = 0;
        for (const ZipMember& sheet : sheets)
            deflatedBytes += Deflate(sheet.data, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xmlBytes));
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.counters["xml_kB"] = static_cast<double>(xmlBytes) / 1024.0;
    // Equal to the workbook's own when the level and settings are the zip writer's.
    state.counters["deflated_kB"] = static_cast<double>(deflatedBytes) / 1024.0;
    state.counters["in_workbook_kB"] = static_cast<double>(storedBytes) / 1024.0;
}
BENCHMARK(BM_ZlibOfTheWorkbooksSheetXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
