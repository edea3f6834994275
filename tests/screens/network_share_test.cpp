// The sessions folder on the shares schools have: a Samba server mounted through
// smbnetfs, and an SSH server mounted through sshfs, each on two lab computers of their
// own (host name, machine id, mount), started by tests/shares/lab_network.sh on this
// machine and removed at the end. Every seat is the program's screens run as a student
// account on one of those computers, and the class window runs as the teacher's account
// on one of them. The same cases run on both shares.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <memory>
#include <thread>

#include "app/class_window/class_table_model.h"
#include "support/scripted.h"
#include "tests/screens/seat_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;
using namespace std::chrono_literals;

const QString Script = QStringLiteral(LAB_NETWORK_SCRIPT);

QString Transported(QString message) {
    return message.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
}

// The lab, once for all cases: up before the first, down after the last.
class Lab {
public:
    bool Up() {
        // The lab's accounts pass through it to their homes and the mount.
        if (!folder.isValid() || !QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
            return false;
        state = folder.filePath(QStringLiteral("lab"));
        if (Script_({QStringLiteral("up"), state}) != 0)
            return false;
        QProcess info;
        info.start(QStringLiteral("bash"), {Script, QStringLiteral("info"), state});
        info.waitForFinished(60000);
        for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                values.insert(QString::fromUtf8(line.left(equals)),
                              QString::fromUtf8(line.mid(equals + 1)));
        }
        up = true;
        // The student logged in to each computer uses the share as the sessions folder, set
        // the way a lab sets it.
        for (const auto& [computer, role] :
             {std::pair{"smb1", "student1"}, {"smb2", "student2"}, {"ssh1", "student1"},
              {"ssh2", "student2"}})
            if (Run(QString::fromLatin1(computer), QString::fromLatin1(role),
                    {QStringLiteral(PELMORA_ADMIN), QStringLiteral("set-sessions-folder"),
                     value(QStringLiteral("mount"))}) != 0)
                return false;
        return true;
    }
    void Down() {
        if (!state.isEmpty())
            Script_({QStringLiteral("down"), state});
    }

    QString value(const QString& key) const { return values.value(key); }
    int Run(const QString& computer, const QString& role, const QStringList& command) const {
        return Script_(QStringList{QStringLiteral("run"), state, computer, role,
                                   QStringLiteral("--")} +
                       command);
    }
    QStringList Launcher(const QString& computer, const QString& role) const {
        return {QStringLiteral("bash"), Script, QStringLiteral("run"), state, computer, role,
                QStringLiteral("--")};
    }
    int Server(const QString& kind, const QString& action) const {
        return Script_({QStringLiteral("server"), state, kind, action});
    }
    int Drop(const QString& computer) const {
        return Script_({QStringLiteral("drop"), state, computer});
    }
    // `role` logs in on the computer in place of its student, its share mounted anew.
    int Remount(const QString& computer, const QString& role = QString()) const {
        QStringList arguments{QStringLiteral("remount"), state, computer};
        if (!role.isEmpty())
            arguments << role;
        return Script_(arguments);
    }
    // A session file on the server's own disk, as the file server holds it.
    QString ServerPath(const QString& kind, const QString& reference) const {
        return value(kind + QStringLiteral(".export")) + QLatin1Char('/') + reference +
               QStringLiteral(".qvs");
    }

    bool up = false;

private:
    int Script_(const QStringList& arguments) const {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral("bash"), QStringList{Script} + arguments);
        if (!process.waitForFinished(300000)) {
            process.kill();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/pelmora-lab-XXXXXX")};
    QString state;
    QHash<QString, QString> values;
};

Lab* lab = nullptr;

// The class window as the teacher opens it on a lab computer: the probe program runs the
// real window there and says each row it shows anew (see class_window_probe.cpp).
class ClassWindowAt {
public:
    explicit ClassWindowAt(const QStringList& launcher) {
        probe.setProgram(launcher.value(0));
        probe.setArguments(launcher.mid(1) << QStringLiteral(CLASS_WINDOW_PROBE));
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start();
        EXPECT_TRUE(probe.waitForStarted());
    }
    ~ClassWindowAt() {
        probe.closeWriteChannel();
        if (!probe.waitForFinished(30000))
            probe.kill();
    }
    ClassWindowAt(const ClassWindowAt&) = delete;
    ClassWindowAt& operator=(const ClassWindowAt&) = delete;

    // Reads what the window says until the row of `reference` is as `wanted` would have
    // it; false when it is not within ten of the window's looks at the folder.
    bool WaitFor(const QString& reference, const std::function<bool(const QStringList&)>& wanted) {
        QDeadlineTimer limit(30s);
        while (!wanted(Row(reference))) {
            if (!probe.canReadLine() && !probe.waitForReadyRead(int(limit.remainingTime())))
                return false;
            while (probe.canReadLine()) {
                const QString line = QString::fromUtf8(probe.readLine()).chopped(1);
                said << line;
                const QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.value(0) == QLatin1String("row"))
                    rows.insert(fields.value(1 + ClassTableModel::ReferenceColumn), fields.mid(1));
                else if (fields.value(0) == QLatin1String("gone"))
                    rows.remove(fields.value(1));
            }
        }
        return true;
    }
    // The row's cells as the window shows them now; empty while it shows none.
    QStringList Row(const QString& reference) const { return rows.value(reference); }
    std::string Said() const { return said.join(QLatin1Char('\n')).toStdString(); }

private:
    QProcess probe;
    QHash<QString, QStringList> rows;
    QStringList said;
};

// Which share a case runs on, and its two computers.
struct Share {
    const char* kind;
    const char* first;
    const char* second;
};

void PrintTo(const Share& share, std::ostream* out) {
    *out << share.kind;
}

class NetworkShare : public ::testing::TestWithParam<Share> {
public:
    static void SetUpTestSuite() {
        if (::geteuid() != 0)
            return;
        lab = new Lab;
        if (!lab->Up())
            lab->Down();
    }
    static void TearDownTestSuite() {
        if (lab != nullptr)
            lab->Down();
        delete lab;
        lab = nullptr;
    }

protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the lab's servers, accounts and mounts need root";
        ASSERT_TRUE(lab != nullptr && lab->up) << "the lab did not come up";
        share = GetParam();
        // Each case a session of its own, so that no case sees another's files.
        reference = QStringLiteral("NET%1").arg(++caseNumber);
        WriteSession();
    }

    // A session with both model compounds' stock solutions made, put on the server by
    // the teacher, owned by the first student and the class's group.
    void WriteSession() {
        auto record = NewSession(reference.toLatin1().constData(), "Tulip", "Ann Lee");
        for (int m : {1, 2}) {
            record->StockPrepared[m] = 1;
            record->StockWeight[m] = 10.0F + static_cast<float>(m);
        }
        const QString path = ServerPath();
        WriteRecordFile(path, *record);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(),
                          lab->value(QStringLiteral("uid.student1")).toUInt(),
                          lab->value(QStringLiteral("gid.group")).toUInt()),
                  0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
    }

    QString ServerPath() const { return lab->ServerPath(QString::fromLatin1(share.kind), reference); }
    std::unique_ptr<TSessionRecord> OnServer() const { return ReadRecordFile(ServerPath()); }

    // A seat on `computer`, as the student who logged in to it.
    std::unique_ptr<OtherSeat> Seat(const char* computer) {
        const QString name = QString::fromLatin1(computer);
        const QString who = name == QString::fromLatin1(share.first) ? QStringLiteral("student1")
                                                                      : QStringLiteral("student2");
        return std::make_unique<OtherSeat>(lab->Launcher(name, who));
    }
    QString Login() const { return QStringLiteral("login %1 Tulip").arg(reference); }

    // `seat` takes over the session another seat holds: refused at first, let in once
    // its own clock has seen the lock unchanged for more than 5 minutes.
    void TakeOver(OtherSeat& seat) {
        const SeatState refused = seat.Send(Login());
        ASSERT_FALSE(refused.loggedIn);
        ASSERT_TRUE(refused.messages.startsWith(QStringLiteral("This session is already open")))
            << refused.messages.toStdString();
        seat.Send(QStringLiteral("clock 6"));
        const SeatState in = seat.Send(Login());
        ASSERT_TRUE(in.loggedIn) << in.messages.toStdString();
    }

    Share share{};
    QString reference;
    static inline int caseNumber = 0;
};

TEST_P(NetworkShare, TenSavesInARowBySeat) {
    auto seat = Seat(share.first);
    ASSERT_TRUE(seat->Send(Login()).loggedIn);
    for (int n = 0; n < 10; ++n) {
        const SeatState saved = seat->Send(n == 5 ? QStringLiteral("delete-stock")
                                                  : QStringLiteral("save"));
        EXPECT_TRUE(saved.messages.isEmpty()) << n << ": " << saved.messages.toStdString();
    }
    const SeatState out = seat->Send(QStringLiteral("logout"));
    EXPECT_FALSE(out.loggedIn);
    EXPECT_TRUE(out.messages.isEmpty()) << out.messages.toStdString();
    EXPECT_FALSE(OnServer()->StockPrepared[1]);
    EXPECT_TRUE(OnServer()->StockPrepared[2]);
}

// The file server stops answering for 30 s while a step is saved: the step says it
// failed and the student stays in with the work; once the server is back, Log Out saves.
TEST_P(NetworkShare, AServerStalledDuringASaveLosesNothing) {
    auto seat = Seat(share.first);
    ASSERT_TRUE(seat->Send(Login()).loggedIn);
    const auto stalled = std::chrono::steady_clock::now();
    ASSERT_EQ(lab->Server(QString::fromLatin1(share.kind), QStringLiteral("stop")), 0);
    const SeatState step = seat->Send(QStringLiteral("delete-stock"));
    EXPECT_TRUE(step.loggedIn);
    EXPECT_TRUE(step.messages.startsWith(QStringLiteral("File creation failed.")))
        << step.messages.toStdString();
    std::this_thread::sleep_until(stalled + 30s);
    ASSERT_EQ(lab->Server(QString::fromLatin1(share.kind), QStringLiteral("cont")), 0);
    SeatState out;
    // The look given up on may hold the share's client a little longer.
    for (int attempt = 0; attempt < 6; ++attempt) {
        out = seat->Send(QStringLiteral("logout"));
        if (!out.loggedIn)
            break;
    }
    EXPECT_FALSE(out.loggedIn) << out.messages.toStdString();
    EXPECT_FALSE(OnServer()->StockPrepared[1]) << "the step done during the stall was lost";
}

// The computer loses its share (the SSH connection dies, the SMB client ends): a step
// is refused as out of reach and nothing is written on the computer's own disk; with
// the share mounted again, Log Out saves.
TEST_P(NetworkShare, ADroppedShareIsNeverWrittenTo) {
    auto seat = Seat(share.first);
    ASSERT_TRUE(seat->Send(Login()).loggedIn);
    ASSERT_EQ(lab->Drop(QString::fromLatin1(share.first)), 0);
    const SeatState step = seat->Send(QStringLiteral("delete-stock"));
    EXPECT_TRUE(step.loggedIn);
    EXPECT_EQ(step.messages, Transported(FolderUnreachableOnSave));
    const QString local = lab->value(QString::fromLatin1(share.first) + QStringLiteral(".local"));
    EXPECT_TRUE(OnServer()->StockPrepared[1]);
    // A program started on that computer now cannot tell the empty folder from the share
    // by its memory: a folder without any session is named as out of reach all the same.
    auto another = Seat(share.first);
    const SeatState login = another->Send(Login());
    EXPECT_FALSE(login.loggedIn);
    EXPECT_TRUE(login.messages.startsWith(QStringLiteral("The session files cannot be reached")))
        << login.messages.toStdString();
    EXPECT_TRUE(QDir(local).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "written to " << local.toStdString();

    ASSERT_EQ(lab->Remount(QString::fromLatin1(share.first)), 0);
    const SeatState out = seat->Send(QStringLiteral("logout"));
    EXPECT_FALSE(out.loggedIn) << out.messages.toStdString();
    EXPECT_FALSE(OnServer()->StockPrepared[1]);
}

// Seat A stops just before it moves the session file aside (its rename); B, on the
// other computer, takes the session over 5 minutes later and saves. A goes on: B's work
// stays, and A says its step was not saved.
TEST_P(NetworkShare, ASeatStoppedBeforeItsRenameKeepsTheOtherSeatsWork) {
    auto seatA = Seat(share.first);
    ASSERT_TRUE(seatA->Send(Login()).loggedIn);
    seatA->Send(QStringLiteral("save"));
    const QStringList looks = seatA->Send(QStringLiteral("calls")).messages.split(" | ");
    const qsizetype rename = looks.indexOf(QStringLiteral("rename ") + reference + ".qvs");
    ASSERT_GE(rename, 0) << looks.join(',').toStdString();
    seatA->Send(QStringLiteral("stop-at %1").arg(rename + 1));
    seatA->Start(QStringLiteral("delete-stock"));
    ASSERT_TRUE(seatA->WaitUntilStopped());

    auto seatB = Seat(share.second);
    ASSERT_NO_FATAL_FAILURE(TakeOver(*seatB));
    seatB->Send(QStringLiteral("material 2"));
    EXPECT_TRUE(seatB->Send(QStringLiteral("delete-stock")).messages.isEmpty());

    seatA->Continue();
    EXPECT_EQ(seatA->Reply().messages, Transported(OpenedElsewhereSince));
    EXPECT_FALSE(OnServer()->StockPrepared[2]) << "B's work was lost";
    EXPECT_TRUE(OnServer()->StockPrepared[1]) << "A's step was not saved";
    const SeatState outB = seatB->Send(QStringLiteral("logout"));
    EXPECT_FALSE(outB.loggedIn);
    EXPECT_TRUE(outB.messages.isEmpty()) << outB.messages.toStdString();
}

// A's program hangs with the session open (its connection to the server alive); B takes
// the session over once its clock has seen A's lock unchanged for 5 minutes. A killed
// program's lock, on its own computer, is taken over at once.
TEST_P(NetworkShare, HungAndKilledSeatsLetTheSessionGo) {
    auto seatA = Seat(share.first);
    ASSERT_TRUE(seatA->Send(Login()).loggedIn);
    seatA->Stop();
    auto seatB = Seat(share.second);
    ASSERT_NO_FATAL_FAILURE(TakeOver(*seatB));
    EXPECT_TRUE(seatB->Send(QStringLiteral("delete-stock")).messages.isEmpty());
    EXPECT_FALSE(seatB->Send(QStringLiteral("logout")).loggedIn);
    seatA->Continue();
    EXPECT_EQ(seatA->Send(QStringLiteral("save")).messages, Transported(OpenedElsewhereSince));
    EXPECT_FALSE(OnServer()->StockPrepared[1]);

    auto seatC = Seat(share.first);
    ASSERT_TRUE(seatC->Send(Login()).loggedIn);
    seatC->Kill();
    auto seatD = Seat(share.first);
    const SeatState in = seatD->Send(Login());
    EXPECT_TRUE(in.loggedIn) << in.messages.toStdString();
    EXPECT_TRUE(in.messages.isEmpty()) << in.messages.toStdString();
    EXPECT_FALSE(seatD->Send(QStringLiteral("logout")).loggedIn);
}

// The supervisor screen's question stays open on one computer while a seat on the other
// takes the session over and saves: the answer replaces nothing.
TEST_P(NetworkShare, ASupervisorsQuestionLeftOpenReplacesNothing) {
    auto supervisor = Seat(share.first);
    supervisor->Start(QStringLiteral("supervise-stopped %1 Iris Bo").arg(reference));
    ASSERT_TRUE(supervisor->WaitUntilStopped());
    auto seat = Seat(share.second);
    ASSERT_NO_FATAL_FAILURE(TakeOver(*seat));
    EXPECT_TRUE(seat->Send(QStringLiteral("delete-stock")).messages.isEmpty());
    supervisor->Continue();
    EXPECT_TRUE(supervisor->Reply().messages.startsWith(
        QStringLiteral("The session %1 changed while you were asked.").arg(reference)));
    EXPECT_FALSE(OnServer()->StockPrepared[1]);
    EXPECT_EQ(OnServer()->StudentName.str(), "Ann Lee");
    const SeatState out = seat->Send(QStringLiteral("logout"));
    EXPECT_FALSE(out.loggedIn);
    EXPECT_TRUE(out.messages.isEmpty()) << out.messages.toStdString();
}

// The teacher logs in on the second computer and opens the class window there, on the
// share as that computer mounts it for the teacher's account; a seat on the first
// computer logs in, saves a step and logs out. No change on one computer's mount is
// notified on another's: the window's own look every few seconds brings each one, with
// nothing done by the teacher.
TEST_P(NetworkShare, TheClassWindowOnAnotherComputerFollowsASeat) {
    // On the SSH share the other computer's client shows a new or removed lock only when
    // its listing of the folder is 20 s old: the same case takes a minute there, for
    // nothing the SMB share does not show.
    if (QString::fromLatin1(share.kind) != QLatin1String("smb"))
        GTEST_SKIP() << "run on the SMB share";
    using Table = ClassTableModel;
    const QString teacherAt = QString::fromLatin1(share.second);
    const QString teacher = QStringLiteral("teacher");
    // Whatever happens here, the computer's student logs in again for the next cases.
    struct StudentBack {
        ~StudentBack() { lab->Remount(computer, student); }
        QString computer;
        QString student;
    } back{teacherAt, lab->value(teacherAt + QStringLiteral(".account"))};
    ASSERT_EQ(lab->Remount(teacherAt, teacher), 0);
    ASSERT_EQ(lab->Run(teacherAt, teacher,
                       {QStringLiteral(PELMORA_ADMIN), QStringLiteral("set-sessions-folder"),
                        lab->value(QStringLiteral("mount"))}),
              0);
    ClassWindowAt window(lab->Launcher(teacherAt, teacher));
    const auto computerIs = [](const QString& computer) {
        return [computer](const QStringList& cells) {
            return cells.value(Table::ComputerColumn) == computer;
        };
    };
    const auto firstMaterial = [&] {
        return window.Row(reference).value(Table::FirstMaterialColumn);
    };
    ASSERT_TRUE(window.WaitFor(reference, computerIs(QStringLiteral("closed")))) << window.Said();
    EXPECT_EQ(window.Row(reference).value(Table::NameColumn), "Ann Lee");
    EXPECT_EQ(firstMaterial(), "+ 0/0");

    auto seat = Seat(share.first);
    ASSERT_TRUE(seat->Send(Login()).loggedIn);
    // The seat's computer by the host name its lock gives, never the teacher's.
    const QString seatAt =
        lab->value(QString::fromLatin1(share.first) + QStringLiteral(".hostname"));
    ASSERT_FALSE(seatAt.isEmpty());
    EXPECT_TRUE(window.WaitFor(reference, computerIs(seatAt))) << window.Said();
    const SeatState step = seat->Send(QStringLiteral("delete-stock"));
    EXPECT_TRUE(step.messages.isEmpty()) << step.messages.toStdString();
    EXPECT_TRUE(window.WaitFor(reference, [](const QStringList& cells) {
        return cells.value(Table::FirstMaterialColumn) == QLatin1String("- 0/0");
    })) << window.Said();
    EXPECT_EQ(window.Row(reference).value(Table::ComputerColumn), seatAt);
    EXPECT_FALSE(seat->Send(QStringLiteral("logout")).loggedIn);
    EXPECT_TRUE(window.WaitFor(reference, computerIs(QStringLiteral("closed")))) << window.Said();
    EXPECT_EQ(firstMaterial(), "- 0/0");
}

// pelmora-admin status on a lab computer: an SMB share sets the files' modes itself, so
// no chmod or chgrp is advised there; a share that stops answering is named as such,
// within the time limit, and not as missing.
TEST_P(NetworkShare, StatusTellsWhatTheShareAllowsAndWhenItIsAway) {
    ASSERT_EQ(::chmod(QFile::encodeName(ServerPath()).constData(), 0600), 0);
    const QStringList status = lab->Launcher(QString::fromLatin1(share.first),
                                             QStringLiteral("student1"))
                               << QStringLiteral(PELMORA_ADMIN) << QStringLiteral("status");
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(status.first(), status.mid(1));
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString said = QString::fromUtf8(run.readAll());
    const bool smb = QString::fromLatin1(share.kind) == QStringLiteral("smb");
    EXPECT_EQ(said.contains(QStringLiteral("sets each file's owner and mode itself")), smb)
        << said.toStdString();
    // The session file is the owner's alone on the server: over SSH chmod mends that, on
    // SMB only the server's settings do.
    EXPECT_EQ(said.contains(QStringLiteral("chmod g+rw")), !smb) << said.toStdString();

    // A stalled SSH share holds a call up until the server answers, and the program's
    // end with it: what status says is read as it says it.
    ASSERT_EQ(lab->Server(QString::fromLatin1(share.kind), QStringLiteral("stop")), 0);
    QProcess stalled;
    stalled.setProcessChannelMode(QProcess::MergedChannels);
    stalled.start(status.first(), status.mid(1));
    QString stalledSaid;
    const auto start = std::chrono::steady_clock::now();
    while (!stalledSaid.contains(QStringLiteral("Language")) &&
           std::chrono::steady_clock::now() - start < 60s) {
        stalled.waitForReadyRead(1000);
        stalledSaid += QString::fromUtf8(stalled.readAll());
    }
    const auto answered = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(lab->Server(QString::fromLatin1(share.kind), QStringLiteral("cont")), 0);
    EXPECT_TRUE(stalled.waitForFinished(120000));
    EXPECT_EQ(stalled.exitCode(), 1);
    EXPECT_LT(answered, 40s);
    EXPECT_TRUE(stalledSaid.contains(QStringLiteral("does not answer")) ||
                stalledSaid.contains(QStringLiteral("cannot be reached")))
        << stalledSaid.toStdString();
    EXPECT_FALSE(stalledSaid.contains(QStringLiteral("does not exist")))
        << stalledSaid.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shares, NetworkShare,
                         ::testing::Values(Share{"smb", "smb1", "smb2"},
                                           Share{"ssh", "ssh1", "ssh2"}),
                         [](const ::testing::TestParamInfo<Share>& info) {
                             return std::string(info.param.kind);
                         });

}  // namespace
}  // namespace pelmora
