// One seat per session: this test program is one seat, the session_lock_seat program a
// second one on the same sessions folder, both logging in through the session control
// screen. Lock files of other computers are written by hand in Qt's own format.
#include "app/settings/session_lock.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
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
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "screens/f03_session.h"
#include "screens/screens.h"
#include "support/scripted.h"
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

// The state the other seat reports after each command.
struct SeatState {
    bool loggedIn = false;
    QString reference;  // EditA1
    QString password;   // EditA2
    QString inMemory;   // SessionReference of its record
    bool stockMade = false;
    QString messages;  // joined by " | ", line breaks as "\n"
};

// The other seat: a program of its own in the same working directory.
class OtherSeat {
public:
    OtherSeat() {
        process.setProgram(QStringLiteral(SESSION_LOCK_SEAT));
        process.setWorkingDirectory(QDir::currentPath());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        EXPECT_TRUE(process.waitForStarted());
    }
    ~OtherSeat() {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000))
            process.kill();
    }
    OtherSeat(const OtherSeat&) = delete;
    OtherSeat& operator=(const OtherSeat&) = delete;

    SeatState Send(const QString& command) {
        process.write((command + QLatin1Char('\n')).toUtf8());
        while (!process.canReadLine())
            if (!process.waitForReadyRead(10000)) {
                ADD_FAILURE() << "no answer to " << command.toStdString();
                return {};
            }
        const QStringList fields = QString::fromUtf8(process.readLine()).chopped(1).split('\t');
        if (fields.size() != 6) {
            ADD_FAILURE() << "garbled answer to " << command.toStdString();
            return {};
        }
        return {fields[0] == QStringLiteral("1"), fields[1], fields[2], fields[3],
                fields[4] == QStringLiteral("1"), fields[5]};
    }
    // Sends a command that ends the program; true when it ended normally.
    bool SendLast(const QString& command) {
        process.write((command + QLatin1Char('\n')).toUtf8());
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    void Kill() {
        process.kill();  // SIGKILL
        process.waitForFinished(10000);
    }

private:
    QProcess process;
};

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
// machine id, boot id. Its process cannot be checked from here, only its age.
TEST_F(SessionLock, ALockFromAnotherComputerHoldsUntilItGoesStale) {
    const QByteArray fromLab07 =
        "4242\npelmora\nLAB-PC-07\n0123456789abcdef0123456789abcdef\nboot-of-lab-07\n";
    struct Case {
        const char* name;
        QByteArray contents;
        std::chrono::seconds age;
        QString refusal;  // empty: the login goes through
    };
    const Case cases[] = {
        {"fresh", fromLab07, 0s, OpenElsewhere(QStringLiteral("the computer \"LAB-PC-07\""))},
        {"refreshed 4 minutes ago", fromLab07, 4min,
         OpenElsewhere(QStringLiteral("the computer \"LAB-PC-07\""))},
        {"unreadable", QByteArray(), 0s, OpenElsewhere(QStringLiteral("another computer"))},
        {"untouched for 6 minutes", fromLab07, 6min, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile file(LockPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        SetAge(LockPath, c.age);
        dialogs.infos.clear();
        const QByteArray memory = RecordBytes();
        Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(LoggedIn);
            EXPECT_TRUE(dialogs.infos.isEmpty());
            EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
            continue;
        }
        EXPECT_FALSE(LoggedIn);
        EXPECT_EQ(dialogs.infos, QStringList{c.refusal});
        EXPECT_TRUE(RecordBytes() == memory);
        EXPECT_EQ(ReadWholeFile(LockPath), c.contents) << "the other computer's lock stays";
        ASSERT_TRUE(QFile::remove(LockPath));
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
    EXPECT_LT(QFileInfo(LockPath).lastModified().secsTo(QDateTime::currentDateTime()), 60);

    // Taken over by another computer while this one slept: its lock is not ours to keep.
    {
        QFile file(LockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("4242\npelmora\nLAB-PC-07\n0123456789abcdef0123456789abcdef\nboot\n");
    }
    SetAge(LockPath, 10min);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_GT(QFileInfo(LockPath).lastModified().secsTo(QDateTime::currentDateTime()), 500);

    LogOut();
    EXPECT_FALSE(timer->isActive());
}

// A seat that slept past the stale time finds its session taken over: its saves would
// write its older copy over the new seat's work, so they are refused with a word, and
// its Log Out leaves the new owner's lock alone. A lock removed by hand is taken again.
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

    ASSERT_TRUE(QFile::remove(LockPath));
    dialogs.infos.clear();
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    ASSERT_TRUE(QFile::remove(LockPath));
    dialogs.AnswerYes();
    FRMSC->ButtonB1D->click();
    EXPECT_TRUE(dialogs.infos.isEmpty()) << dialogs.infos.join('|').toStdString();
    EXPECT_NE(ReadWholeFile(SessionPath("GROUP7")), onDisk);
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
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
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(dialogs.infos, QStringList{QStringLiteral("File creation failed.")});
    QFile::setPermissions(cwd.sessionsPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace pelmora
