// The class window's marks against the real pelmora-admin grade on one class: the marks
// shown and saved are grade's, whether the results come from a file or are typed.
#include "app/class_window/marks_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "model/csv.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/dialog_walk.h"
#include "tests/screens/session_screens_helpers.h"
#include "tests/screens/workbook_reader.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cells of a grade --csv output.
std::vector<QStringList> CsvCells(const QByteArray& csv) {
    std::vector<QStringList> rows;
    for (const CsvRecord& record : ReadCsv(csv.toStdString()).records) {
        QStringList cells;
        for (const std::string& field : record.fields)
            cells << QString::fromStdString(field);
        rows.push_back(cells);
    }
    return rows;
}

class MarksWindowTest : public ::testing::Test {
protected:
    // Hidden 0.5, 2, 1.5, 0.25 for every session; B's file is cut short, so that it is
    // graded only from the key, and B's ace2 cannot be read.
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
        WriteText("class.csv",
                  "reference,password,name,amma1,ace2,amma3,ace3\n"
                  "A,p,Ann,0.5,2,1.5,0.25\n"
                  "B,p,Bo,0.5,2,1.5,0.25\n"
                  "C,p,Cy,0.5,2,1.5,0.25\n");
        const AdminRun made = RunAdmin({"create-sessions", "class.csv"});
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        const AdminRun again =
            RunAdmin({"create-sessions", "class.csv", "--replace", "--key", "class-key.xlsx"});
        ASSERT_EQ(again.status, 0) << again.err.toStdString();
        QFile damaged(SessionPath(QStringLiteral("B")));
        ASSERT_TRUE(damaged.resize(1000));
        WriteText("results.csv",
                  "reference;amma1;ace2;amma3;ace3\r\n"
                  "A;0,55;1,8;1,5;0,3\r\n"
                  "B;0,45;1.9.;;0,2\r\n"
                  "C;0,5;2,6;1,5;0,25\r\n");
    }
    TemporaryWorkingDirectory cwd;
};

// The table shows grade --csv's cells, one for one, with the session files and with the
// key in either form, which grades B's damaged file.
TEST_F(MarksWindowTest, TheMarksShownAreGrades) {
    for (const QString key : {"", "class-key.csv", "class-key.xlsx"}) {
        SCOPED_TRACE(key.toStdString());
        const bool withKey = !key.isEmpty();
        QStringList arguments = {"grade", "results.csv", "--csv"};
        if (withKey)
            arguments << "--key" << key;
        const AdminRun grade = RunAdmin(arguments);
        ASSERT_FALSE(grade.outBytes.isEmpty()) << grade.err.toStdString();
        MarksWindow window;
        if (withKey) {
            ASSERT_TRUE(window.OpenAnswerKey(key));
        }
        ASSERT_TRUE(window.OpenResults("results.csv"));
        const std::vector<QStringList> expected = CsvCells(grade.outBytes);
        const QTableWidget* marks = window.marksTable();
        ASSERT_EQ(marks->rowCount() + 1, static_cast<int>(expected.size()));
        ASSERT_EQ(marks->columnCount(), expected.front().size());
        // Titled for the teacher, never by grade's raw column names.
        for (int column = 0; column < marks->columnCount(); ++column)
            EXPECT_FALSE(marks->horizontalHeaderItem(column)->text().contains('_'))
                << expected[0][column].toStdString();
        for (int row = 0; row < marks->rowCount(); ++row)
            for (int column = 0; column < marks->columnCount(); ++column)
                EXPECT_EQ(marks->item(row, column)->text(), expected[row + 1].value(column))
                    << row << "," << column;
        EXPECT_EQ(window.MarksCsv(), grade.outBytes.toStdString());
        // What grade says of the results file's lines, the unreadable value too.
        const QString shown = window.findChild<QPlainTextEdit*>("GradingMessages")->toPlainText();
        const QRegularExpression onLine(QStringLiteral("^results\\.csv:(\\d+): (.*)$"));
        int said = 0;
        for (const QString& line : grade.err.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = onLine.match(line);
            if (!match.hasMatch())
                continue;
            ++said;
            EXPECT_TRUE(shown.contains("line " + match.captured(1) + ": " + match.captured(2)))
                << line.toStdString() << "\n"
                << shown.toStdString();
        }
        EXPECT_GT(said, 0) << grade.err.toStdString();
    }
}

// Values typed into the table grade as the same values in a results file.
TEST_F(MarksWindowTest, TypedValuesGradeAsAResultsFile) {
    MarksWindow window;
    ASSERT_TRUE(window.OpenAnswerKey("class-key.csv"));
    QTableWidget* reported = window.reportedTable();
    const std::vector<QStringList> typed = {{"a", "0.6", "2", "", "0.25"},
                                            {"C", "0.5", "1.7", "1.5", "0.3"}};
    for (std::size_t row = 0; row < typed.size(); ++row)
        for (int column = 0; column < typed[row].size(); ++column)
            reported->item(static_cast<int>(row), column)->setText(typed[row][column]);
    ASSERT_EQ(reported->rowCount(), 3) << "an empty row is left for the next student";
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>("GradingMessages")
                    ->toPlainText()
                    .endsWith("The answer key's sessions without results: \"B\""));
    WriteText("typed.csv", "reference,amma1,ace2,amma3,ace3\na,0.6,2,,0.25\nC,0.5,1.7,1.5,0.3\n");
    const AdminRun grade = RunAdmin({"grade", "typed.csv", "--key", "class-key.csv", "--csv"});
    ASSERT_FALSE(grade.outBytes.isEmpty()) << grade.err.toStdString();
    EXPECT_EQ(window.MarksCsv(), grade.outBytes.toStdString());
}

// The band set in the window grades as grade's --full-marks-within and --no-marks-beyond,
// in what is shown and what is saved.
TEST_F(MarksWindowTest, TheBandIsGradesBand) {
    struct Case {
        double full, none;
    };
    for (const Case band : {Case{5, 10}, Case{0, 40}, Case{3, 3}}) {
        SCOPED_TRACE(::testing::Message() << band.full << " to " << band.none);
        const AdminRun grade = RunAdmin({"grade", "results.csv", "--key", "class-key.csv", "--csv",
                                         "--full-marks-within", QString::number(band.full),
                                         "--no-marks-beyond", QString::number(band.none)});
        ASSERT_FALSE(grade.outBytes.isEmpty()) << grade.err.toStdString();
        MarksWindow window;
        ASSERT_TRUE(window.OpenAnswerKey("class-key.csv"));
        ASSERT_TRUE(window.OpenResults("results.csv"));
        auto* full = window.findChild<QDoubleSpinBox*>("FullMarksWithin");
        auto* none = window.findChild<QDoubleSpinBox*>("NoMarksBeyond");
        // Either order of setting reaches the band.
        none->setValue(band.none);
        full->setValue(band.full);
        none->setValue(band.none);
        ASSERT_EQ(window.Band().fullMarksWithin, band.full);
        ASSERT_EQ(window.Band().noMarksBeyond, band.none);
        EXPECT_EQ(window.MarksCsv(), grade.outBytes.toStdString());
        const int mark = window.marksTable()->columnCount() - 2;
        const std::vector<QStringList> expected = CsvCells(grade.outBytes);
        for (int row = 0; row < window.marksTable()->rowCount(); ++row)
            EXPECT_EQ(window.marksTable()->item(row, mark)->text(), expected[row + 1].value(mark));
        ASSERT_TRUE(window.SaveMarks("marks.csv"));
        EXPECT_EQ(FileBytes("marks.csv"), grade.outBytes);
    }
}

// A typed value that cannot be read is said on the table's row, counted as the teacher
// sees the table, not on a line of a file nobody opened.
TEST_F(MarksWindowTest, TypedProblemsAreSaidOnTheTablesRow) {
    MarksWindow window;
    QTableWidget* reported = window.reportedTable();
    reported->item(0, 0)->setText("A");
    reported->item(0, 1)->setText("0.5");
    // Row 2 is left empty, row 3 holds the bad value.
    reported->insertRow(1);
    for (int column = 0; column < reported->columnCount(); ++column)
        reported->setItem(1, column, new QTableWidgetItem());
    reported->item(2, 0)->setText("C");
    reported->item(2, 2)->setText("2,x");
    const QString shown = window.findChild<QPlainTextEdit*>("GradingMessages")->toPlainText();
    EXPECT_TRUE(
        shown.contains(QRegularExpression("^row 3: .*ace2", QRegularExpression::MultilineOption)))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains("line ")) << shown.toStdString();
}

// Saved as CSV, the marks are grade --csv's bytes; as a workbook, grade --xlsx's typed
// numbers.
TEST_F(MarksWindowTest, SavedMarksAreWhatGradeWrites) {
    const AdminRun grade = RunAdmin(
        {"grade", "results.csv", "--key", "class-key.csv", "--csv", "--xlsx", "grade.xlsx"});
    ASSERT_FALSE(grade.outBytes.isEmpty()) << grade.err.toStdString();
    MarksWindow window;
    ASSERT_TRUE(window.OpenAnswerKey("class-key.csv"));
    ASSERT_TRUE(window.OpenResults("results.csv"));
    ASSERT_TRUE(window.SaveMarks("marks.csv"));
    EXPECT_EQ(FileBytes("marks.csv"), grade.outBytes);
    ASSERT_TRUE(window.SaveMarks("marks.xlsx"));
    const ReadWorkbook saved = ReadWithOpenpyxl("marks.xlsx");
    const ReadWorkbook expected = ReadWithOpenpyxl("grade.xlsx");
    ASSERT_TRUE(saved.read) << saved.error.toStdString();
    ASSERT_TRUE(expected.read) << expected.error.toStdString();
    EXPECT_EQ(saved.sheets, expected.sheets);
    const auto& want = expected.cells.at("Grades");
    const auto& got = saved.cells.at("Grades");
    ASSERT_EQ(got.size(), want.size());
    int numbers = 0;
    for (const auto& [at, cell] : want) {
        ASSERT_TRUE(got.count(at)) << at.first << "," << at.second;
        EXPECT_EQ(got.at(at).type, cell.type) << at.first << "," << at.second;
        EXPECT_EQ(got.at(at).value, cell.value) << at.first << "," << at.second;
        numbers += cell.number() ? 1 : 0;
    }
    EXPECT_GT(numbers, 0) << "the errors and marks are numbers";
}

// The marks are the teacher's: never saved where the students' sessions lie, never over the
// results or the key they come from, and readable by their owner only.
TEST_F(MarksWindowTest, MarksGoWhereOnlyTheTeacherReadsThem) {
    MarksWindow window;
    ASSERT_TRUE(window.OpenAnswerKey("class-key.csv"));
    ASSERT_TRUE(window.OpenResults("results.csv"));
    const QByteArray results = FileBytes("results.csv");
    const QByteArray key = FileBytes("class-key.csv");
    for (const QString refused : {"Sessions/marks.csv", "./results.csv", "class-key.csv"}) {
        SCOPED_TRACE(refused.toStdString());
        QString said;
        QTimer::singleShot(0, [&said] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            said = box->text();
            box->accept();
        });
        EXPECT_FALSE(window.SaveMarks(refused));
        EXPECT_FALSE(said.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists("Sessions/marks.csv"));
    EXPECT_EQ(FileBytes("results.csv"), results);
    EXPECT_EQ(FileBytes("class-key.csv"), key);
    ASSERT_TRUE(window.SaveMarks("marks.csv"));
    EXPECT_EQ(QFileInfo("marks.csv").permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

// Every control is named for the screen reader, and the Tab key goes round them all.
TEST_F(MarksWindowTest, EveryControlIsNamedAndReachedByTab) {
    MarksWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QStringList expected = {"OpenResults",     "OpenAnswerKey", "SaveMarks",
                                  "FullMarksWithin", "NoMarksBeyond", "ReportedValues",
                                  "Marks",           "ClassErrors",   "GradingMessages"};
    ExpectNamedAndReachedByTab(&window, expected);
}

}  // namespace
}  // namespace pelmora
