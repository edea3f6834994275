// The export's spreadsheet workbook, written through the export screen and read back
// by an independent reader (openpyxl), held cell by cell against the CSV report of the
// same selection.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>

#include "app/common.h"
#include "model/report.h"
#include "screens/f05_export.h"
#include "screens/report_analysis.h"
#include "screens/screens.h"
#include "screens/workbook_reader.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

using testing::ParsedReport;
using testing::ReadWholeFile;
using testing::ReadWithOpenpyxl;
using testing::ReadWorkbook;
using testing::ReportSection;
using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;
using testing::WorkbookCell;
using testing::WorkbookChart;

const QString Report = QStringLiteral("Report");
const QString Preparation = QStringLiteral("Preparation");
const QString Absorbance = QStringLiteral("Absorbance");
const QString Transmittance = QStringLiteral("Transmittance");

QString ColumnLetters(int column) {
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

QString Range(const QString& sheet, int column, int firstRow, int lastRow) {
    const QString letters = ColumnLetters(column);
    return QStringLiteral("%1!$%2$%3:$%2$%4").arg(sheet, letters).arg(firstRow).arg(lastRow);
}

std::optional<double> NumberAt(const ReadWorkbook& book, const QString& sheet, int row,
                               int column) {
    const WorkbookCell* cell = book.cell(sheet, row, column);
    return cell != nullptr ? cell->number() : std::nullopt;
}

class WorkbookExport : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionRecord(SessionRecord);
        SessionRecord.SessionReference.assign("CHEM-07");
        SessionRecord.StudentName.assign("Zo\xC3\xAB & Ana <Lima>");
        FRMEX->EnterScreen();
    }

    // A measured spectrum over start..end nm; values stand outside the range as well,
    // so that a cell written beyond it would show.
    void Measure(int m, int k, int start, int end) {
        SessionRecord.SolutionPrepared[m][k] = 1;
        SessionRecord.SpectrumMeasured[m][k] = 1;
        SessionRecord.ScanStart[m][k] = start;
        SessionRecord.ScanEnd[m][k] = end;
        std::uniform_real_distribution<float> absorbance(-0.01F, 2.5F);
        for (int i = 0; i < SpectrumPoints; ++i) {
            const float a = absorbance(random);
            SessionRecord.SavedAbsorbance[m][k][i] = a;
            SessionRecord.SavedTransmittance[m][k][i] = std::pow(10.0F, -a);
        }
    }

    QString ExportTo(const QString& name) {
        const QString path = directory.path() + "/" + name;
        dialogs.ChooseSavePath(path);
        FRMEX->ButtonM1->click();
        return path;
    }

    std::mt19937 random{20240305};
    TemporaryWorkingDirectory directory;
    ScriptedDialogs dialogs;
};

void ExpectPreparationSheet(const ReadWorkbook& book, const ParsedReport& report) {
    const QStringList headings = {"Material",
                                  "Measurement",
                                  "Solute weight (mg)",
                                  "Flask 1 volume (ml)",
                                  "Pipette volume (ul)",
                                  "Flask 2 volume (ml)",
                                  "Scan start (nm)",
                                  "Scan end (nm)"};
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(book.text(Preparation, 1, c + 1), headings[c]);
    for (std::size_t j = 0; j < report.sections.size(); ++j) {
        const ReportSection& s = report.sections[j];
        const int row = static_cast<int>(j) + 2;
        SCOPED_TRACE(s.material + " " + std::to_string(s.measurement));
        EXPECT_EQ(book.text(Preparation, row, 1).toStdString(), s.material);
        EXPECT_EQ(NumberAt(book, Preparation, row, 2), s.measurement);
        const struct {
            int column;
            double csv;
            const char* format;
        } fields[] = {{3, s.soluteMilligrams, "0.00"},
                      {4, s.flask1Millilitres, "0.0"},
                      {5, s.pipetteMicrolitres, "0.0"},
                      {6, s.flask2Millilitres, "0.0"}};
        for (const auto& field : fields) {
            const WorkbookCell* cell = book.cell(Preparation, row, field.column);
            if (std::isnan(field.csv)) {
                EXPECT_EQ(cell, nullptr) << "column " << field.column << " holds nothing";
                continue;
            }
            ASSERT_NE(cell, nullptr) << "column " << field.column;
            EXPECT_EQ(cell->number(), field.csv) << "column " << field.column;
            EXPECT_EQ(cell->format, field.format);
        }
        if (!s.rows.empty()) {
            EXPECT_EQ(NumberAt(book, Preparation, row, 7), s.rows.front().wavelength);
            EXPECT_EQ(NumberAt(book, Preparation, row, 8), s.rows.back().wavelength);
            EXPECT_EQ(book.cell(Preparation, row, 7)->format, "0.0");
        }
    }
    EXPECT_EQ(book.cell(Preparation, static_cast<int>(report.sections.size()) + 2, 1), nullptr);
}

// The wavelength column over the lowest to the highest wavelength of the CSV report,
// then each section's column: every value the CSV holds, at its wavelength, as a
// number equal to the CSV's text; nothing anywhere else.
void ExpectDataSheet(const ReadWorkbook& book, const QString& sheet, const ParsedReport& report,
                     double testing::ReportRow::*value) {
    SCOPED_TRACE(sheet.toStdString());
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const ReportSection& s : report.sections) {
        for (const testing::ReportRow& r : s.rows) {
            low = std::min(low, r.wavelength);
            high = std::max(high, r.wavelength);
        }
    }
    const int gridRows = static_cast<int>((high - low) * 2) + 1;
    EXPECT_EQ(book.text(sheet, 1, 1), "Wavelength (nm)");
    std::size_t expectedCells = 1 + report.sections.size() + static_cast<std::size_t>(gridRows);
    for (int r = 0; r < gridRows; ++r) {
        ASSERT_EQ(NumberAt(book, sheet, r + 2, 1), low + r / 2.0) << "row " << r + 2;
        EXPECT_EQ(book.cell(sheet, r + 2, 1)->format, "0.0");
    }
    EXPECT_EQ(book.cell(sheet, gridRows + 2, 1), nullptr);

    std::vector<QStringList> series;
    for (std::size_t j = 0; j < report.sections.size(); ++j) {
        const ReportSection& s = report.sections[j];
        const int column = static_cast<int>(j) + 2;
        EXPECT_EQ(book.text(sheet, 1, column).toStdString(),
                  s.material + " " + std::to_string(s.measurement));
        std::map<double, double> csv;
        for (const testing::ReportRow& r : s.rows)
            csv[r.wavelength] = r.*value;
        for (int r = 0; r < gridRows; ++r) {
            const auto in = csv.find(low + r / 2.0);
            const WorkbookCell* cell = book.cell(sheet, r + 2, column);
            if (in == csv.end() || std::isnan(in->second)) {
                ASSERT_EQ(cell, nullptr) << s.material << " row " << r + 2;
                continue;
            }
            ASSERT_NE(cell, nullptr) << s.material << " row " << r + 2;
            ASSERT_EQ(cell->number(), in->second) << s.material << " row " << r + 2;
            EXPECT_EQ(cell->format, "0.0000");
            ++expectedCells;
        }
        if (!s.rows.empty()) {
            const int first = 2 + static_cast<int>((s.rows.front().wavelength - low) * 2);
            const int last = 2 + static_cast<int>((s.rows.back().wavelength - low) * 2);
            series.push_back({QStringLiteral("%1!$%2$1").arg(sheet, ColumnLetters(column)),
                              Range(sheet, 1, first, last), Range(sheet, column, first, last)});
        }
    }
    EXPECT_EQ(book.cells.at(sheet).size(), expectedCells) << "cells nobody wrote";

    ASSERT_EQ(book.charts.at(sheet).size(), 1U);
    const WorkbookChart& chart = book.charts.at(sheet).front();
    EXPECT_EQ(chart.type, "scatterChart");
    EXPECT_EQ(chart.style, "lineMarker");
    EXPECT_EQ(chart.series, series);
    EXPECT_EQ(chart.xTitle, "Wavelength (nm)");
    EXPECT_EQ(chart.yTitle, sheet);
    EXPECT_EQ(chart.xMin, QString::number(low, 'f', 1));
    EXPECT_EQ(chart.xMax, QString::number(high, 'f', 1));
}

TEST_F(WorkbookExport, HoldsTheCsvReportOfTheSameSelectionAsTypedCells) {
    SessionRecord.StockWeight[1] = 25.3F;
    SessionRecord.StockFlask[1] = 2;
    SessionRecord.DilutionPipette[1][3] = 4;
    SessionRecord.DilutionFlask[1][3] = 3;
    SessionRecord.StockWeight[2] = 3.757F;
    SessionRecord.StockFlask[2] = 5;
    SessionRecord.DilutionPipette[2][1] = 8;
    SessionRecord.DilutionFlask[2][1] = 0;  // none: an empty cell
    SessionRecord.PolymerWeight[4][1] = 12.5F;
    SessionRecord.PolymerFlask[4][1] = 1;
    SessionRecord.PolymerWeight[5][10] = 7.25F;
    SessionRecord.PolymerFlask[5][10] = 9;  // outside the list: an empty cell
    Measure(1, 3, 300, 310);
    Measure(1, 5, 200, 800);  // measured, not ticked
    Measure(2, 1, 250, 700);
    Measure(2, 2, 805, 790);  // a damaged range: a heading, no values, no series
    Measure(4, 1, 680, 720);
    Measure(5, 10, 790, 800);
    SessionRecord.SavedAbsorbance[1][3][200] = 0.0123F;
    SessionRecord.SavedAbsorbance[1][3][201] = -0.0123F;
    SessionRecord.SavedAbsorbance[4][1][1000] = -0.0F;
    SessionRecord.SavedTransmittance[2][1][300] = std::numeric_limits<float>::quiet_NaN();
    FRMEX->EnterScreen();
    FRMEX->ButtonS1->click();
    FRMEX->CheckBox(1, 5)->setChecked(false);
    QFile old(directory.path() + "/report.xlsx");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("an older report") > 0);
    old.close();

    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    const QString workbook = ExportTo("report.xlsx");
    const QString csv = ExportTo("report.csv");
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(dialogs.infos.isEmpty());
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).join(' '),
              "report.csv report.xlsx");

    const ParsedReport report = testing::ParseReport(ReadWholeFile(csv).toStdString());
    ASSERT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_EQ(report.sections.size(), 5U);
    const ReadWorkbook book = ReadWithOpenpyxl(workbook);
    ASSERT_TRUE(book.read) << book.error.toStdString();
    EXPECT_EQ(book.sheets, (QStringList{Report, Preparation, Absorbance, Transmittance}));

    EXPECT_EQ(book.text(Report, 1, 1), "Quarv - Software Development Template");
    EXPECT_EQ(book.text(Report, 3, 1), "Report");
    const WorkbookCell* date = book.cell(Report, 3, 2);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->type, "d");
    EXPECT_EQ(date->format, "yyyy-mm-dd hh:mm:ss");
    const QDateTime dated = QDateTime::fromString(date->value, Qt::ISODate);
    EXPECT_TRUE(dated >= before && dated <= after) << date->value.toStdString();
    EXPECT_EQ(book.text(Report, 4, 1), "Session");
    EXPECT_EQ(book.text(Report, 4, 2), "CHEM-07");
    EXPECT_EQ(book.text(Report, 5, 1), "Student");
    EXPECT_EQ(book.text(Report, 5, 2), QString::fromUtf8("Zo\xC3\xAB & Ana <Lima>"));

    ExpectPreparationSheet(book, report);
    ExpectDataSheet(book, Absorbance, report, &testing::ReportRow::absorbance);
    ExpectDataSheet(book, Transmittance, report, &testing::ReportRow::transmittance);
    EXPECT_EQ(book.markers, QStringList(8, QStringLiteral("none"))) << "lines without markers";
}

// An earlier spectrum that ends higher than a later one: the sheet runs to the
// highest end, and the earlier spectrum's values fill the rows past the later one's.
TEST_F(WorkbookExport, SheetReachesTheHighestEndOfAnEarlierSpectrum) {
    Measure(1, 1, 200, 800);
    Measure(1, 2, 300, 500);
    FRMEX->EnterScreen();
    FRMEX->ButtonS1->click();
    const QString workbook = ExportTo("ends.xlsx");
    const ParsedReport report =
        testing::ParseReport(ReadWholeFile(ExportTo("ends.csv")).toStdString());
    ASSERT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_EQ(report.sections.size(), 2U);
    const ReadWorkbook book = ReadWithOpenpyxl(workbook);
    ASSERT_TRUE(book.read) << book.error.toStdString();
    EXPECT_EQ(NumberAt(book, Absorbance, 1202, 1), 800.0);
    EXPECT_EQ(NumberAt(book, Absorbance, 1202, 2), report.sections[0].rows.back().absorbance);
    ExpectDataSheet(book, Absorbance, report, &testing::ReportRow::absorbance);
    ExpectDataSheet(book, Transmittance, report, &testing::ReportRow::transmittance);
}

// QApplication takes the C library's number format from the environment; the
// workbook's numbers must not take a decimal comma from it.
TEST_F(WorkbookExport, DecimalCommaLocaleWritesTheSameNumbers) {
    SessionRecord.StockWeight[1] = 25.3F;
    Measure(1, 1, 300, 301);
    SessionRecord.SavedAbsorbance[1][1][201] = -0.0123F;
    FRMEX->EnterScreen();
    FRMEX->ButtonS1->click();
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed here";
    const QString workbook = ExportTo("komma.xlsx");
    std::setlocale(LC_ALL, "C");

    const ReadWorkbook book = ReadWithOpenpyxl(workbook);
    ASSERT_TRUE(book.read) << book.error.toStdString();
    EXPECT_EQ(NumberAt(book, Absorbance, 3, 1), 300.5);
    EXPECT_EQ(NumberAt(book, Absorbance, 3, 2), -0.01229999959);
    EXPECT_EQ(NumberAt(book, Preparation, 2, 3), 25.3);
    ASSERT_NE(book.cell(Report, 3, 2), nullptr);
    EXPECT_EQ(book.cell(Report, 3, 2)->type, "d");
    ASSERT_EQ(book.charts.at(Absorbance).size(), 1U);
    EXPECT_EQ(book.charts.at(Absorbance).front().xMax, "301.0");
}

TEST_F(WorkbookExport, EmptySelectionGivesTheHeaderAndNoDataColumns) {
    Measure(3, 1, 200, 800);
    FRMEX->EnterScreen();
    // Typed by hand, in capitals: still a workbook.
    const QString workbook = ExportTo("Empty.XLSX");
    EXPECT_TRUE(dialogs.infos.isEmpty());
    EXPECT_TRUE(ReadWholeFile(workbook).startsWith("PK")) << "not a zip container";

    const ReadWorkbook book = ReadWithOpenpyxl(workbook);
    ASSERT_TRUE(book.read) << book.error.toStdString();
    EXPECT_EQ(book.sheets, (QStringList{Report, Preparation, Absorbance, Transmittance}));
    EXPECT_EQ(book.text(Report, 4, 2), "CHEM-07");
    EXPECT_EQ(book.cell(Report, 3, 2)->type, "d");
    EXPECT_EQ(book.cells.at(Preparation).size(), 8U) << "the headings only";
    for (const QString& sheet : {Absorbance, Transmittance}) {
        EXPECT_EQ(book.cells.at(sheet).size(), 1U) << sheet.toStdString();
        EXPECT_EQ(book.text(sheet, 1, 1), "Wavelength (nm)");
        EXPECT_TRUE(book.charts.at(sheet).empty()) << sheet.toStdString();
    }
}

// A tmpfs mounted for one case, gone again whatever happens.
struct Tmpfs {
    QByteArray at;
    bool mounted = false;

    Tmpfs(const QString& folder, const char* options) : at(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        mounted = ::mount("tmpfs", at.constData(), "tmpfs", 0, options) == 0;
    }
    bool ReadOnly() {
        return ::mount("tmpfs", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~Tmpfs() {
        if (mounted)
            ::umount(at.constData());
    }
};

// Whatever stops the workbook, the student hears of it, and nothing new or half-written
// is left: a file that stood at the name keeps its contents.
TEST_F(WorkbookExport, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    for (int k = 1; k <= 4; ++k)
        Measure(2, k, 200, 800);
    FRMEX->EnterScreen();
    FRMEX->ButtonS1->click();
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a read-only and a full file system needs root";
    const QDir home(directory.path());
    home.mkdir("taken.xlsx");
    Tmpfs readOnly(home.filePath("readonly"), "size=1m");
    Tmpfs full(home.filePath("full"), "size=16k");
    if (!readOnly.mounted || !full.mounted)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    ASSERT_TRUE(readOnly.ReadOnly()) << std::strerror(errno);
    QFile old(home.filePath("full/report.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("an older report") > 0);
    old.close();

    struct Case {
        const char* name;
        const char* folder;
        QStringList leftInFolder;
    };
    for (const Case& c : {Case{"missing/report.xlsx", "missing", {}},
                          Case{"taken.xlsx", ".", {"full", "readonly", "Sessions", "taken.xlsx"}},
                          Case{"readonly/report.xlsx", "readonly", {}},
                          Case{"full/report.xlsx", "full", {"report.xlsx"}}}) {
        SCOPED_TRACE(c.name);
        dialogs.infos.clear();
        ExportTo(c.name);
        EXPECT_EQ(dialogs.infos, QStringList{"Report creation failed."});
        EXPECT_EQ(QDir(home.filePath(c.folder))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                      .join(' ')
                      .toStdString(),
                  c.leftInFolder.join(' ').toStdString());
    }
    EXPECT_TRUE(QFileInfo(home.filePath("taken.xlsx")).isDir());
    EXPECT_EQ(ReadWholeFile(home.filePath("full/report.xlsx")), "an older report");
}

}  // namespace
}  // namespace pelmora
