// One seat per session: this test program is one seat, the session_lock_seat program a
// second one on the same sessions folder, both logging in through the session control
// screen. Lock files of other computers are written by hand in Qt's own format.
#include "app/sessions_folder/session_lock.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMetaObject>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <cerrno>
#include <cstring>

#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/folder_worker.h"
#include "screens/f03_session.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/seat_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;
using namespace std::chrono_literals;

const QString InvalidStudentLogin = QStringLiteral("Invalid Student Login.");
const QString LockPath = QStringLiteral("Sessions/GROUP7.qvs.lock");

QString OpenElsewhere(const QString& computer) {
    return QStringLiteral("This session is already open on ") + computer +
           QStringLiteral(
               ".\r\nLog Out there first, then log in here.\r\nIf that computer was "
               "switched off without logging out, the session opens again after 5 minutes.");
}

QString OpenOnThisComputer() {
    return OpenElsewhere(QStringLiteral("the computer \"") + QSysInfo::machineHostName() +
                         QStringLiteral("\""));
}

QString Transported(QString message) {
    return message.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
}

// Whose lock the file is: the pid on its first line.
qint64 LockOwner(const QString& path = LockPath) {
    qint64 pid = 0;
    QLockFile reader(path);
    return reader.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
}

void SetAge(const QString& path, std::chrono::seconds age) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age.count()),
                                 QFileDevice::FileModificationTime));
}

// The lock's refresh runs on the folder's thread: waits until it has run.
void WaitForTheFolder() {
    RunOnFolder<bool>([] { return true; });
}

QByteArray RecordBytes() {
    return QByteArray(reinterpret_cast<const char*>(&SessionRecord), SessionRecordSize);
}

class SessionLock : public ::testing::Test {
protected:
    void SetUp() override {
        StartOfProgram();
        ShowScreen(ScreenSessionControl);
        auto record = NewSession("GROUP7", "Tulip", "Ann Lee");
        record->StockPrepared[1] = 1;
        record->StockWeight[1] = 10.2F;
        WriteRecordFile(SessionPath("GROUP7"), *record);
    }
    void TearDown() override {
        ReleaseSessionLock();
        LoggedIn = false;
    }

    void Login(const QString& reference, const QString& password) {
        FRMSC->EditA1->setText(reference);
        FRMSC->EditA2->setText(password);
        FRMSC->ButtonA2->click();
    }
    void LogOut() {
        dialogs.AnswerYes();
        FRMSC->ButtonM3->click();
    }

    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
};

TEST_F(SessionLock, ASecondSeatIsRefusedUntilTheFirstLogsOut) {
    // A wrong password leaves no lock behind.
    Login(QStringLiteral("GROUP7"), QStringLiteral("tulip"));
    EXPECT_FALSE(QFile::exists(LockPath));

    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
    const QByteArray onDisk = ReadWholeFile(SessionPath("GROUP7"));

    OtherSeat other;
    SeatState seat = other.Send(QStringLiteral("login GROUP7 Tulip"));
    EXPECT_FALSE(seat.loggedIn);
    EXPECT_EQ(seat.messages, Transported(OpenOnThisComputer()));
    EXPECT_EQ(seat.reference, QStringLiteral("GROUP7")) << "the typed texts stay";
    EXPECT_EQ(seat.password, QStringLiteral("Tulip"));
    EXPECT_EQ(seat.inMemory, QString()) << "nothing loaded";
    // Without the password nobody learns that the session is open.
    seat = other.Send(QStringLiteral("login GROUP7 tulip"));
    EXPECT_EQ(seat.messages, InvalidStudentLogin);
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), onDisk);
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());

    LogOut();
    EXPECT_FALSE(QFile::exists(LockPath));
    seat = other.Send(QStringLiteral("login GROUP7 Tulip"));
    EXPECT_TRUE(seat.loggedIn);
    EXPECT_EQ(seat.messages, QString());

    // The other way round, and this seat's memory stays as it was.
    const QByteArray memory = RecordBytes();
    dialogs.infos.clear();
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(dialogs.infos, QStringList{OpenOnThisComputer()});
    EXPECT_EQ(FRMSC->EditA1->text(), QStringLiteral("GROUP7"));
    EXPECT_EQ(FRMSC->EditA2->text(), QStringLiteral("Tulip"));
    EXPECT_TRUE(RecordBytes() == memory) << "a refused login changes nothing in memory";
}

// Seat A deletes the stock solution while seat B tries to get in and to log out: B's
// old copy never reaches the file.
TEST_F(SessionLock, NoSeatSavesAnOldCopyOverAnother) {
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    OtherSeat seatB;
    EXPECT_FALSE(seatB.Send(QStringLiteral("login GROUP7 Tulip")).loggedIn);

    dialogs.AnswerYes();
    FRMSC->ButtonB1D->click();
    const QByteArray afterDelete = ReadWholeFile(SessionPath("GROUP7"));
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->StockPrepared[1], 0);

    EXPECT_FALSE(seatB.Send(QStringLiteral("logout")).loggedIn);
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), afterDelete);

    LogOut();
    const SeatState seat = seatB.Send(QStringLiteral("login GROUP7 Tulip"));
    EXPECT_TRUE(seat.loggedIn);
    EXPECT_FALSE(seat.stockMade) << "B opens the session as A left it";
    EXPECT_TRUE(seatB.Send(QStringLiteral("logout")).messages.isEmpty());
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->StockPrepared[1], 0);
}

TEST_F(SessionLock, ExitAndClosingTheWindowGiveTheSessionFree) {
    for (const char* command : {"exit", "close"}) {
        SCOPED_TRACE(command);
        OtherSeat other;
        ASSERT_TRUE(other.Send(QStringLiteral("login GROUP7 Tulip")).loggedIn);
        ASSERT_TRUE(QFile::exists(LockPath));
        EXPECT_TRUE(other.SendLast(QString::fromLatin1(command)));
        EXPECT_FALSE(QFile::exists(LockPath));
    }
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_TRUE(LoggedIn);
    dialogs.AnswerYes();
    FRMSC->ButtonM4Click();
    EXPECT_FALSE(QFile::exists(LockPath)) << "Exit here too";
}

TEST_F(SessionLock, ALockLeftByAKilledProgramIsTakenOverAtOnce) {
    OtherSeat other;
    ASSERT_TRUE(other.Send(QStringLiteral("login GROUP7 Tulip")).loggedIn);
    other.Kill();
    ASSERT_TRUE(QFile::exists(LockPath)) << "a killed program cannot clean up";
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_TRUE(LoggedIn);
    EXPECT_TRUE(dialogs.infos.isEmpty()) << dialogs.infos.join(" | ").toStdString();
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
}

// A lock file as a program on another computer writes it: pid, program, computer,
// machine id, boot id. Its process cannot be checked from here, and its time stamp is
// that computer's clock: only a lock that this program has seen unchanged for 5 minutes
// of its own clock is taken over.
TEST_F(SessionLock, ALockFromAnotherComputerIsTakenOnlyWhenSeenUnchangedForFiveMinutes) {
    const QByteArray fromLab07 =
        "4242\npelmora\nLAB-PC-07\n0123456789abcdef0123456789abcdef\nboot-of-lab-07\n";
    const QString lab07 = QStringLiteral("the computer \"LAB-PC-07\"");
    std::chrono::milliseconds now{1000h};
    SetSessionLockClock([&now] { return now; });
    struct ResetClock {
        ~ResetClock() { SetSessionLockClock({}); }
    } resetClock;
    const auto writeLock = [](const QByteArray& contents, std::chrono::seconds age) {
        QFile file(LockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        SetAge(LockPath, age);
    };
    const auto refused = [&](const QString& computer, int minutes) {
        dialogs.infos.clear();
        Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
        EXPECT_FALSE(LoggedIn);
        QString expected = OpenElsewhere(computer);
        if (minutes != 5)
            expected.replace(QStringLiteral("after 5 minutes"),
                             QStringLiteral("after %1 minute%2")
                                 .arg(minutes)
                                 .arg(minutes == 1 ? "" : "s"));
        EXPECT_EQ(dialogs.infos, QStringList{expected});
    };
    // Clocks an hour apart either way change nothing while the owner keeps the lock fresh.
    for (const std::chrono::seconds skew : {std::chrono::seconds(-1h), std::chrono::seconds(1h)}) {
        SCOPED_TRACE(skew.count());
        writeLock(fromLab07, skew);
        const QByteArray memory = RecordBytes();
        refused(lab07, 5);
        EXPECT_TRUE(RecordBytes() == memory);
        now += 3min + 30s;
        refused(lab07, 2);
        writeLock(fromLab07, skew - 1min);  // its owner touches it: seen anew
        now += 3min;
        refused(lab07, 5);
        now += 4min;
        refused(lab07, 1);
        EXPECT_EQ(ReadWholeFile(LockPath), fromLab07) << "the other computer's lock stays";
        now += 1min;
        dialogs.infos.clear();
        Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
        EXPECT_TRUE(LoggedIn) << "unchanged for 5 minutes: left behind";
        EXPECT_TRUE(dialogs.infos.isEmpty());
        EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
        LogOut();
        EXPECT_FALSE(QFile::exists(LockPath));
    }
    // A lock that says nothing readable still holds, for another computer.
    writeLock(QByteArray(), 0s);
    refused(QStringLiteral("another computer"), 5);
    // One planted to be huge (6 GB, sparse) is looked at, not read whole; it holds too,
    // and is taken over like any other once seen unchanged for 5 minutes.
    QFile::remove(LockPath);
    writeLock(fromLab07, 0s);
    ASSERT_EQ(::truncate(QFile::encodeName(LockPath).constData(), 6LL << 30), 0);
    refused(lab07, 5);
    now += 5min;
    dialogs.infos.clear();
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_TRUE(LoggedIn);
    EXPECT_LT(QFileInfo(LockPath).size(), 4096);
    LogOut();
}

// The minutes left agree with their count in each language's own plural forms ("pasado
// 1 minuto", "pasados 3 minutos"), not one form with the number put in front of it. Each
// catalogue is loaded only for its case and removed again.
TEST_F(SessionLock, TheMinutesLeftAgreeWithTheirCount) {
    const QByteArray fromLab07 =
        "4242\npelmora\nLAB-PC-07\n0123456789abcdef0123456789abcdef\nboot-of-lab-07\n";
    std::chrono::milliseconds now{2000h};
    SetSessionLockClock([&now] { return now; });
    struct ResetClock {
        ~ResetClock() { SetSessionLockClock({}); }
    } resetClock;
    struct Case {
        const char* language;
        const char* oneMinute;
        const char* threeMinutes;
    };
    int age = 0;
    for (const Case& c : {Case{"es", "pasado 1 minuto.", "pasados 3 minutos."},
                          Case{"de", "nach 1 Minute.", "nach 3 Minuten."},
                          Case{"en", "after 1 minute.", "after 3 minutes."}}) {
        SCOPED_TRACE(c.language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/pelmora_%1.qm").arg(c.language)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        struct Remove {
            QTranslator* t;
            ~Remove() { QCoreApplication::removeTranslator(t); }
        } remove{&catalogue};
        // A lock its owner touched a moment ago: seen anew, five minutes to wait.
        {
            QFile file(LockPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(fromLab07);
        }
        SetAge(LockPath, std::chrono::seconds(++age));
        QStringList seen;
        for (const auto wait : {0min, 2min, 2min}) {
            now += wait;
            dialogs.infos.clear();
            Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
            ASSERT_FALSE(LoggedIn);
            ASSERT_EQ(dialogs.infos.size(), 1);
            seen << dialogs.infos.front();
        }
        EXPECT_TRUE(seen[1].endsWith(QString::fromUtf8(c.threeMinutes))) << seen[1].toStdString();
        EXPECT_TRUE(seen[2].endsWith(QString::fromUtf8(c.oneMinute))) << seen[2].toStdString();
        EXPECT_TRUE(seen[2].contains(QStringLiteral("LAB-PC-07"))) << seen[2].toStdString();
        now += 2min;  // the lock left behind is taken over: the next case starts afresh
        Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
        ASSERT_TRUE(LoggedIn);
        LogOut();
    }
}

TEST_F(SessionLock, TheOwnerKeepsItsLockFresh) {
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    auto* timer =
        QCoreApplication::instance()->findChild<QTimer*>(QStringLiteral("SessionLockRefresh"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->intervalAsDuration(), 1min);

    SetAge(LockPath, 10min);
    QMetaObject::invokeMethod(timer, "timeout");
    WaitForTheFolder();
    EXPECT_LT(QFileInfo(LockPath).lastModified().secsTo(QDateTime::currentDateTime()), 60);

    // Taken over by another computer while this one slept: its lock is not ours to keep.
    {
        QFile file(LockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("4242\npelmora\nLAB-PC-07\n0123456789abcdef0123456789abcdef\nboot\n");
    }
    SetAge(LockPath, 10min);
    QMetaObject::invokeMethod(timer, "timeout");
    WaitForTheFolder();
    EXPECT_GT(QFileInfo(LockPath).lastModified().secsTo(QDateTime::currentDateTime()), 500);

    LogOut();
    EXPECT_FALSE(timer->isActive());
}

// A seat that slept past the stale time finds its session taken over: its saves would
// write its older copy over the new seat's work, so they are refused with a word, and
// its Log Out leaves the new owner's lock alone.
TEST_F(SessionLock, ASeatWhoseLockWasTakenOverSavesNothing) {
    const QByteArray fromLab07 =
        "4242\npelmora\nLAB-PC-07\n0123456789abcdef0123456789abcdef\nboot-of-lab-07\n";
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    const QByteArray onDisk = ReadWholeFile(SessionPath("GROUP7"));
    {
        QFile file(LockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fromLab07);
    }
    dialogs.AnswerYes();
    FRMSC->ButtonB1D->click();  // delete the stock solution
    ASSERT_EQ(dialogs.infos.size(), 1);
    EXPECT_TRUE(dialogs.infos[0].startsWith(
        QStringLiteral("This session has been opened on another computer")));
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), onDisk);

    LogOut();
    EXPECT_EQ(dialogs.infos.size(), 2);
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), onDisk);
    EXPECT_EQ(ReadWholeFile(LockPath), fromLab07) << "the new owner's lock stays";

}

// Seat A's lock is removed; seat B logs in, saves a deletion and logs out, which removes
// B's lock. A then finds no lock at all: it must neither take one quietly nor save its
// older copy over B's work.
TEST_F(SessionLock, ATakeoverFollowedByAReleaseKeepsTheNewSeatsWork) {
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    ASSERT_TRUE(QFile::remove(LockPath));
    OtherSeat seatB;
    ASSERT_TRUE(seatB.Send(QStringLiteral("login GROUP7 Tulip")).loggedIn);
    EXPECT_FALSE(seatB.Send(QStringLiteral("delete-stock")).stockMade);
    EXPECT_FALSE(seatB.Send(QStringLiteral("logout")).loggedIn);
    ASSERT_FALSE(QFile::exists(LockPath));
    const QByteArray workOfB = ReadWholeFile(SessionPath("GROUP7"));
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->StockPrepared[1], 0);

    dialogs.AnswerYes();
    FRMSC->ButtonM3->click();  // A's Log Out
    EXPECT_FALSE(LoggedIn);
    ASSERT_EQ(dialogs.infos.size(), 1);
    EXPECT_TRUE(dialogs.infos[0].startsWith(
        QStringLiteral("This session has been opened on another computer")));
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), workOfB);
    EXPECT_FALSE(QFile::exists(LockPath)) << "no lock taken again";
}

TEST_F(SessionLock, ASessionThatCannotBeShownGivesItsLockBack) {
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    SessionRecord.CurrentMaterial = 0;
    ShowScreen(ScreenSessionControl);
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(QFile::exists(LockPath));
}

// Where no lock can be written the login goes on as it always did, and the save at
// Log Out fails as it always did.
TEST_F(SessionLock, AReadOnlySessionsFolderLogsInAsBefore) {
    const QByteArray sessions = cwd.sessionsPath().toLocal8Bit();
    const QByteArray session = ReadWholeFile(SessionPath("GROUP7"));
    struct Unmount {
        const char* path = nullptr;
        ~Unmount() {
            if (path != nullptr)
                umount(path);
        }
    } unmount;
    if (geteuid() == 0) {
        // Folder rights do not stop root: a read-only file system does.
        if (mount("tmpfs", sessions.constData(), "tmpfs", 0, "size=2m") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        unmount.path = sessions.constData();
        QFile file(SessionPath("GROUP7"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(session), session.size());
        file.close();
        ASSERT_EQ(mount("tmpfs", sessions.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    } else {
        ASSERT_TRUE(QFile::setPermissions(cwd.sessionsPath(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral("Ann Lee"));
    EXPECT_FALSE(QFile::exists(LockPath));
    LogOut();
    EXPECT_TRUE(LoggedIn) << "a Log Out that could not save keeps the work";
    EXPECT_EQ(dialogs.infos, QStringList{QStringLiteral("File creation failed.")});
    LoggedIn = false;
    QFile::setPermissions(cwd.sessionsPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}


// Links and special files planted at a session's or a lock's name: nothing is written
// through a link, nothing waits on a pipe, and a lock is a regular file or nothing.
TEST_F(SessionLock, LinksAndSpecialFilesAreNeverFollowed) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("teacher.txt"));
    WriteFile(target, "the teacher's own file\n");
    const auto plantLink = [](const QString& to, const QString& at) {
        QFile::remove(at);
        ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()),
                  0);
    };
    const auto plantPipe = [](const QString& at) {
        QFile::remove(at);
        ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0660), 0);
    };
    const QByteArray session = ReadWholeFile(SessionPath("GROUP7"));

    // The name where Qt's lock files once kept a helper file is never opened: a pipe
    // there would hold the login up for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(LockPath + QStringLiteral(".rmlock")).constData(), 0660), 0);
    // At the lock's name: a link (to a file, and dangling) or a pipe is replaced by the lock.
    for (const char* planted : {"link", "dangling link", "pipe"}) {
        SCOPED_TRACE(planted);
        const QString name(QString::fromLatin1(planted));
        if (name == QStringLiteral("link"))
            plantLink(target, LockPath);
        else if (name == QStringLiteral("dangling link"))
            plantLink(elsewhere.filePath(QStringLiteral("none")), LockPath);
        else
            plantPipe(LockPath);
        Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
        EXPECT_TRUE(LoggedIn);
        ASSERT_EQ(LookAt(LockPath).kind, FolderEntry::Regular);
        EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
        LogOut();
    }
    EXPECT_EQ(ReadWholeFile(target), QByteArray("the teacher's own file\n"));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("none"))));

    // A folder with a file in it cannot be cleared: the session still opens.
    ASSERT_TRUE(QDir().mkpath(LockPath + QStringLiteral("/inside")));
    dialogs.infos.clear();
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_TRUE(LoggedIn) << dialogs.infos.join(QLatin1Char('|')).toStdString();
    LogOut();
    ASSERT_TRUE(QDir(LockPath).removeRecursively());

    // At the session's name: a link to a good session, or a pipe, opens nothing.
    WriteFile(elsewhere.filePath(QStringLiteral("real.qvs")), session);
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "link");
        if (pipe)
            plantPipe(SessionPath("GROUP7"));
        else
            plantLink(elsewhere.filePath(QStringLiteral("real.qvs")), SessionPath("GROUP7"));
        dialogs.infos.clear();
        Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
        EXPECT_FALSE(LoggedIn);
        EXPECT_EQ(dialogs.infos, QStringList{InvalidStudentLogin});
        EXPECT_FALSE(QFile::exists(LockPath));
    }

    // Replaced by a link while a seat works: the seat's save writes nothing through it.
    QFile::remove(SessionPath("GROUP7"));
    WriteFile(SessionPath("GROUP7"), session);
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    plantLink(target, SessionPath("GROUP7"));
    dialogs.infos.clear();
    dialogs.AnswerYes();
    FRMSC->ButtonB1D->click();
    ASSERT_EQ(dialogs.infos.size(), 1);
    EXPECT_TRUE(dialogs.infos[0].startsWith(
        QStringLiteral("This session has been opened on another computer")));
    EXPECT_EQ(ReadWholeFile(target), QByteArray("the teacher's own file\n"));
}

}  // namespace
}  // namespace pelmora
