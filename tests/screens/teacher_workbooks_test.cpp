// The teacher's sheets as workbooks: grade --xlsx, progress --xlsx and an answer key
// named .xlsx, read back by openpyxl as a spreadsheet reads them. Each holds what the
// CSV form holds, the marks, errors, percentages and counts as numbers and the last
// changes as dates; and the key workbook serves grade and --add as the CSV key does,
// also once another spreadsheet has saved it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <set>

#include "model/csv.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/session_screens_helpers.h"
#include "tests/screens/workbook_reader.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

const QByteArray Roster =
    "reference,password,name,amma1,ace2,amma3,ace3\n"
    "A,p,=2+3,0.5,2,1.5,0.25\n"
    "B,p,Bo,0.37,2.71,,\n"
    "C,p,Cy,0.5,2,1.5,0.25\n"
    "D,p,D\xC3\xA9si,,,,\n";

// As German Excel saves them: semicolons and decimal commas.
const QByteArray Results =
    "reference;amma1;ace2;amma3;ace3\r\n"
    "A;0,55;1,8;1,5;0,3\r\n"
    "B;0,4;2,5;1;\r\n"
    "C;0,5;2;1,5;0,25\r\n"
    "D;1;1;1;1\r\n";

constexpr mode_t OwnerOnly = 0600;

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class TeacherWorkbooks : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
        WriteText("class.csv", Roster);
        QFile::setPermissions("class.csv", QFile::ReadOwner | QFile::WriteOwner);
        WriteText("results.csv", Results);
    }
    TemporaryWorkingDirectory cwd;
};

std::vector<std::vector<std::string>> CsvRows(const QByteArray& csv) {
    std::vector<std::vector<std::string>> rows;
    for (const CsvRecord& record :
         ReadCsv(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size()))).records)
        rows.push_back(record.fields);
    return rows;
}

// "0.00" for "-2.13", "0" for "7": the number shows as the CSV writes it.
QString FormatOf(const std::string& number) {
    const std::size_t point = number.find('.');
    return point == std::string::npos
               ? QStringLiteral("0")
               : QStringLiteral("0.") +
                     QString(static_cast<qsizetype>(number.size() - point - 1), QLatin1Char('0'));
}

// Every field of the CSV stands at its place in the workbook's one sheet: in the
// columns named by `numbers` a number of the same value with the same decimals, in
// those named by `dates` a date and time, in every other the same text; an empty field
// is no cell, and the sheet has no other cells.
void ExpectSameValues(const ReadWorkbook& book, const QByteArray& csv,
                      const std::set<std::string>& numbers, const std::set<std::string>& dates) {
    ASSERT_TRUE(book.read) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 1);
    const QString sheet = book.sheets.front();
    const auto rows = CsvRows(csv);
    ASSERT_GT(rows.size(), 1U);
    std::size_t fields = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& field = rows[r][c];
            const std::string& column = rows.front()[c];
            const WorkbookCell* cell =
                book.cell(sheet, static_cast<int>(r + 1), static_cast<int>(c + 1));
            SCOPED_TRACE(column + " of row " + std::to_string(r + 1) + ": " + field);
            if (field.empty()) {
                EXPECT_EQ(cell, nullptr);
                continue;
            }
            ++fields;
            ASSERT_NE(cell, nullptr);
            if (r > 0 && numbers.count(column) > 0) {
                EXPECT_EQ(cell->type, QStringLiteral("n"));
                EXPECT_EQ(cell->number(), std::stod(field));
                EXPECT_EQ(cell->format, FormatOf(field));
            } else if (r > 0 && dates.count(column) > 0) {
                EXPECT_EQ(cell->type, QStringLiteral("d"));
                EXPECT_EQ(cell->value,
                          QString::fromStdString(field).replace(' ', 'T') + QStringLiteral(":00"));
                EXPECT_EQ(cell->format, QStringLiteral("yyyy-mm-dd hh:mm"));
            } else {
                EXPECT_EQ(cell->type, QStringLiteral("s"));
                EXPECT_EQ(cell->value.toStdString(), field);
            }
        }
    }
    EXPECT_EQ(book.cells.at(sheet).size(), fields) << "no cell the CSV lacks";
}

const std::set<std::string> GradeNumbers = {"amma1_error_percent", "ace2_error_percent",
                                            "amma3_error_percent", "ace3_error_percent", "mark"};
const std::set<std::string> KeyNumbers = {"amma1", "ace2", "amma3", "ace3"};

TEST_F(TeacherWorkbooks, GradesAreNumbersWithTheCsvsDecimals) {
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "5"}).status, 0);
    // C's file is cut short: its row says why instead of errors and a mark.
    QFile damaged(SessionPath("C"));
    ASSERT_TRUE(damaged.resize(1000));

    const AdminRun csv = RunAdmin({"grade", "results.csv", "--csv"});
    const AdminRun table = RunAdmin({"grade", "results.csv", "--xlsx", "grades.xlsx"});
    EXPECT_EQ(table.status, csv.status);
    EXPECT_EQ(table.err, csv.err);
    EXPECT_TRUE(table.out.contains("MARK")) << "the table still goes to the terminal";
    const ReadWorkbook book = ReadWithOpenpyxl("grades.xlsx");
    ExpectSameValues(book, csv.outBytes, GradeNumbers, {});
    EXPECT_EQ(book.sheets, QStringList{"Grades"});
    EXPECT_EQ(book.text("Grades", 2, 2), QStringLiteral("=2+3")) << "a name, never a formula";
    EXPECT_TRUE(book.text("Grades", 4, 8).startsWith("the session file is not usable"));
    EXPECT_EQ(ModeOf("grades.xlsx"), OwnerOnly) << "it holds the marks";

    // With --csv too, the CSV goes out as it always did.
    const AdminRun both = RunAdmin({"grade", "results.csv", "--csv", "--xlsx", "again.xlsx"});
    EXPECT_EQ(both.outBytes, csv.outBytes);
    EXPECT_TRUE(QFileInfo::exists("again.xlsx"));
}

TEST_F(TeacherWorkbooks, ProgressHasCountsAsNumbersAndTheLastChangeAsADate) {
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "5"}).status, 0);
    auto record = ReadRecordFile(SessionPath("B"));
    ASSERT_NE(record, nullptr);
    record->StockPrepared[1] = 1;
    for (int k = 1; k <= 3; ++k)
        record->SolutionPrepared[1][k] = 1;
    record->SpectrumMeasured[1][1] = 1;
    record->SolutionPrepared[3][1] = 1;
    WriteRecordFile(SessionPath("B"), *record);
    WriteText(SessionPath("X"), "not a session");
    for (const char* reference : {"A", "B", "C", "D", "X"}) {
        QFile file(SessionPath(reference));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(9, 5 + reference[0] - 'A')),
                                     QFileDevice::FileModificationTime));
    }

    const AdminRun csv = RunAdmin({"progress", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    ASSERT_TRUE(
        csv.outBytes.contains("\r\nB,Bo,2026-03-01 09:06,session,yes,3,1,no,0,0,1,0,0,0,0,0\r\n"))
        << csv.out.toStdString();
    const AdminRun table = RunAdmin({"progress", "--xlsx", "progress.xlsx"});
    EXPECT_EQ(table.status, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.contains("LAST CHANGE"));
    const ReadWorkbook book = ReadWithOpenpyxl("progress.xlsx");
    std::set<std::string> counts;
    const auto rows = CsvRows(csv.outBytes);
    for (const std::string& column : rows.front())
        if (column.ends_with("_solutions") || column.ends_with("_spectra"))
            counts.insert(column);
    ASSERT_EQ(counts.size(), 10U);
    ExpectSameValues(book, csv.outBytes, counts, {"last_change"});
    EXPECT_EQ(book.sheets, QStringList{"Progress"});
    EXPECT_EQ(ModeOf("progress.xlsx"), OwnerOnly);
}

// The key workbook of the same draws as the CSV key, and every use of the CSV key.
TEST_F(TeacherWorkbooks, TheKeyWorkbookGradesAndGrowsAsTheCsvKeyDoes) {
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "5", "--key", "key.csv"}).status,
              0);
    const AdminRun made =
        RunAdmin({"create-sessions", "class.csv", "--seed", "5", "--replace", "--key", "key.xlsx"});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("answer key in key.xlsx"));
    const ReadWorkbook key = ReadWithOpenpyxl("key.xlsx");
    ExpectSameValues(key, ReadWholeFile("key.csv"), KeyNumbers, {});
    EXPECT_EQ(key.text(key.sheets.value(0), 2, 2), QStringLiteral("=2+3"));
    EXPECT_EQ(ModeOf("key.xlsx"), OwnerOnly) << "it holds the passwords";

    const AdminRun byCsv = RunAdmin({"grade", "results.csv", "--key", "key.csv", "--csv"});
    ASSERT_EQ(byCsv.status, 0) << byCsv.err.toStdString();
    const auto gradedBy = [&](const QString& keyFile) {
        const AdminRun run = RunAdmin({"grade", "results.csv", "--key", keyFile, "--csv"});
        EXPECT_EQ(run.status, 0) << keyFile.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.outBytes, byCsv.outBytes) << keyFile.toStdString();
    };
    gradedBy("key.xlsx");
    EXPECT_EQ(RunAdmin({"progress", "--key", "key.xlsx"}).status, 0);

    // The same key after another spreadsheet opened and saved it.
    QProcess python;
    python.start(
        "/usr/bin/python3",
        {"-c", "import openpyxl,sys; openpyxl.load_workbook(sys.argv[1]).save(sys.argv[2])",
         "key.xlsx", "openpyxl.xlsx"});
    ASSERT_TRUE(python.waitForFinished(120000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    gradedBy("openpyxl.xlsx");
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (!soffice.isEmpty()) {
        QTemporaryDir profile;
        QProcess office;
        office.start(soffice,
                     {"--headless",
                      "-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                      "--convert-to", "xlsx", "--outdir", "libreoffice", "key.xlsx"});
        office.waitForFinished(300000);
        gradedBy("libreoffice/key.xlsx");
    }

    // --add keeps every row and adds the new one, in the workbook it found; D's row
    // stays though the roster no longer names D.
    WriteText("class.csv", Roster.left(Roster.indexOf("D,p")) + "E,q,Ed,1.25,,,\n");
    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--add", "--key", "key.xlsx"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const ReadWorkbook grown = ReadWithOpenpyxl("key.xlsx");
    ASSERT_TRUE(grown.read) << grown.error.toStdString();
    const QString sheet = grown.sheets.value(0);
    for (const auto& [at, cell] : key.cells.at(sheet)) {
        const WorkbookCell* kept = grown.cell(sheet, at.first, at.second);
        ASSERT_NE(kept, nullptr) << at.first << "," << at.second;
        EXPECT_EQ(kept->value, cell.value);
        EXPECT_EQ(kept->type, cell.type);
    }
    EXPECT_EQ(grown.text(sheet, 6, 1), QStringLiteral("E"));
    const WorkbookCell* amma1 = grown.cell(sheet, 6, 4);
    ASSERT_NE(amma1, nullptr);
    EXPECT_EQ(amma1->number(), 1.25);
    EXPECT_EQ(grown.cells.at(sheet).size(), key.cells.at(sheet).size() + 7U);
    EXPECT_EQ(ModeOf("key.xlsx"), OwnerOnly);
    WriteText("results.csv", Results + "E;1,25;1;1;1\r\n");
    const AdminRun withE = RunAdmin({"grade", "results.csv", "--key", "key.xlsx", "--csv"});
    EXPECT_EQ(withE.status, 0) << withE.err.toStdString();
    EXPECT_TRUE(withE.outBytes.contains("\r\nE,Ed,0.00,")) << withE.out.toStdString();
}

// A workbook that cannot be read, or that would go where students read or over a file
// the command reads, is refused and nothing is written.
TEST_F(TeacherWorkbooks, ABrokenOrMisplacedWorkbookIsRefused) {
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "5", "--key", "key.xlsx"}).status,
              0);
    const QByteArray key = ReadWholeFile("key.xlsx");
    WriteText("cut.xlsx", key.left(key.size() / 2));
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import zipfile,sys\n"
                                      "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                      "    z.writestr('notes.txt', 'no workbook')\n",
                                      "other.xlsx"});
    ASSERT_TRUE(python.waitForFinished(120000) && python.exitCode() == 0);

    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"grade", "results.csv", "--key", "cut.xlsx"}, 1, "cannot read cut.xlsx: not a workbook"},
        {{"grade", "results.csv", "--key", "other.xlsx"},
         1,
         "cannot read other.xlsx: not a workbook"},
        {{"progress", "--key", "cut.xlsx"}, 1, "cannot read cut.xlsx: not a workbook"},
        {{"create-sessions", "class.csv", "--add", "--key", "cut.xlsx"},
         1,
         "cannot read the answer key cut.xlsx: not a workbook"},
        {{"grade", "results.csv", "--xlsx", "Sessions/grades.xlsx"},
         1,
         "the workbook Sessions/grades.xlsx would lie in the sessions folder"},
        {{"progress", "--xlsx", "Sessions/progress.xlsx"},
         1,
         "the workbook Sessions/progress.xlsx would lie in the sessions folder"},
        {{"grade", "results.csv", "--key", "key.xlsx", "--xlsx", "./key.xlsx"},
         1,
         "the workbook ./key.xlsx would replace key.xlsx"},
        {{"grade", "results.csv", "--xlsx", "grades.csv"},
         2,
         "--xlsx takes a file name ending in .xlsx"},
        {{"progress", "--xlsx", "nowhere/progress.xlsx"},
         1,
         "the folder of the workbook nowhere/progress.xlsx does not exist"},
    };
    for (const Case& c : cases) {
        const AdminRun run = RunAdmin(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << run.err.toStdString();
    }
    EXPECT_EQ(ReadWholeFile("key.xlsx"), key);
    EXPECT_EQ(QDir("Sessions").entryList({"*.xlsx"}, QDir::Files), QStringList());
    EXPECT_FALSE(QFileInfo::exists("grades.csv"));
}

}  // namespace
}  // namespace pelmora
