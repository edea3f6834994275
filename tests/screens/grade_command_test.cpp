// pelmora-admin grade run as the real program on a class made by create-sessions: a
// results sheet as a spreadsheet saves it, a damaged and a rewritten session file,
// and the answer key that grades them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <limits>

#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"
#include "tests/screens/workbook_reader.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

struct AdminRun {
    int status = -1;
    QByteArray out;
    QString err;
};

QString AdminProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../pelmora-admin");
}

// In the working directory, whose "Sessions" folder is the one used: the settings and
// the data location are empty folders of their own.
AdminRun Admin(const QStringList& arguments) {
    QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("c")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch.filePath(QStringLiteral("x")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("d")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(AdminProgram(), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class GradeCommand : public ::testing::Test {
protected:
    // Hidden 0.5, 2, 1.5, 0.25 for every session. B's file is cut short, C has set its
    // own amma1 to what it reported, D's file is gone, and E reports nothing.
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
        Write(QStringLiteral("class.csv"),
              "reference,password,name,amma1,ace2,amma3,ace3\n"
              "A,p,\xC5\x81ukasz W\xC3\xB3jcik,0.5,2,1.5,0.25\n"
              "B,p,Bo,0.5,2,1.5,0.25\n"
              "C,p,Nguy\xE1\xBB\x85n V\xC4\x83n An,0.5,2,1.5,0.25\n"
              "D,p,Di,0.5,2,1.5,0.25\n"
              "E,p,Ed,0.5,2,1.5,0.25\n");
        const AdminRun made = Admin({"create-sessions", "class.csv"});
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        QFile damaged(SessionPath(QStringLiteral("B")));
        ASSERT_TRUE(damaged.resize(1000));
        auto rewritten = ReadRecordFile(SessionPath(QStringLiteral("C")));
        ASSERT_NE(rewritten, nullptr);
        rewritten->LabelPercent[1] = 0.55F;
        WriteRecordFile(SessionPath(QStringLiteral("C")), *rewritten);
        ASSERT_TRUE(QFile::remove(SessionPath(QStringLiteral("D"))));
        // As German Excel saves it: semicolons, decimal commas, a name column, blanks,
        // a row of bare separators. B's ace2 cannot be read.
        Write(QStringLiteral("results.csv"),
              "\xEF\xBB\xBFreference;name;amma1;ace2;amma3;ace3\r\n"
              " a ;\xC5\x81ukasz;0,55;1,8;1,5;0,3\r\n"
              "B;Bo;0,45;1.8.;;0,2\r\n"
              "C;Nguy\xE1\xBB\x85n;0,55;2;1,5;0,25\r\n"
              ";;;;;\r\n"
              "D;Di;0,5;2;1,5;0,25\r\n");
    }
    TemporaryWorkingDirectory cwd;
};

TEST_F(GradeCommand, TheSessionFilesGradeWhatTheyHold) {
    const AdminRun run = Admin({"grade", "results.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "results.csv:1: note: ignored column \"name\"\n"
              "results.csv:3: ace2 \"1.8.\" is not a number\n"
              "results.csv:3: the session file of \"B\" is not usable: not a session file: 1000 "
              "bytes, not 482632 (--key grades it from the answer key)\n"
              "results.csv:6: no session \"D\" in the sessions folder\n");
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(
        out.contains(QStringLiteral("\nA          \u0141ukasz W\u00f3jcik  +10.00%  "
                                    "-10.00%  +0.00%  +20.00%   52.8\n")))
        << run.out.toStdString();
    // The rewritten session hides C's amma1 error.
    EXPECT_TRUE(
        out.contains(QStringLiteral("\nC          Nguy\u1ec5n V\u0103n An   +0.00%   "
                                    "+0.00%  +0.00%   +0.00%  100.0\n")))
        << run.out.toStdString();
}

TEST_F(GradeCommand, TheKeyGradesDamagedAndMissingFilesAndFindsRewrittenOnes) {
    const AdminRun run = Admin({"grade", "results.csv", "--key", "class-key.csv", "--csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "pelmora-admin grade: note: no results for 1 of the answer key's sessions: \"E\"\n"
              "results.csv:1: note: ignored column \"name\"\n"
              "results.csv:3: ace2 \"1.8.\" is not a number\n"
              "results.csv:3: note: the session file of \"B\" is not usable (not a session file: "
              "1000 bytes, not 482632); graded from the answer key\n"
              "results.csv:4: the session file of \"C\" holds other percentages than the answer "
              "key; graded from the key\n"
              "results.csv:6: note: no session file of \"D\"; graded from the answer key\n");
    // One row per student for a grade book; B's unreadable ace2 scores 0 and the rest
    // still count.
    EXPECT_EQ(run.out,
              "\xEF\xBB\xBFreference,name,amma1_error_percent,ace2_error_percent,"
              "amma3_error_percent,ace3_error_percent,mark,not_graded\r\n"
              "A,\xC5\x81ukasz W\xC3\xB3jcik,10.00,-10.00,0.00,20.00,52.8,\r\n"
              "B,Bo,-10.00,,,-20.00,13.9,\r\n"
              "C,Nguy\xE1\xBB\x85n V\xC4\x83n An,10.00,0.00,0.00,0.00,88.9,\r\n"
              "D,Di,0.00,0.00,0.00,0.00,100.0,\r\n");
}

TEST_F(GradeCommand, TheBandIsTheTeachers) {
    const AdminRun wide = Admin({"grade", "results.csv", "--key", "class-key.csv",
                                 "--full-marks-within", "10", "--no-marks-beyond", "20.5"});
    // A: 10 % and -10 % score full marks, 0 % too, 20 % scores (20.5 - 20) / 10.5.
    EXPECT_TRUE(QString::fromUtf8(wide.out).contains(QStringLiteral("+20.00%   76.2\n")))
        << wide.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(wide.out).contains(QStringLiteral("within 10%, 0 from 20.5%")));
    for (const QStringList& band :
         {QStringList{"--full-marks-within", "5", "--no-marks-beyond", "3"},
          QStringList{"--full-marks-within", "-1"}, QStringList{"--no-marks-beyond", "2,5x"}}) {
        const AdminRun refused = Admin(QStringList{"grade", "results.csv"} + band);
        EXPECT_EQ(refused.status, 2) << band.join(' ').toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
    const AdminRun help = Admin({"grade", "--help"});
    EXPECT_TRUE(help.out.contains("(default 2)")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("(default 20)"));
}

// A percentage no supervisor screen stores (0, not a number) is a damaged file: the
// student's row says so instead of a mark, nothing reads "nan" or "inf", and the exit
// status says that someone was not graded. The key still grades them.
TEST_F(GradeCommand, AHiddenPercentageOutOfRangeIsADamagedFile) {
    const std::pair<const char*, float> broken[] = {{"A", 0.0F},
                                                    {"C", std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& [reference, value] : broken) {
        auto record = ReadRecordFile(SessionPath(QString::fromLatin1(reference)));
        ASSERT_NE(record, nullptr);
        record->LabelPercent[4] = value;
        WriteRecordFile(SessionPath(QString::fromLatin1(reference)), *record);
    }
    const QString damaged =
        QStringLiteral("damaged session file: a hidden percentage is not from 0.1 to 3.0");
    for (const QStringList& format : {QStringList{}, QStringList{"--csv"}}) {
        const AdminRun run = Admin(QStringList{"grade", "results.csv"} + format);
        SCOPED_TRACE(run.out.toStdString());
        EXPECT_EQ(run.status, 1);
        const QString out = QString::fromUtf8(run.out);
        for (const QString& text : {out, run.err})
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("nan|inf"))));
        EXPECT_TRUE(run.err.contains(QStringLiteral("results.csv:2: the session file of \"A\" is "
                                                    "not usable: ") +
                                     damaged))
            << run.err.toStdString();
        if (format.isEmpty()) {
            EXPECT_TRUE(out.contains(QStringLiteral("\nA          \u0141ukasz W\u00f3jcik  not "
                                                    "graded: the session file is not usable: ") +
                                     damaged + "\n"));
            EXPECT_FALSE(out.contains(QStringLiteral("mean mark"))) << "nobody was graded";
        } else {
            EXPECT_TRUE(out.contains(QStringLiteral("\r\nA,\u0141ukasz W\u00f3jcik,,,,,,the "
                                                    "session file is not usable: ") +
                                     damaged + "\r\n"));
        }
    }
    const AdminRun keyed = Admin({"grade", "results.csv", "--key", "class-key.csv"});
    EXPECT_TRUE(keyed.err.contains(QStringLiteral("results.csv:2: note: the session file of \"A\" "
                                                  "is not usable (") +
                                   damaged + "); graded from the answer key\n"))
        << keyed.err.toStdString();
    const QString out = QString::fromUtf8(keyed.out);
    EXPECT_TRUE(out.contains(QStringLiteral("+20.00%   52.8\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("The class's mean mark: ")));
    EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("nan|inf"))));
}

// A reference with control characters is named in a message, never sent to the
// terminal as it is.
TEST_F(GradeCommand, ControlCharactersInAReferenceAreShownEscaped) {
    Write(QStringLiteral("results.csv"),
          "reference,amma1,ace2,amma3,ace3\n"
          "\"X\x1b[2J\nall graded\",1,1,1,1\n");
    const AdminRun run = Admin({"grade", "results.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "results.csv:2: reference \"X\\x1b[2J\\nALL GRADED\" cannot name a "
              "session\n");
}

// The CSV files as LibreOffice Calc opens them with its default options, each saved as
// a workbook and read back (the first sheet of each); skipped where it is not installed.
std::vector<ReadWorkbook> AsLibreOfficeOpens(const QStringList& csvFiles) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    QTemporaryDir profile;  // a profile of its own, removed on every way out
    QTemporaryDir converted;
    QProcess office;
    office.start(soffice, QStringList{QStringLiteral("--headless"),
                                      QStringLiteral("-env:UserInstallation=") +
                                          QUrl::fromLocalFile(profile.path()).toString(),
                                      QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                                      QStringLiteral("--outdir"), converted.path()} +
                              csvFiles);
    office.waitForFinished(300000);
    std::vector<ReadWorkbook> books;
    for (const QString& csv : csvFiles)
        books.push_back(ReadWithOpenpyxl(
            converted.filePath(QFileInfo(csv).completeBaseName() + QStringLiteral(".xlsx"))));
    return books;
}

// The row whose first cell is `first`, from 1; 0 when there is none.
int RowOf(const ReadWorkbook& book, const QString& first) {
    for (const auto& [at, cell] : book.cells.begin()->second)
        if (at.second == 1 && cell.value == first)
            return at.first;
    return 0;
}

// A student who stores a name that is a formula gets a text in the teacher's
// spreadsheet, in grade's and in progress's CSV, and the errors stay numbers.
TEST_F(GradeCommand, NamesThatLookLikeFormulasStayTextInASpreadsheet) {
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: nothing opens the CSV files";
    const std::pair<const char*, const char*> names[] = {{"A", "=2+3"},
                                                         {"C", "=HYPERLINK(\"http://x\",\"y\")"}};
    for (const auto& [reference, name] : names) {
        auto record = ReadRecordFile(SessionPath(QString::fromLatin1(reference)));
        ASSERT_NE(record, nullptr);
        record->StudentName.assign(name);
        WriteRecordFile(SessionPath(QString::fromLatin1(reference)), *record);
    }
    const AdminRun grade = Admin({"grade", "results.csv", "--csv"});
    EXPECT_TRUE(grade.out.contains("\r\nA,'=2+3,10.00,-10.00,0.00,20.00,52.8,\r\n"))
        << grade.out.toStdString();
    Write(QStringLiteral("grade.csv"), grade.out);
    const AdminRun progress = Admin({"progress", "--csv"});
    ASSERT_EQ(progress.status, 0) << progress.err.toStdString();
    Write(QStringLiteral("progress.csv"), progress.out);

    const std::vector<ReadWorkbook> books =
        AsLibreOfficeOpens({QDir::current().filePath(QStringLiteral("grade.csv")),
                            QDir::current().filePath(QStringLiteral("progress.csv"))});
    ASSERT_EQ(books.size(), 2U);
    for (const ReadWorkbook& book : books) {
        ASSERT_TRUE(book.read && !book.cells.empty()) << book.error.toStdString();
        const QString sheet = book.cells.begin()->first;
        // LibreOffice keeps the apostrophe in sight and never computes the cell.
        for (const auto& [at, cell] : book.cells.begin()->second)
            EXPECT_NE(cell.type, QStringLiteral("f")) << cell.value.toStdString();
        const int a = RowOf(book, QStringLiteral("A"));
        const int c = RowOf(book, QStringLiteral("C"));
        ASSERT_GT(a, 0);
        ASSERT_GT(c, 0);
        EXPECT_EQ(book.text(sheet, a, 2), QStringLiteral("'=2+3"));
        EXPECT_EQ(book.text(sheet, c, 2), QStringLiteral("'=HYPERLINK(\"http://x\",\"y\")"));
    }
    const ReadWorkbook& graded = books.front();
    const QString sheet = graded.cells.begin()->first;
    const WorkbookCell* error = graded.cell(sheet, RowOf(graded, QStringLiteral("A")), 4);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->number(), -10.0) << "a negative error is still a number";
}

}  // namespace
}  // namespace pelmora
