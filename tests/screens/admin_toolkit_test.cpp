// The teacher's toolkit in pelmora-admin, run as the real program in a temporary
// class folder: sessions from a roster (byte for byte what the supervisor screen
// writes), the class's progress, and grading against the hidden percentages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "screens/f04_supervisor.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

QStringList SessionFiles() {
    return QDir(QStringLiteral("Sessions")).entryList(QDir::Files, QDir::Name);
}

class AdminToolkit : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
    }
    TemporaryWorkingDirectory cwd;
};

const QByteArray Header = "reference,password,name,amma1,ace2,amma3,ace3\n";

TEST_F(AdminToolkit, EveryBadRowIsReportedAndNothingWrittenThenTheCorrectedRosterIsWritten) {
    WriteText(QStringLiteral("class.csv"), Header +
                                               "A1,p,Ann,1,1,1,1\n"
                                               ",p,No reference,1,1,1,1\n"
                                               "A/B,p,Slash,1,1,1,1\n"
                                               "a1,p,Twice,1,1,1,1\n"
                                               "A4,p,Range,0.09,,,\n"
                                               "A5,p\n");
    const AdminRun bad = RunAdmin({"create-sessions", "class.csv", "--text-records"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, QString());
    EXPECT_EQ(bad.err,
              "class.csv:3: empty reference\n"
              "class.csv:4: reference \"A/B\" cannot name a file: it holds /, \\, : or a control "
              "character\n"
              "class.csv:5: reference \"A1\" is also on line 2\n"
              "class.csv:6: amma1 \"0.09\" is not a percentage from 0.1 to 3.0\n"
              "class.csv:7: 2 fields where the header has 7\n"
              "pelmora-admin create-sessions: nothing was written.\n");
    EXPECT_TRUE(SessionFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("class-key.csv")));

    WriteText(QStringLiteral("class.csv"), Header +
                                               "A1,p,Ann,1,1,1,1\n"
                                               "A3,p,Slash,1,1,1,1\n"
                                               "a4,,Range,0.1,,,\n");
    const AdminRun good =
        RunAdmin({"create-sessions", "class.csv", "--text-records", "--seed", "9"});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_EQ(SessionFiles(), QStringList({"A1.qvs", "A3.qvs", "A4.qvs"}));
    // The text records hold the answers: the teacher's, beside the key.
    for (const char* name : {"A1.txt", "A3.txt", "A4.txt"}) {
        const QFileInfo record(QString::fromLatin1(name));
        EXPECT_TRUE(record.isFile()) << name;
        EXPECT_EQ(record.permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions())
            << name;
    }
    const QFileInfo key(QStringLiteral("class-key.csv"));
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions())
        << "the passwords are for the teacher's eyes";
    const QByteArray keyText = ReadWholeFile(key.filePath());
    EXPECT_TRUE(
        keyText.startsWith("\xEF\xBB\xBFreference,name,password,amma1,ace2,amma3,ace3,account\r\n"
                           "A1,Ann,p,1,1,1,1,\r\nA3,Slash,p,1,1,1,1,\r\nA4,Range,"));
    auto a4 = ReadRecordFile(SessionPath(QStringLiteral("A4")));
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->LabelPercent[1], 0.1F);
    EXPECT_TRUE(keyText.contains(QByteArray("A4,Range,") + a4->SessionPassword.str().c_str()));
}

TEST_F(AdminToolkit, ARosterRowGivesTheSupervisorScreensFilesByteForByte) {
    ScriptedDialogs dialogs;
    TemporarySettings settings;
    StartOfProgram();
    ShowScreen(ScreenSupervisor);
    const QString password = QStringLiteral("a password of forty characters, exactly");
    FRMSU->EditB1->setFocus();
    TypeInto(FRMSU->EditB1, QStringLiteral("group7"));
    FRMSU->EditB2->setText(password);
    FRMSU->EditB3->setText(QStringLiteral("Zo\u00eb Lindqvist \u03a9"));
    FRMSU->EditC1->setText(QStringLiteral("2.345"));
    FRMSU->EditC2->setText(QStringLiteral(" 0.5"));
    FRMSU->EditC3->setText(QStringLiteral("3"));
    FRMSU->EditC4->setText(QStringLiteral("1e0"));
    FRMSU->CheckBox1->setChecked(true);
    FRMSU->Button1->click();
    FRMSU->CheckBox1->setChecked(false);
    ASSERT_EQ(dialogs.infos, QStringList{QStringLiteral("Session file created.")});
    const QByteArray screenFile = ReadWholeFile(QStringLiteral("Sessions/GROUP7.qvs"));
    const QByteArray screenText = ReadWholeFile(QStringLiteral("Sessions/GROUP7.txt"));
    ASSERT_EQ(screenFile.size(), static_cast<qsizetype>(SessionRecordSize));
    ASSERT_TRUE(QDir(QStringLiteral("Sessions")).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Sessions")));

    WriteText(QStringLiteral("roster.csv"), Header + "group7,\"" + password.toUtf8() +
                                                "\",Zo\u00eb Lindqvist \u03a9,2.345, 0.5,3,1e0\n");
    const AdminRun run = RunAdmin({"create-sessions", "roster.csv", "--text-records"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The header carries no date or time: the whole file is the same.
    EXPECT_TRUE(ReadWholeFile(QStringLiteral("Sessions/GROUP7.qvs")) == screenFile);
    EXPECT_EQ(ReadWholeFile(QStringLiteral("GROUP7.txt")), screenText);
}

TEST_F(AdminToolkit, ExistingFilesAreReplacedOnlyWhenAsked) {
    WriteText(QStringLiteral("class.csv"), Header + "OLD,p,New name,1,1,1,1\nNEW,p,n,1,1,1,1\n");
    const auto old = NewSession("OLD", "p", "Old name");
    WriteRecordFile(SessionPath(QStringLiteral("OLD")), *old);
    const AdminRun refused = RunAdmin({"create-sessions", "class.csv"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(
        refused.err.startsWith("class.csv:2: Sessions/OLD.qvs exists; --add keeps it, --replace "
                               "replaces it\n"))
        << refused.err.toStdString();
    EXPECT_EQ(SessionFiles(), QStringList{"OLD.qvs"});
    EXPECT_EQ(ReadRecordFile(SessionPath(QStringLiteral("OLD")))->StudentName.str(), "Old name");

    const AdminRun replaced = RunAdmin({"create-sessions", "class.csv", "--replace"});
    EXPECT_EQ(replaced.status, 0) << replaced.err.toStdString();
    EXPECT_EQ(ReadRecordFile(SessionPath(QStringLiteral("OLD")))->StudentName.str(), "New name");
    EXPECT_EQ(SessionFiles(), QStringList({"NEW.qvs", "OLD.qvs"}));

    // The key holds every password: never where students read, nor over the roster.
    for (const char* key : {"Sessions/key.csv", "class.csv"}) {
        const AdminRun misplaced =
            RunAdmin({"create-sessions", "class.csv", "--replace", "--key", key});
        EXPECT_EQ(misplaced.status, 1) << key;
        EXPECT_TRUE(misplaced.err.contains("nothing was written")) << key;
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("Sessions/key.csv")));
}

TEST_F(AdminToolkit, TheSameSeedGivesTheSameClass) {
    WriteText(QStringLiteral("class.csv"), Header + "A,,n,,,,\nB,,n,,1,,\n");
    QByteArray keys[3];
    const char* seeds[] = {"12345", "12345", "54321"};
    for (int i = 0; i < 3; ++i) {
        const AdminRun run = RunAdmin(
            {"create-sessions", "class.csv", "--replace", "--seed", seeds[i], "--key", "k.csv"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        keys[i] = ReadWholeFile(QStringLiteral("k.csv"));
    }
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_NE(keys[0], keys[2]);
    EXPECT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "-1"}).status, 2);
}

TEST_F(AdminToolkit, ProgressListsEveryFileAndNamesTheDamagedOne) {
    WriteText(QStringLiteral("class.csv"), Header + "FRESH,p,Fay,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}).status, 0);
    auto worked = NewSession("WORKED", "p", "Wes");
    worked->StockPrepared[1] = 1;
    for (int k : {1, 2, 3})
        worked->SolutionPrepared[1][k] = 1;
    worked->SpectrumMeasured[1][2] = 1;
    worked->SolutionPrepared[4][10] = worked->SpectrumMeasured[4][10] = 1;
    WriteRecordFile(SessionPath(QStringLiteral("WORKED")), *worked);
    WriteText(SessionPath(QStringLiteral("BROKEN")), QByteArray(2232, '\x01'));

    const AdminRun run = RunAdmin({"progress", "--csv"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // For a spreadsheet: a byte-order mark, and CR LF after every line.
    ASSERT_TRUE(run.outBytes.startsWith("\xEF\xBB\xBFreference,name,")) << run.out.toStdString();
    ASSERT_TRUE(run.out.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = run.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    const auto withoutTime = [](QString line) {
        return line.replace(
            QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d")),
            QStringLiteral("T"));
    };
    EXPECT_EQ(withoutTime(lines[1]),
              "BROKEN,,T,\"not a session file: 2232 bytes, not 482632\",,,,,,,,,,,,");
    EXPECT_EQ(withoutTime(lines[2]), "FRESH,Fay,T,session,no,0,0,no,0,0,0,0,0,0,0,0");
    EXPECT_EQ(withoutTime(lines[3]), "WORKED,Wes,T,session,yes,3,1,no,0,0,0,0,1,1,0,0");
    EXPECT_TRUE(RunAdmin({"progress"}).out.contains("WORKED     Wes"));
}

TEST_F(AdminToolkit, GradeComparesWithTheHiddenPercentages) {
    WriteText(QStringLiteral("class.csv"),
              Header + "A,p,Ann,0.5,2,1.5,0.25\nB,p,Bo,0.5,2,1.5,0.25\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}).status, 0);
    WriteText(QStringLiteral("results.csv"),
              "reference,amma1,ace2,amma3,ace3\n"
              "a,0.55,1.8,1.5,0.3\n"
              "B,0.45,2.5,,0.2\n"
              "Z,1,1,1,1\n");
    const AdminRun run = RunAdmin({"grade", "results.csv", "--csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "results.csv:4: no session \"Z\" in the sessions folder\n");
    EXPECT_TRUE(run.out.contains("\r\nA,Ann,10.00,-10.00,0.00,20.00,52.8,\r\n"));
    EXPECT_TRUE(run.out.contains("\r\nB,Bo,-10.00,25.00,,-20.00,13.9,\r\n"));
}

TEST_F(AdminToolkit, EveryCommandFollowsTheSameConventions) {
    const AdminRun version = RunAdmin({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "pelmora-admin " PELMORA_VERSION "\n");
    for (const char* command : {"create-sessions", "progress", "grade"}) {
        SCOPED_TRACE(command);
        const AdminRun help = RunAdmin({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: pelmora-admin ") + command));
        const AdminRun usage = RunAdmin({command, "--no-such-option"});
        EXPECT_EQ(usage.status, 2);
        EXPECT_TRUE(usage.out.isEmpty());
        EXPECT_TRUE(usage.err.contains(QStringLiteral("pelmora-admin ") + command));
    }
    EXPECT_EQ(RunAdmin({"grade", "missing.csv"}).status, 1);
    EXPECT_EQ(RunAdmin({"create-sessions", "missing.csv"}).status, 1);
    // A sessions folder that the settings name but that is missing is an error, never a
    // quiet turn to another folder.
    QTemporaryDir configHome;
    ASSERT_TRUE(QDir(configHome.path()).mkpath(QStringLiteral("Quarv")));
    WriteText(configHome.filePath(QStringLiteral("Quarv/Pelmora.ini")),
              "[Sessions]\nFolder=" + cwd.path().toUtf8() + "/Gone\n");
    const AdminRun noFolder = RunAdmin({"progress"}, configHome.path());
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_TRUE(noFolder.err.contains("does not exist")) << noFolder.err.toStdString();
}

}  // namespace
}  // namespace pelmora
