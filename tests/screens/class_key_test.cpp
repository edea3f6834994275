// create-sessions and its answer key: a run stopped half-way (killed, or sent a signal)
// never leaves a key that lists values no session file holds, and running it again
// finishes the job; the key's account column; names in any script from the roster to
// the student's login; and the rule by which a seat's lock is respected or taken over.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include "app/common.h"
#include "model/csv.h"
#include "model/session_files.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/class_driver.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

const QByteArray Header = "reference,password,name,amma1,ace2,amma3,ace3\n";

class ClassKey : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
    }
    TemporaryWorkingDirectory cwd;
};

// The key's rows, each with its fields, the header first.
std::vector<std::vector<std::string>> KeyRows(const QString& path) {
    const QByteArray text = ReadWholeFile(path);
    std::vector<std::vector<std::string>> rows;
    for (const CsvRecord& record :
         ReadCsv(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).records)
        rows.push_back(record.fields);
    return rows;
}

// Every row of the key names the password and percentages its session file holds.
void ExpectKeyAgreesWithFiles(const QString& key, int sessions) {
    const auto rows = KeyRows(key);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(sessions) + 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto record = ReadRecordFile(SessionPath(QString::fromStdString(row[0])));
        ASSERT_NE(record, nullptr) << row[0];
        EXPECT_EQ(row[2], record->SessionPassword.str()) << row[0];
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(std::stof(row[2 + static_cast<std::size_t>(n)]), record->LabelPercent[n])
                << row[0] << " " << n;
    }
}

// Whether the process is stopped (SIGSTOP), as /proc says.
bool IsStopped(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end > 0 && text.mid(end + 2, 1) == "T";
}

TEST_F(ClassKey, AStoppedRunLeavesTheOldKeyAndTheNextRunFinishes) {
    WriteText("class.csv", Header + "A,,Ann,,,,\nB,,Bo,,,,\nC,,Cy,,,,\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    const QByteArray oldKey = ReadWholeFile("class-key.csv");
    const QByteArray oldB = ReadWholeFile(SessionPath("B"));

    struct Case {
        int signal;  // SIGKILL: killed there; otherwise sent the signal and let go on
        const char* seed;
    } const cases[] = {{SIGKILL, "2"}, {SIGTERM, "3"}, {SIGINT, "4"}, {SIGHUP, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        QTemporaryDir scratch;
        QProcess run;
        run.setProcessEnvironment(AdminEnvironment(scratch));
        run.start(QStringLiteral(PELMORA_ADMIN_STOPS),
                  {"create-sessions", "class.csv", "--replace", "--seed", c.seed});
        ASSERT_TRUE(run.waitForStarted(60000));
        QElapsedTimer waited;
        waited.start();
        while (!IsStopped(run.processId()) && waited.elapsed() < 60000)
            QThread::msleep(20);
        ASSERT_TRUE(IsStopped(run.processId())) << "it never reached its first session";
        // Said as soon as it was written: a teacher sees how far it got.
        run.waitForReadyRead(5000);
        EXPECT_EQ(run.readAllStandardOutput(), "Wrote session A: Sessions/A.qvs\n");
        ::kill(static_cast<pid_t>(run.processId()), c.signal);
        if (c.signal != SIGKILL)
            ::kill(static_cast<pid_t>(run.processId()), SIGCONT);
        ASSERT_TRUE(run.waitForFinished(60000));
        if (c.signal == SIGKILL) {
            EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);
        } else {
            EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.exitCode(), 1);
            EXPECT_EQ(run.readAllStandardError(),
                      "pelmora-admin create-sessions: stopped by a signal. Made anew: A. The "
                      "answer key class-key.csv was not written and is as it was; running the "
                      "command again finishes the job.\n");
        }
        EXPECT_EQ(ReadWholeFile("class-key.csv"), oldKey);
        EXPECT_TRUE(ReadWholeFile(SessionPath("B")) == oldB) << "nothing after A was written";
        const auto a = ReadRecordFile(SessionPath("A"));
        ASSERT_NE(a, nullptr);
        EXPECT_NE(KeyRows("class-key.csv")[1][2], a->SessionPassword.str()) << "A is made anew";
    }

    // The sessions made anew hold no work: the next run replaces them again, says nothing
    // of changed values, and its key agrees with every file.
    const AdminRun again = RunAdmin({"create-sessions", "class.csv", "--replace", "--seed", "6"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out.count("Wrote session "), 3) << again.out.toStdString();
    ASSERT_NO_FATAL_FAILURE(ExpectKeyAgreesWithFiles("class-key.csv", 3));
    WriteText("results.csv", "reference,amma1,ace2,amma3,ace3\nA,1,1,1,1\nB,1,1,1,1\nC,1,1,1,1\n");
    const AdminRun graded = RunAdmin({"grade", "results.csv", "--key", "class-key.csv"});
    EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
    EXPECT_FALSE(graded.err.contains("holds other percentages")) << graded.err.toStdString();
}

TEST_F(ClassKey, AStoppedFirstRunIsFinishedByAdd) {
    // Stopped before it ever wrote a key: --add keeps A and lists it from its file.
    WriteText("class.csv", Header + "A,,Ann,,,,\nB,,Bo,,,,\n");
    QTemporaryDir scratch;
    QProcess run;
    run.setProcessEnvironment(AdminEnvironment(scratch));
    run.start(QStringLiteral(PELMORA_ADMIN_STOPS), {"create-sessions", "class.csv"});
    ASSERT_TRUE(run.waitForStarted(60000));
    QElapsedTimer waited;
    waited.start();
    while (!IsStopped(run.processId()) && waited.elapsed() < 60000)
        QThread::msleep(20);
    ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
    ::kill(static_cast<pid_t>(run.processId()), SIGCONT);
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_TRUE(run.readAllStandardError().endsWith(
        "running the command again with --replace finishes the job.\n"));
    EXPECT_FALSE(QFileInfo::exists("class-key.csv"));
    const QByteArray madeA = ReadWholeFile(SessionPath("A"));

    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--add"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_TRUE(ReadWholeFile(SessionPath("A")) == madeA);
    ASSERT_NO_FATAL_FAILURE(ExpectKeyAgreesWithFiles("class-key.csv", 2));
}

TEST_F(ClassKey, TheKeyEndsWithTheAccountColumnAndAnOlderKeyGainsIt) {
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}).status, 0);
    EXPECT_EQ(ReadWholeFile("class-key.csv"),
              "\xEF\xBB\xBFreference,name,password,amma1,ace2,amma3,ace3,account\r\n"
              "A,Ann,pa,1,1,1,1,\r\n");
    // A key as earlier versions wrote it, without the column: --add reads it and writes
    // it whole with the column.
    WriteText("class-key.csv",
              "reference,name,password,amma1,ace2,amma3,ace3\r\nA,Ann,pa,1,1,1,1\r\n");
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,2,2,2,2\n");
    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--add"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_EQ(ReadWholeFile("class-key.csv"),
              "\xEF\xBB\xBFreference,name,password,amma1,ace2,amma3,ace3,account\r\n"
              "A,Ann,pa,1,1,1,1,\r\nB,Bo,pb,2,2,2,2,\r\n");
}

TEST_F(ClassKey, NamesInAnyScriptAreTheScreensNames) {
    // A sessions folder and a teacher's folder with letters beyond ASCII.
    const QString sessions = cwd.path() + QStringLiteral("/Klasse-Gr\u00f6\u00dfe");
    const QString teacher = cwd.path() + QStringLiteral("/Lehrer-M\u00fcller");
    ASSERT_TRUE(QDir().mkdir(sessions));
    ASSERT_TRUE(QDir().mkdir(teacher));
    QTemporaryDir configHome;
    ASSERT_TRUE(QDir(configHome.path()).mkpath("Quarv"));
    WriteText(configHome.filePath("Quarv/Pelmora.ini"),
              "[Sessions]\nFolder=" + sessions.toUtf8() + "\n");
    WriteText(teacher + "/class.csv", Header + "gr\xC3\xBCn,Tulip,J\xC3\xBCrgen,1,1,1,1\n");
    const AdminRun made = RunAdmin(
        {"create-sessions", teacher + "/class.csv", "--text-records", "--key", teacher + "/key.csv"},
        configHome.path());
    EXPECT_EQ(made.status, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("Created 1 session in " + sessions)) << made.out.toStdString();
    EXPECT_EQ(QDir(sessions).entryList(QDir::Files), QStringList{QStringLiteral("GR\u00dcN.qvs")});
    EXPECT_TRUE(QFileInfo::exists(teacher + QStringLiteral("/GR\u00dcN.txt")));

    // The student logs in at the screens on the file pelmora-admin wrote.
    {
        ScriptedDialogs dialogs;
        TemporarySettings settings;
        SetSessionsFolder(sessions.toStdString());
        FreshProgram();
        ClassDriver at(dialogs);
        EXPECT_NO_FATAL_FAILURE(at.StudentLogsIn(QStringLiteral("GR\u00dcN"), "Tulip"));
        if (LoggedIn) {
            EXPECT_NO_FATAL_FAILURE(at.LogsOut());
        }
        SetSessionsFolder({});
    }

    const AdminRun progress = RunAdmin({"progress"}, configHome.path());
    EXPECT_EQ(progress.status, 0) << progress.err.toStdString();
    EXPECT_TRUE(progress.out.contains(QStringLiteral("GR\u00dcN"))) << progress.out.toStdString();
    EXPECT_FALSE(progress.out.contains("another name")) << progress.out.toStdString();
    WriteText("results.csv", "reference,amma1,ace2,amma3,ace3\ngr\xC3\xBCn,1,1,1,1\n");
    for (const QStringList& key : {QStringList{}, QStringList{"--key", teacher + "/key.csv"}}) {
        const AdminRun graded = RunAdmin(QStringList{"grade", "results.csv"} + key,
                                         configHome.path());
        EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
        EXPECT_TRUE(graded.out.contains(QStringLiteral("J\u00fcrgen"))) << graded.out.toStdString();
    }
}

// A lock's content as a seat writes it: process, program, computer, machine and boot
// ids, token.
QByteArray LockSaying(qint64 pid, const QByteArray& program, const QByteArray& host,
                      const QByteArray& machine, const QByteArray& boot) {
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot +
           "\nT0KEN\n000000000001\n";
}

TEST_F(ClassKey, ReplaceRespectsALiveSeatsLockAndTakesOverOneLeftBehind) {
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (machine.isEmpty() || boot.isEmpty())
        GTEST_SKIP() << "this computer has no machine or boot id";
    // A process that has ended: its number names nobody now.
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForStarted(60000));
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(60000));
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    QFile comm("/proc/self/comm");
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QByteArray self = comm.readAll().trimmed();

    struct Case {
        const char* what;
        QByteArray lock;
        bool respected;
        QByteArray host;
    } const cases[] = {
        {"another computer's, just made",
         LockSaying(gone, "pelmora", "LAB-PC-07", QByteArray(machine).replace(0, 1, "x"), boot),
         true, "LAB-PC-07"},
        {"this computer's, its program running", LockSaying(::getpid(), self, here, machine, boot),
         true, here},
        {"this computer's, its process gone", LockSaying(gone, "pelmora", here, machine, boot),
         false, {}},
        {"this computer's, from before a restart",
         LockSaying(::getpid(), self, here, machine, QByteArray(boot).replace(0, 1, "x")), false,
         {}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray name = "Ann " + QByteArray::number(++round);
        WriteText("class.csv", Header + "A,pa," + name + ",1,1,1,1\n");
        ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--replace"}).status, 0);
        WriteText("Sessions/A.qvs.lock", c.lock);
        const QByteArray before = ReadWholeFile(SessionPath("A"));
        WriteText("class.csv", Header + "A,pa,Replaced,1,1,1,1\n");
        const AdminRun run = RunAdmin({"create-sessions", "class.csv", "--replace"});
        if (c.respected) {
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.startsWith("class.csv:2: A is open in Pelmora on the computer \"" +
                                           QString::fromUtf8(c.host) + "\"; it was left as it is\n"))
                << run.err.toStdString();
            EXPECT_TRUE(ReadWholeFile(SessionPath("A")) == before);
            EXPECT_EQ(ReadWholeFile("Sessions/A.qvs.lock"), c.lock);
        } else {
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_EQ(ReadRecordFile(SessionPath("A"))->StudentName.str(), "Replaced");
            EXPECT_FALSE(QFileInfo::exists("Sessions/A.qvs.lock"));
        }
        QFile::remove("Sessions/A.qvs.lock");
    }
}

}  // namespace
}  // namespace pelmora
