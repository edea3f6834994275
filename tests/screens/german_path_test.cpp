// The whole path in German: a supervisor creates the session, a student prepares,
// measures, exports and dissolves a copolymer, all from the keyboard. The screens
// speak German and write their numbers with a decimal comma; every file they write
// (the session file, the text record, the report) is byte for byte the file of the
// same path walked on the English screens.
//
// The English walk comes first, on the screens the test program builds at its start;
// then German is fixed through the setting and the screens are built again after its
// catalogue is loaded, as the program builds them. A program of its own, since a
// loaded catalogue stays for the rest of the process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include "app/settings/language_setting.h"
#include "app/translations.h"
#include "model/report_table.h"
#include "screens/f01_splash.h"
#include "screens/f04_supervisor.h"
#include "tests/screens/student_path.h"
#include "tests/screens/workbook_reader.h"

namespace pelmora::testing {
namespace {

// What one walk wrote and what it saw on the way.
struct LanguageRun {
    QByteArray session;
    QByteArray textRecord;
    QByteArray report;
    PathSightings seen;
    QString percentAtFirst;  // a percentage edit the supervisor left as the screen offered it
    QString percentStored;   // the typed one once the session file was generated
    QString clock;           // the dissolution clock after 48 hours
    QStringList messages;
    ReadWorkbook workbook;          // the same spectra exported as a workbook
    SaveDialogRequest firstExport;  // what the export's save dialog proposed at first
    QString exportInstruction;
};

// Every spectrum of the session exported once more, as a workbook.
void ExportWorkbook(Hands& hands, ScriptedDialogs& dialogs, const QString& path) {
    TFRMSC& sc = *FRMSC;
    TFRMEX& ex = *FRMEX;
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonM1));  // Export
    ASSERT_TRUE(ex.isVisible());
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.ButtonS1));  // Select all
    dialogs.ChooseSavePath(path);
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.ButtonM1));
    ASSERT_NO_FATAL_FAILURE(hands.Press(ex.ButtonM2));  // Return
    ASSERT_TRUE(sc.isVisible());
}

// A decimal number typed as a student of the screens' language types it: "1,5" in
// German, "1.5" in English (where a comma is refused).
QString Typed(const char* whole, const char* fraction) {
    return QString::fromLatin1(whole) + QLocale().decimalPoint() + QString::fromLatin1(fraction);
}

// The supervisor's session: the first percentage typed with the language's decimal
// separator, the others left at the screen's own value, and the text record asked for.
void CreateSession(Hands& hands, LanguageRun& run) {
    TFRMSC& sc = *FRMSC;
    ASSERT_NO_FATAL_FAILURE(hands.Type(sc.EditA1, QStringLiteral("ZANDO")));
    ASSERT_NO_FATAL_FAILURE(hands.Type(sc.EditA2, QStringLiteral("lirvo")));
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonA1));
    TFRMSU& su = *FRMSU;
    ASSERT_TRUE(su.isVisible()) << "the supervisor login failed";
    run.percentAtFirst = su.EditC2->text();
    ASSERT_NO_FATAL_FAILURE(hands.Type(su.EditB1, QStringLiteral("keys1")));
    ASSERT_NO_FATAL_FAILURE(hands.Type(su.EditB2, QStringLiteral("pw")));
    ASSERT_NO_FATAL_FAILURE(hands.Type(su.EditB3, QStringLiteral("Kim")));
    ASSERT_NO_FATAL_FAILURE(hands.Type(su.EditC1, Typed("1", "5")));
    ASSERT_NO_FATAL_FAILURE(hands.Press(su.CheckBox1));
    ASSERT_TRUE(su.CheckBox1->isChecked());
    ASSERT_NO_FATAL_FAILURE(hands.Press(su.Button1));  // Generate session file
    run.percentStored = su.EditC1->text();
    ASSERT_NO_FATAL_FAILURE(hands.Press(su.Button2));  // Return
    ASSERT_TRUE(sc.isVisible());
}

// Copolymer-1: 10 ml flask, about 20 mg, half filled, 48 hours, filled to the mark.
void DissolvePolymer(Hands& hands, LanguageRun& run) {
    TFRMSC& sc = *FRMSC;
    ASSERT_NO_FATAL_FAILURE(hands.Choose(sc.ComboBoxB1, 2));
    ASSERT_EQ(SessionRecord.CurrentMaterial, 3);
    ASSERT_NO_FATAL_FAILURE(hands.Press(sc.ButtonB2G));
    TFRMMX& x = *FRMMX;
    ASSERT_TRUE(x.isVisible());
    ASSERT_NO_FATAL_FAILURE(hands.Choose(x.ComboBoxA1, 2));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonA1));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonB1));
    ASSERT_NO_FATAL_FAILURE(DoseTo(hands, x, x.SoluteWeight, WeighRatePerTick, 20.0F));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonB2));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonB3));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonC1));
    ASSERT_NO_FATAL_FAILURE(DoseTo(hands, x, x.HalfFillLevel, FillRatePerTick, 50.0F));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonC2));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonC3));
    ASSERT_EQ(x.PreparationStep, 4);
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonD1));  // Start the wait
    for (int tick = 0; tick < 576; ++tick)
        ASSERT_NO_FATAL_FAILURE(Tick(x.Timer1));
    run.clock = x.LabelD1->text();
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonD3));
    ASSERT_EQ(x.PreparationStep, 5);
    ASSERT_NO_FATAL_FAILURE(Fill(hands, x, x.ButtonE1, x.ButtonE2, x.ButtonE3, x.FinalFillLevel));
    ASSERT_NO_FATAL_FAILURE(hands.Press(x.ButtonM4));
    ASSERT_TRUE(sc.isVisible());
}

class GermanPath : public StudentPathTest {
protected:
    void Walk(LanguageRun& run) {
        ScriptedDialogs dialogs;
        TemporaryWorkingDirectory cwd;
        ASSERT_NO_FATAL_FAILURE(FreshStart());
        Keyboard keys;
        ASSERT_NO_FATAL_FAILURE(CreateSession(keys, run));
        const QString reportPath = cwd.path() + QStringLiteral("/report.csv");
        ASSERT_NO_FATAL_FAILURE(
            StudentPath(keys, dialogs, reportPath, run.seen, {Typed("300", "5"), 201}));
        ASSERT_NO_FATAL_FAILURE(DissolvePolymer(keys, run));
        const QString workbookPath = cwd.path() + QStringLiteral("/report.xlsx");
        ASSERT_NO_FATAL_FAILURE(ExportWorkbook(keys, dialogs, workbookPath));
        run.workbook = ReadWithOpenpyxl(workbookPath);
        run.messages = dialogs.all;
        for (const SaveDialogRequest& request : dialogs.saveRequests) {
            if (request.parent == FRMEX) {
                run.firstExport = request;
                break;
            }
        }
        run.exportInstruction = FRMEX->LabelT1->text();
        run.session = ReadWholeFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs"));
        run.textRecord = ReadWholeFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.txt"));
        run.report = ReadWholeFile(reportPath);
    }

    // German fixed for this account, then the screens built as the program builds them:
    // after the catalogue is loaded.
    static void SwitchToGerman() {
        ASSERT_EQ(WriteLanguage(SettingSource::User, QStringLiteral("de")), QString());
        ASSERT_EQ(InstallTranslations(), QStringLiteral("de"));
        DeleteScreens();
        CreateScreens();
        FRMSP->Timer1->stop();
        SlowTimers();
    }

    TemporarySettings settings;
};

// The figure after "= " in a read-out.
QString Figure(const QString& readOut) {
    return readOut.section(QStringLiteral("= "), 1);
}

TEST_F(GermanPath, GermanScreensWriteCommasAndLeaveEveryFileAsInEnglish) {
    LanguageRun english;
    ASSERT_NO_FATAL_FAILURE(Walk(english));
    ASSERT_NO_FATAL_FAILURE(SwitchToGerman());
    ASSERT_NE(FRMSC->windowTitle(), QStringLiteral("Quarv - Pelmora - Session Control"));
    LanguageRun german;
    ASSERT_NO_FATAL_FAILURE(Walk(german));

    // The files.
    ASSERT_EQ(german.session.size(), static_cast<qsizetype>(SessionRecordSize));
    EXPECT_TRUE(german.session == english.session) << "the session files differ";
    ASSERT_FALSE(german.textRecord.isEmpty());
    EXPECT_EQ(german.textRecord, english.textRecord);
    ASSERT_TRUE(german.report.startsWith("Quarv - Software Development Template\r\n"));
    EXPECT_EQ(WithoutTime(german.report), WithoutTime(english.report));

    // "1,5" typed is 1.5, and the value the screen offered ("1,00") reads back as 1.
    const auto* record = reinterpret_cast<const TSessionRecord*>(german.session.constData());
    EXPECT_EQ(record->LabelPercent[1], 1.5F);
    EXPECT_EQ(record->LabelPercent[2], 1.0F);
    EXPECT_TRUE(german.textRecord.contains("Copolymer 1 - Percentage by weight AMMA :   1.50\r\n"))
        << german.textRecord.toStdString();
    EXPECT_TRUE(german.textRecord.contains("Copolymer 2 - Percentage by weight ACE  :   1.00\r\n"));
    EXPECT_TRUE(record->SolutionPrepared[3][1]);
    EXPECT_EQ(record->PolymerWait[3][1], 2880);

    // What the screens showed.
    EXPECT_EQ(english.percentAtFirst, QStringLiteral("1.00"));
    EXPECT_EQ(german.percentAtFirst, QStringLiteral("1,00"));
    EXPECT_EQ(english.percentStored, QStringLiteral("  1.50"));
    EXPECT_EQ(german.percentStored, QStringLiteral("  1,50"));
    EXPECT_EQ(english.seen.cursor, QStringLiteral("281.5"));
    EXPECT_EQ(german.seen.cursor, QStringLiteral("281,5"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$"))
                    .match(Figure(english.seen.weight))
                    .hasMatch())
        << english.seen.weight.toStdString();
    EXPECT_EQ(Figure(german.seen.weight), Figure(english.seen.weight).replace('.', ','));
    EXPECT_NE(german.seen.weight, QString(english.seen.weight).replace('.', ','))
        << "the word is German";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0\\.\\d{4}$"))
                    .match(Figure(english.seen.absorbance))
                    .hasMatch())
        << english.seen.absorbance.toStdString();
    EXPECT_EQ(Figure(german.seen.absorbance), Figure(english.seen.absorbance).replace('.', ','));
    // A time keeps its colon in every language.
    EXPECT_EQ(english.clock, QStringLiteral("48:00"));
    EXPECT_EQ(german.clock, QStringLiteral("48:00"));

    // The workbook: German sheet names and headings, the same typed numbers.
    ASSERT_TRUE(english.workbook.read) << english.workbook.error.toStdString();
    ASSERT_TRUE(german.workbook.read) << german.workbook.error.toStdString();
    EXPECT_EQ(english.workbook.sheets,
              (QStringList{QStringLiteral("Report"), QStringLiteral("Preparation"),
                           QStringLiteral("Absorbance"), QStringLiteral("Transmittance")}));
    EXPECT_EQ(german.workbook.sheets,
              (QStringList{QStringLiteral("Bericht"), QStringLiteral("Herstellung"),
                           QStringLiteral("Absorbanz"), QStringLiteral("Transmission")}));
    for (int sheet = 0; sheet < 4; ++sheet) {
        const QString en = english.workbook.sheets.value(sheet);
        const QString de = german.workbook.sheets.value(sheet);
        const auto& englishCells = english.workbook.cells.at(en);
        const auto& germanCells = german.workbook.cells.at(de);
        ASSERT_EQ(germanCells.size(), englishCells.size()) << de.toStdString();
        for (const auto& [at, cell] : englishCells) {
            const WorkbookCell& other = germanCells.at(at);
            EXPECT_EQ(other.type, cell.type);
            // Numbers are numbers in both, never text with a comma; the date aside.
            if (cell.type == QStringLiteral("n")) {
                EXPECT_EQ(other.value, cell.value) << de.toStdString();
            }
        }
    }
    EXPECT_EQ(german.workbook.text(QStringLiteral("Bericht"), 4, 1),
              QCoreApplication::translate("ReportWorkbook", "Session"));
    EXPECT_NE(german.workbook.text(QStringLiteral("Bericht"), 4, 1),
              english.workbook.text(QStringLiteral("Report"), 4, 1));
    // Every heading, axis title and material name as the catalogue translates it, the
    // material names through the session screen's own entries.
    const QString preparation = german.workbook.sheets.value(1);
    for (std::size_t c = 0; c < PreparationHeadings.size(); ++c) {
        const QString heading = german.workbook.text(preparation, 1, static_cast<int>(c) + 1);
        EXPECT_EQ(heading, QCoreApplication::translate(WorkbookContext, PreparationHeadings[c]));
        EXPECT_NE(heading,
                  english.workbook.text(QStringLiteral("Preparation"), 1, static_cast<int>(c) + 1));
    }
    const QString acenaphthene = QCoreApplication::translate(MaterialNameContext, "Acenaphthene");
    EXPECT_NE(acenaphthene, QStringLiteral("Acenaphthene"));
    EXPECT_EQ(acenaphthene, FRMSC->ComboBoxB1->itemText(1));
    EXPECT_EQ(german.workbook.text(preparation, 2, 1), acenaphthene);
    EXPECT_EQ(english.workbook.text(QStringLiteral("Preparation"), 2, 1),
              QStringLiteral("Acenaphthene"));
    const QString wavelength = QCoreApplication::translate(WorkbookContext, "Wavelength (nm)");
    EXPECT_NE(wavelength, QStringLiteral("Wavelength (nm)"));
    for (const QString& sheet : german.workbook.sheets.mid(2)) {
        SCOPED_TRACE(sheet.toStdString());
        EXPECT_EQ(german.workbook.text(sheet, 1, 1), wavelength);
        EXPECT_EQ(german.workbook.text(sheet, 1, 2), acenaphthene + QStringLiteral(" 2"));
        ASSERT_EQ(german.workbook.charts.at(sheet).size(), 1U);
        EXPECT_EQ(german.workbook.charts.at(sheet).front().xTitle, wavelength);
        EXPECT_EQ(german.workbook.charts.at(sheet).front().yTitle, sheet);
    }

    // The export proposes the file a spreadsheet of the language reads: the workbook
    // first in German, the CSV report in English; the CSV stays the same file.
    EXPECT_EQ(english.firstExport.fileName, QStringLiteral("export.csv"));
    EXPECT_EQ(english.firstExport.defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(english.firstExport.nameFilters.value(0),
              QStringLiteral("Spreadsheet / CSV file (*.csv)"));
    EXPECT_EQ(german.firstExport.fileName, QStringLiteral("export.xlsx"));
    EXPECT_EQ(german.firstExport.defaultSuffix, QStringLiteral("xlsx"));
    ASSERT_EQ(german.firstExport.nameFilters.size(), 3);
    EXPECT_EQ(german.firstExport.nameFilters,
              (QStringList{
                  QCoreApplication::translate("pelmora::TFRMEX", "Excel workbook (*.xlsx)"),
                  QCoreApplication::translate("pelmora::TFRMEX", "Spreadsheet / CSV file (*.csv)"),
                  QCoreApplication::translate("pelmora::TFRMEX", "Text file (*.txt)")}));
    EXPECT_TRUE(german.exportInstruction.contains(QStringLiteral(".xlsx")))
        << german.exportInstruction.toStdString();
    EXPECT_FALSE(english.exportInstruction.contains(QStringLiteral(".xlsx")));

    EXPECT_EQ(english.messages, QStringList{QStringLiteral("Session file created.")});
    ASSERT_EQ(german.messages.size(), 1);
    EXPECT_EQ(german.messages.front(),
              QCoreApplication::translate("pelmora::TFRMSU", "Session file created."));
    EXPECT_NE(german.messages.front(), english.messages.front());
}

}  // namespace
}  // namespace pelmora::testing
