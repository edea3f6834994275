// "pelmora-admin status" as a student's account runs it in a lab where each account has
// a sessions folder of its own: real accounts, umask 022, the real program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/screens/admin_process.h"
#include "tests/screens/lab_accounts.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

void Own(const QString& path, std::uint32_t uid, std::uint32_t gid, mode_t mode) {
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// The folder above the accounts' folders is the teachers'. Without search permission
// for others (2750) no student reaches their own folder, which is there all the same:
// the student is told that a folder cannot be entered and which, never that theirs does
// not exist. With 2751 they reach it, unless their own is closed to them.
TEST(StatusAccounts, AStudentIsToldWhichFolderTheyMayNotEnter) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    if (!QFileInfo(AdminProgram()).isExecutable())
        GTEST_SKIP() << "pelmora-admin not built";
    const LabAccounts teachers(0, true);
    const LabAccounts students(1);
    ASSERT_TRUE(teachers.ready() && students.ready()) << "useradd or groupadd failed";
    const QString student = students.students[0];
    const mode_t previousMask = ::umask(022);
    struct MaskBack {
        mode_t mask;
        ~MaskBack() { ::umask(mask); }
    } maskBack{previousMask};

    QTemporaryDir lab;
    Own(lab.path(), 0, 0, 0755);
    const QString sessions = lab.filePath(QStringLiteral("sessions"));
    const QString own = sessions + QLatin1Char('/') + student;
    ASSERT_TRUE(QDir().mkpath(own));
    QTemporaryDir configHome;
    Own(configHome.path(), 0, 0, 0755);
    ASSERT_TRUE(QDir(configHome.path()).mkpath(QStringLiteral("Quarv")));
    WriteText(configHome.filePath(QStringLiteral("Quarv/Pelmora.ini")),
              "[Sessions]\nFolder=" + sessions.toUtf8() + "/%u\n");

    const struct {
        mode_t above;
        std::uint32_t ownOwner;
        QString said;  // empty: the folder is usable
    } cases[] = {
        {02750, LabAccounts::UidOf(student),
         "cannot be entered: permission denied for " + student + " on " + sessions +
             ", a folder above it\n"},
        {02751, LabAccounts::UidOf(student), QString()},
        {02751, LabAccounts::UidOf(teachers.teacher),
         "cannot be entered: permission denied for " + student + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.above, 8).toStdString() + " " + c.said.toStdString());
        Own(sessions, 0, teachers.gid(), c.above);
        Own(own, c.ownOwner, teachers.gid(), 02770);
        const AdminRun run =
            RunAdmin({QStringLiteral("status")}, configHome.path(), LabAccounts::RunAs(student));
        EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("does not exist")));
        if (c.said.isEmpty()) {
            EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(own + " (per-user")) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("writable by this account")));
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.out.contains("unusable: the sessions folder " + own + " (per-user"))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(") " + c.said)) << run.out.toStdString();
        }
    }
}

}  // namespace
}  // namespace pelmora
