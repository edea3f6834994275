// The lab as the README sets it up: a group for the class, a sessions folder of mode
// 2770 in that group, one account per student, and Debian's default umask 022. Each seat
// is the real program's screens run as one of those accounts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/sessions_folder/folder_files.h"
#include "tests/screens/lab_accounts.h"
#include "tests/screens/seat_process.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

TEST(LabAccounts, StudentsOfTheGroupSaveEachOthersSessionsAndTakeOverADeadSeatsLock) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    LabAccounts lab;
    ASSERT_TRUE(lab.ready()) << "useradd or groupadd failed";
    QTemporaryDir root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const QByteArray sessions = QFile::encodeName(root.filePath(QStringLiteral("Sessions")));
    ASSERT_EQ(::mkdir(sessions.constData(), 0700), 0);
    ASSERT_EQ(::chown(sessions.constData(), 0, lab.gid()), 0);
    ASSERT_EQ(::chmod(sessions.constData(), 02770), 0);
    const QString session = root.filePath(QStringLiteral("Sessions/GROUP1.qvs"));
    const QString lock = session + QStringLiteral(".lock");

    {
        // The supervisor screen on student A's account makes the session.
        OtherSeat seatA(lab.students[0], root.path());
        EXPECT_EQ(seatA.Send(QStringLiteral("supervise GROUP1 Tulip Ann")).messages,
                  QStringLiteral("Session file created."));
    }
    FolderEntry made = LookAt(session);
    ASSERT_EQ(made.kind, FolderEntry::Regular);
    EXPECT_EQ(made.owner, lab.uid(0));
    EXPECT_EQ(made.group, lab.gid());
    EXPECT_EQ(made.mode, 0660u);

    {
        // Student B logs in and saves over it: the folder's group lets B replace A's file.
        OtherSeat seatB(lab.students[1], root.path());
        SeatState state = seatB.Send(QStringLiteral("login GROUP1 Tulip"));
        ASSERT_TRUE(state.loggedIn) << state.messages.toStdString();
        EXPECT_EQ(LookAt(lock).mode, 0660u) << "the lock is the group's too";
        state = seatB.Send(QStringLiteral("logout"));
        EXPECT_FALSE(state.loggedIn);
        EXPECT_EQ(state.messages, QString()) << "the save succeeded";
    }
    const FolderEntry saved = LookAt(session);
    EXPECT_NE(saved.identity.inode, made.identity.inode) << "a new file, made by B";
    EXPECT_EQ(saved.owner, lab.uid(1));
    EXPECT_EQ(saved.group, lab.gid()) << "the replaced file keeps the class's group";
    EXPECT_EQ(saved.mode, 0660u);

    // A's program dies while A has the session open; B logs in at once on this computer.
    OtherSeat seatA(lab.students[0], root.path());
    ASSERT_TRUE(seatA.Send(QStringLiteral("login GROUP1 Tulip")).loggedIn);
    seatA.Kill();
    ASSERT_EQ(LookAt(lock).owner, lab.uid(0)) << "a killed program leaves its lock";
    OtherSeat seatB(lab.students[1], root.path());
    SeatState state = seatB.Send(QStringLiteral("login GROUP1 Tulip"));
    EXPECT_TRUE(state.loggedIn) << state.messages.toStdString();
    EXPECT_EQ(LookAt(lock).owner, lab.uid(1));
    state = seatB.Send(QStringLiteral("logout"));
    EXPECT_EQ(state.messages, QString());
    EXPECT_EQ(LookAt(lock).kind, FolderEntry::Missing);
}

}  // namespace
}  // namespace pelmora
