// The export screen: its controls, the enter routine, Select all and Clear all, and
// the report file written through the save dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <clocale>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "app/common.h"
#include "model/report.h"
#include "screens/f03_session.h"
#include "screens/f05_export.h"
#include "screens/screens.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

using testing::ReadWholeFile;
using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;
using Measurement = std::pair<int, int>;

constexpr int ColumnLeft[] = {75, 194, 320, 410, 500};

std::vector<QString> BoxNamesInOrder() {
    std::vector<QString> names;
    for (char column = 'A'; column <= 'E'; ++column)
        for (int k = 1; k <= 10; ++k)
            names.push_back(QStringLiteral("CheckBox%1%2").arg(column).arg(k, 2, 10, QChar('0')));
    return names;
}

// Lines of a report without their CR LF.
QList<QByteArray> ReportLines(const QByteArray& report) {
    QList<QByteArray> lines = report.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line has no line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
    }
    return lines;
}

QList<QByteArray> SectionTitles(const QByteArray& report) {
    QList<QByteArray> titles;
    for (const QByteArray& line : ReportLines(report))
        if (line.contains(" Measurement number: "))
            titles.push_back(line);
    return titles;
}

class ExportScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionRecord(SessionRecord);
        SessionRecord.SessionReference.assign("CHEM-07");
        SessionRecord.StudentName.assign("Ana Lima");
        FRMEX->EnterScreen();  // nothing measured: every box disabled and unchecked
    }

    // The session holds these measurements; the screen is entered afresh.
    static void EnterWith(std::initializer_list<Measurement> measured) {
        for (auto [m, k] : measured) {
            SessionRecord.SolutionPrepared[m][k] = 1;
            SessionRecord.SpectrumMeasured[m][k] = 1;
        }
        FRMEX->EnterScreen();
    }

    static void Tick(std::initializer_list<Measurement> boxes) {
        for (auto [m, k] : boxes)
            FRMEX->CheckBox(m, k)->click();
    }

    QString ExportTo(const QString& name) {
        const QString path = directory.path() + "/" + name;
        dialogs.ChooseSavePath(path);
        FRMEX->ButtonM1->click();
        return path;
    }

    TemporaryWorkingDirectory directory;
    ScriptedDialogs dialogs;
};

TEST_F(ExportScreen, HasItsTextsBoxesAndButtonsInPlace) {
    TFRMEX fresh;
    EXPECT_EQ(fresh.windowTitle(), "Quarv - Pelmora - Export");
    EXPECT_EQ(fresh.pos(), QPoint(300, 121));
    EXPECT_TRUE(fresh.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(fresh.LabelT1->text(),
              "The export function allows information about the various measurement sections "
              "to be output. Either \".txt\" or \".csv\"\nfiles can be saved. The \".csv\" files "
              "can be read by spreadsheets. Check boxes to select sections - then press "
              "<Export>.");
    EXPECT_LE(fresh.LabelT1->geometry().right(), 620) << "the instruction runs off the screen";
    const char* headings[] = {"AMMP", "Acenaphthene", "Copolymer-1", "Copolymer-2", "Coolymer-3"};
    for (int m = 1; m <= 5; ++m) {
        const auto* label = fresh.findChild<QLabel*>(QStringLiteral("LabelM%1").arg(m));
        ASSERT_NE(label, nullptr) << m;
        EXPECT_EQ(label->text(), headings[m - 1]);
    }
    const std::vector<QString> names = BoxNamesInOrder();
    for (int m = 1; m <= 5; ++m) {
        for (int k = 1; k <= 10; ++k) {
            const QString& name = names[static_cast<std::size_t>((m - 1) * 10 + k - 1)];
            const auto* box = fresh.findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box, fresh.CheckBox(m, k));
            EXPECT_EQ(box->text(), QStringLiteral("%1").arg(k, 2, 10, QChar('0')));
            EXPECT_EQ(box->pos(), QPoint(ColumnLeft[m - 1], 127 + 30 * (k - 1)));
            EXPECT_FALSE(box->isChecked());
        }
    }
    const std::pair<const char*, const char*> buttons[] = {{"ButtonS1", "Select all"},
                                                           {"ButtonS2", "Clear all"},
                                                           {"ButtonM1", "Export"},
                                                           {"ButtonM2", "Return"}};
    for (auto [name, text] : buttons) {
        const auto* button = fresh.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), text);
        EXPECT_LT(button->geometry().bottom(), 479) << name << " overlaps the footer";
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_LT(fresh.ButtonS1->geometry().bottom(), fresh.LabelM1->y());
    EXPECT_LT(fresh.ButtonM1->x(), fresh.ButtonM2->x());
}

TEST_F(ExportScreen, TabWalksButtonsThenBoxesColumnByColumnThenExportAndReturn) {
    std::vector<QString> expected = {"ButtonS1", "ButtonS2"};
    for (const QString& name : BoxNamesInOrder())
        expected.push_back(name);
    expected.push_back("ButtonM1");
    expected.push_back("ButtonM2");

    std::vector<QString> walked = {FRMEX->ButtonS1->objectName()};
    for (QWidget* w = FRMEX->ButtonS1->nextInFocusChain(); w != FRMEX->ButtonS1;
         w = w->nextInFocusChain())
        if (w->window() == FRMEX && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            walked.push_back(w->objectName());
    EXPECT_EQ(walked, expected);
}

TEST_F(ExportScreen, EnterEnablesMeasuredBoxesAndClearsTheOthers) {
    EnterWith({{1, 1}, {3, 5}, {5, 10}});
    Tick({{1, 1}, {5, 10}});

    // Another session with only (1, 1) and (2, 2) measured.
    ResetSessionRecord(SessionRecord);
    EnterWith({{1, 1}, {2, 2}});
    for (int m = 1; m <= 5; ++m) {
        for (int k = 1; k <= 10; ++k) {
            const bool measured = (m == 1 && k == 1) || (m == 2 && k == 2);
            EXPECT_EQ(FRMEX->CheckBox(m, k)->isEnabled(), measured) << m << "," << k;
            EXPECT_EQ(FRMEX->CheckBox(m, k)->isChecked(), m == 1 && k == 1) << m << "," << k;
        }
    }
}

TEST_F(ExportScreen, SelectAllAndClearAllReachEnabledBoxesOnly) {
    EnterWith({{1, 2}, {4, 10}});
    FRMEX->CheckBox(2, 3)->setChecked(true);  // disabled, yet checked
    FRMEX->ButtonS1->click();
    ReportSelection expected{};
    expected[1][2] = expected[4][10] = expected[2][3] = true;
    for (int m = 1; m <= 5; ++m)
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(FRMEX->CheckedSelection()[m][k], expected[m][k]) << m << "," << k;

    FRMEX->ButtonS2->click();
    EXPECT_FALSE(FRMEX->CheckBox(1, 2)->isChecked());
    EXPECT_FALSE(FRMEX->CheckBox(4, 10)->isChecked());
    EXPECT_TRUE(FRMEX->CheckBox(2, 3)->isChecked());
}

// The file is the report of the ticked boxes, dated as its third line says, and the
// session record is left exactly as it was.
TEST_F(ExportScreen, ExportWritesTheReportOfTheTickedBoxes) {
    SessionRecord.StockWeight[1] = 25.3F;
    SessionRecord.StockFlask[1] = 2;
    SessionRecord.ScanStart[1][3] = 300;
    SessionRecord.ScanEnd[1][3] = 310;
    SessionRecord.SavedAbsorbance[1][3][201] = -0.0123F;
    SessionRecord.PolymerWeight[5][10] = 7.5F;
    EnterWith({{1, 3}, {2, 1}, {5, 10}});
    Tick({{5, 10}, {1, 3}});
    auto before = std::make_unique<TSessionRecord>(SessionRecord);

    const QByteArray file = ReadWholeFile(ExportTo("report.csv"));
    EXPECT_TRUE(dialogs.infos.isEmpty());
    EXPECT_EQ(std::memcmp(before.get(), &SessionRecord, sizeof SessionRecord), 0);

    const QList<QByteArray> lines = ReportLines(file);
    ASSERT_GE(lines.size(), 3);
    ASSERT_TRUE(lines[2].startsWith("Report  : ") && lines[2].endsWith('.')) << lines[2].data();
    const QByteArray dateTime = lines[2].mid(10, lines[2].size() - 11);
    EXPECT_FALSE(dateTime.trimmed().isEmpty());
    ReportSelection selection{};
    selection[1][3] = selection[5][10] = true;
    const std::string expected =
        MeasurementReport(SessionRecord, selection, dateTime.toStdString());
    EXPECT_EQ(file.toStdString(), expected);
    EXPECT_TRUE(file.contains("\r\n300.5,-1.229999959E-02, 1.000000000E+00\r\n"));
    EXPECT_TRUE(FRMEX->CheckBox(1, 3)->isChecked()) << "the ticks stay after an export";
}

TEST_F(ExportScreen, EachColumnExportsItsOwnMaterial) {
    struct Case {
        Measurement box;
        const char* title;
    };
    for (const Case& c : {Case{{1, 1}, "AMMP. Measurement number: 1"},
                          Case{{2, 4}, "Acenaphthene. Measurement number: 4"},
                          Case{{3, 7}, "Copolymer-1. Measurement number: 7"},
                          Case{{4, 5}, "Copolymer-2. Measurement number: 5"},
                          Case{{5, 5}, "Copolymer-3. Measurement number: 5"}}) {
        SetUp();
        EnterWith({{1, 1}, {2, 4}, {3, 7}, {4, 5}, {5, 5}});
        Tick({c.box});
        const QByteArray file = ReadWholeFile(ExportTo("column.csv"));
        EXPECT_EQ(SectionTitles(file), QList<QByteArray>{c.title});
    }
}

TEST_F(ExportScreen, SelectAllExportsEveryMeasuredSpectrumInBoxOrder) {
    EnterWith({{5, 1}, {1, 10}, {4, 2}, {1, 2}});
    FRMEX->ButtonS1->click();
    const QByteArray file = ReadWholeFile(ExportTo("all.csv"));
    EXPECT_EQ(SectionTitles(file),
              (QList<QByteArray>{"AMMP. Measurement number: 2", "AMMP. Measurement number: 10",
                                 "Copolymer-2. Measurement number: 2",
                                 "Copolymer-3. Measurement number: 1"}));
    EXPECT_EQ(ReportLines(file).size(), 6 + 4 * (7 + 1201));
}

TEST_F(ExportScreen, NothingMeasuredGivesTheHeaderOnly) {
    EnterWith({});
    FRMEX->ButtonS1->click();
    const QList<QByteArray> lines = ReportLines(ReadWholeFile(ExportTo("empty.csv")));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Quarv - Software Development Template");
    EXPECT_EQ(lines[3], "Session : CHEM-07");
    EXPECT_EQ(lines[4], "Student : Ana Lima");
}

TEST_F(ExportScreen, DialogProposesExportCsvThenTheLastNameChosen) {
    TFRMEX fresh;
    fresh.EnterScreen();
    dialogs.ChooseSavePath(std::nullopt);
    fresh.ButtonM1Click();
    const QString text = directory.path() + "/mine.txt";
    const QString workbook = directory.path() + "/mine.xlsx";
    for (const QString& chosen : {text, workbook}) {
        dialogs.ChooseSavePath(chosen);
        fresh.ButtonM1Click();
        dialogs.ChooseSavePath(std::nullopt);
        fresh.ButtonM1Click();
    }

    ASSERT_EQ(dialogs.saveRequests.size(), 5U);
    const SaveDialogRequest& first = dialogs.saveRequests[0];
    EXPECT_EQ(first.fileName, "export.csv");
    EXPECT_EQ(first.defaultSuffix, "csv");
    EXPECT_EQ(first.nameFilters, (QStringList{"Spreadsheet / CSV file (*.csv)", "Text file (*.txt)",
                                              "Excel workbook (*.xlsx)"}));
    EXPECT_EQ(first.parent, &fresh);
    EXPECT_EQ(dialogs.saveRequests[1].fileName, "export.csv") << "a cancel changes nothing";
    EXPECT_EQ(dialogs.saveRequests[2].fileName, text);
    EXPECT_EQ(dialogs.saveRequests[3].fileName, text);
    EXPECT_EQ(dialogs.saveRequests[4].fileName, workbook);
    for (const SaveDialogRequest& request : dialogs.saveRequests) {
        EXPECT_EQ(request.defaultSuffix, "csv");
        EXPECT_EQ(request.nameFilters, first.nameFilters);
    }
}

// Where the screens write a decimal comma, a spreadsheet reads the CSV report's numbers
// as text: the dialog proposes the workbook first and the instruction points to it.
// The screen is built in the language, as the program builds it after choosing one.
TEST_F(ExportScreen, DecimalCommaLanguagesProposeTheWorkbook) {
    struct Case {
        const char* language;
        bool workbookFirst;
    };
    for (const Case& c :
         {Case{"en", false}, Case{"de", true}, Case{"fr", true}, Case{"es", true}}) {
        SCOPED_TRACE(c.language);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
        auto fresh = std::make_unique<TFRMEX>();
        dialogs.saveRequests.clear();
        fresh->EnterScreen();
        dialogs.ChooseSavePath(std::nullopt);
        fresh->ButtonM1Click();
        const QString chosen = directory.path() + "/mine.csv";
        dialogs.ChooseSavePath(chosen);
        fresh->ButtonM1Click();
        dialogs.ChooseSavePath(std::nullopt);
        fresh->ButtonM1Click();
        QLocale::setDefault(QLocale(QLocale::English));

        ASSERT_EQ(dialogs.saveRequests.size(), 3U);
        const SaveDialogRequest& first = dialogs.saveRequests[0];
        const QStringList english = {"Spreadsheet / CSV file (*.csv)", "Text file (*.txt)"};
        if (c.workbookFirst) {
            EXPECT_EQ(first.fileName, "export.xlsx");
            EXPECT_EQ(first.defaultSuffix, "xlsx");
            EXPECT_EQ(first.nameFilters, QStringList{"Excel workbook (*.xlsx)"} + english);
            EXPECT_TRUE(fresh->LabelT1->text().contains("(\".xlsx\")"))
                << fresh->LabelT1->text().toStdString();
            EXPECT_FALSE(fresh->LabelT1->text().contains("\".csv\""));
        } else {
            EXPECT_EQ(first.fileName, "export.csv");
            EXPECT_EQ(first.defaultSuffix, "csv");
            EXPECT_EQ(first.nameFilters, english + QStringList{"Excel workbook (*.xlsx)"});
            EXPECT_TRUE(fresh->LabelT1->text().contains("The \".csv\" files can be read"));
        }
        // The student's own choice is proposed again, whatever the language.
        EXPECT_EQ(dialogs.saveRequests[2].fileName, chosen);
        EXPECT_EQ(dialogs.saveRequests[2].defaultSuffix, first.defaultSuffix);
        EXPECT_EQ(dialogs.saveRequests[2].nameFilters, first.nameFilters);
    }
}

TEST_F(ExportScreen, CancelledDialogWritesNothing) {
    EnterWith({{1, 1}});
    FRMEX->ButtonS1->click();
    dialogs.ChooseSavePath(std::nullopt);
    FRMEX->ButtonM1->click();
    EXPECT_TRUE(QDir(directory.path())
                    .entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    EXPECT_TRUE(dialogs.all.isEmpty());
}

TEST_F(ExportScreen, UnwritablePathSaysTheReportFailed) {
    EnterWith({{1, 1}});
    FRMEX->ButtonS1->click();
    QDir(directory.path()).mkdir("folder");
    for (const QString& name : {QStringLiteral("missing/report.csv"), QStringLiteral("folder")}) {
        dialogs.infos.clear();
        ExportTo(name);
        EXPECT_EQ(dialogs.infos, QStringList{"Report creation failed."}) << name.toStdString();
    }
    EXPECT_FALSE(QFile::exists(directory.path() + "/missing"));
    EXPECT_TRUE(QFileInfo(directory.path() + "/folder").isDir());
}

TEST_F(ExportScreen, TextReportIsTheSameAsCsvReport) {
    EnterWith({{2, 6}, {3, 1}});
    FRMEX->ButtonS1->click();
    QList<QByteArray> csv = ReportLines(ReadWholeFile(ExportTo("same.csv")));
    QList<QByteArray> txt = ReportLines(ReadWholeFile(ExportTo("same.txt")));
    ASSERT_EQ(csv.size(), 6 + 2 * (7 + 1201));
    // The two were written a moment apart: only the clock may differ.
    ASSERT_TRUE(csv[2].startsWith("Report  : ") && txt[2].startsWith("Report  : "));
    csv.removeAt(2);
    txt.removeAt(2);
    EXPECT_EQ(csv, txt);
}

TEST_F(ExportScreen, DecimalCommaLocaleStillWritesPoints) {
    EnterWith({{1, 1}});
    SessionRecord.StockWeight[1] = 25.3F;
    SessionRecord.SavedTransmittance[1][1][1] = 0.9720755219F;
    FRMEX->ButtonS1->click();
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed here";
    const QByteArray file = ReadWholeFile(ExportTo("komma.csv"));
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(file.contains("\r\nSolute weight (mg),25.30\r\n"));
    EXPECT_TRUE(file.contains("\r\n200.5, 0.000000000E+00, 9.720755219E-01\r\n"));
}

TEST_F(ExportScreen, ReturnGoesBackToSessionControl) {
    ShowScreen(ScreenExport);
    ASSERT_TRUE(FRMEX->isVisible());
    FRMEX->ButtonM2->click();
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_FALSE(FRMEX->isVisible());
}

}  // namespace
}  // namespace pelmora
