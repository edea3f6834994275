// Who may change what: a system-wide settings file that another account could have
// written or could replace counts for nothing, and "pelmora-admin status" lists the
// session files that the lab's group cannot read and write, and says who can read the
// sessions of a shared folder. They need root, which the tests run as, to give files to
// other accounts and groups.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

#include "app/settings/system_file_trust.h"
#include "tests/screens/lab_accounts.h"
#include "tests/screens/lab_settings_fixture.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

uid_t NobodyUid() {
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

bool Contains(const std::string& text, const QString& part) {
    return text.find(part.toStdString()) != std::string::npos;
}

class Permissions : public LabSettings {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to give files to other accounts";
        LabSettings::SetUp();
        ASSERT_EQ(TrustProblem(root.path()), QString())
            << "the temporary folder must be root's alone for these tests";
    }
};

TEST_F(Permissions, ASystemFileThatAnotherAccountCouldChangeCountsForNothing) {
    const QString system = iniPath(System);
    const QString quarv = QFileInfo(system).absolutePath();
    const QString etc = scopeFolder(System);
    const QString student = root.filePath(QStringLiteral("student"));
    const QString shared = makeFolder(QStringLiteral("shared"));
    const auto give = [](const QString& path) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), NobodyUid(), -1), 0);
    };
    const auto addMode = [](const QString& path, mode_t bits) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), (info.st_mode & 07777) | bits), 0);
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
        QString fix;  // empty: still trusted
    };
    const Case cases[] = {
        {"the file belongs to another account", [&] { give(system); }, "sudo chown root " + system},
        {"its group can write the file", [&] { addMode(system, S_IWGRP); },
         "sudo chmod go-w " + system},
        {"others can write its folder", [&] { addMode(quarv, S_IWOTH); },
         "sudo chmod go-w " + quarv},
        {"a folder above belongs to another account", [&] { give(etc); }, "sudo chown root " + etc},
        {"it is a link to another account's file",
         [&] {
             QDir().mkpath(student);
             QFile::copy(system, student + QStringLiteral("/Pelmora.ini"));
             give(student);
             QFile::remove(system);
             QFile::link(student + QStringLiteral("/Pelmora.ini"), system);
         },
         "sudo chown root " + student},
        {"a folder above is root's with the sticky bit, like /tmp",
         [&] { addMode(etc, S_ISVTX | S_IWGRP | S_IWOTH); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(system);
        QFile::remove(iniPath(User));
        QDir(student).removeRecursively();
        QDir().mkpath(quarv);
        for (const QString& folder : {etc, quarv}) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, -1), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("STUDENT"), QStringLiteral("mine"),
                                               FewIterations));
        ASSERT_EQ(WriteSupervisorCredentials(System, QStringLiteral("HEAD"),
                                             QStringLiteral("lab-key"), FewIterations),
                  QString());
        ASSERT_EQ(WriteSessionsFolder(System, shared), QString());
        ASSERT_TRUE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("lab-key")));
        c.damage();
        if (c.fix.isEmpty()) {
            EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("lab-key")));
            EXPECT_EQ(ResolveSessionsFolder().path, shared);
            continue;
        }
        const std::pair<const char*, const char*> logins[] = {
            {"HEAD", "lab-key"}, {"STUDENT", "mine"}, {"ZANDO", "lirvo"}};
        for (const auto& [name, password] : logins) {
            EXPECT_FALSE(
                IsSupervisorLogin(QString::fromLatin1(name), QString::fromLatin1(password)))
                << name;
        }
        const SessionsFolderChoice choice = ResolveSessionsFolder();
        EXPECT_EQ(choice.path, QString());
        EXPECT_NE(choice.error.indexOf(QStringLiteral("is not trusted")), -1)
            << choice.error.toStdString();

        const SettingsStatus status = DescribeSettings();
        EXPECT_FALSE(status.usable);
        EXPECT_TRUE(Contains(status.report, system + QStringLiteral(" (NOT TRUSTED)")))
            << status.report;
        EXPECT_TRUE(Contains(status.report, c.fix)) << status.report;

        const QByteArray before = iniBytes(System);
        ScriptedConsole admin;
        admin.lines = {"BOSS"};
        admin.secrets = {"new", "new"};
        EXPECT_EQ(admin.run(System), 1);
        EXPECT_EQ(admin.prompts, 0);
        EXPECT_TRUE(Contains(admin.err.str(), c.fix)) << admin.err.str();
        EXPECT_EQ(iniBytes(System), before) << "nothing written";
    }
}

TEST_F(Permissions, SystemWideSettingsAreNotWrittenWhereTheyWouldNotCount) {
    const QByteArray etc = QFile::encodeName(scopeFolder(System));
    QDir().mkpath(scopeFolder(System));
    ASSERT_EQ(::chmod(etc.constData(), 0775), 0);
    const QString problem = WriteSessionsFolder(System, root.path());
    EXPECT_NE(problem.indexOf(QStringLiteral("sudo chmod go-w ") + scopeFolder(System)), -1)
        << problem.toStdString();
    EXPECT_FALSE(QFile::exists(iniPath(System)));

    // Made by root with a loose umask, the folders it needs are still root's alone.
    ASSERT_EQ(::chmod(etc.constData(), 0755), 0);
    const mode_t previousMask = ::umask(0);
    const QString written = WriteSessionsFolder(System, root.path());
    ::umask(previousMask);
    ASSERT_EQ(written, QString());
    EXPECT_EQ(TrustProblem(iniPath(System)), QString());
    EXPECT_EQ(ResolveSessionsFolder().path, root.path());
}

// A file of the lab's folder with the owner, group and mode given.
void Place(const QString& path, mode_t mode, uid_t owner, gid_t gid) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.close();
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The folder of one student's and the lab group's sessions, set as the sessions folder.
class LabFolder : public Permissions {
protected:
    void SetUp() override {
        Permissions::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(lab.ready()) << "useradd or groupadd failed";
        folder = makeFolder(QStringLiteral("lab-sessions"));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, lab.gid()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
        ASSERT_EQ(WriteSessionsFolder(User, folder), QString());
    }
    QString at(const QString& name) const { return folder + QLatin1Char('/') + name; }
    // The warnings about files of the folder.
    QStringList folderWarnings() const {
        const SettingsStatus status = DescribeSettings();
        EXPECT_TRUE(status.usable);
        return QString::fromStdString(status.warnings).split(QLatin1Char('\n')).filter(folder);
    }

    LabAccounts lab{1};
    QString folder;
};

// The commands that warnings give, run as an administrator would paste them.
void RunFixes(const QStringList& warnings) {
    for (const QString& warning : warnings) {
        const qsizetype fix = warning.indexOf(QStringLiteral("fix it with: "));
        if (fix >= 0) {
            EXPECT_EQ(QProcess::execute(QStringLiteral("bash"),
                                        {QStringLiteral("-c"), warning.mid(fix + 13)}),
                      0)
                << warning.toStdString();
        }
    }
}

TEST_F(LabFolder, StatusListsTheSessionFilesTheGroupCannotUseAndMendsOnlyTheLabsOwn) {
    const uid_t student = lab.uid(0);
    const gid_t g = lab.gid();
    Place(at("A1.qvs"), 0660, student, g);
    Place(at("A1.qvs.lock"), 0664, student, g);
    Place(at("A2.qvs"), 0640, student, g);
    Place(at("A3 b.qvs"), 0660, student, 0);
    Place(at("A4.qvs.lock"), 0644, student, 0);
    Place(at("A4.txt"), 0600, 0, 0);  // a text record is the owner's alone
    Place(at("class-key.csv"), 0600, 0, 0);
    QFile::link(at("A1.qvs"), at("A5.qvs"));
    QDir().mkdir(at("A6.qvs"));
    // Another name of a file elsewhere: a chmod would open that file too, whoever owns it.
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    Place(elsewhere, 0640, student, 0);
    ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(),
                     QFile::encodeName(at("A7.qvs")).constData()),
              0);
    Place(at("A8.qvs"), 0640, 0, g);  // root's: no seat of the lab made it
    // At a lock's name: a folder with something in it, a link and a pipe.
    QDir().mkpath(at("A9.qvs.lock/inside"));
    QFile::link(QStringLiteral("/etc/passwd"), at("B1.qvs.lock"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("B2.qvs.lock")).constData(), 0660), 0);

    QProcess findmnt;
    findmnt.start(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "-T", folder});
    ASSERT_TRUE(findmnt.waitForFinished());
    const QString top = QString::fromLocal8Bit(findmnt.readAllStandardOutput()).trimmed();
    const QString s = lab.students[0];
    const QString f = folder + QLatin1Char('/');
    const QStringList expected = {
        QStringLiteral("warning: the group %1 cannot read and write %2A2.qvs (owner %3, group %1, "
                       "mode 0640); fix it with: chmod g+rw %2A2.qvs"),
        QStringLiteral("warning: the group %1 cannot read and write %2A3 b.qvs (owner %3, group "
                       "root, mode 0660); fix it with: chgrp %1 '%2A3 b.qvs'"),
        QStringLiteral("warning: the group %1 cannot read and write %2A4.qvs.lock (owner %3, group "
                       "root, mode 0644); fix it with: chgrp %1 %2A4.qvs.lock && chmod g+rw "
                       "%2A4.qvs.lock"),
        QStringLiteral("warning: %2A5.qvs is a symbolic link, not a session file; the program "
                       "does not open it. Put the session file there."),
        QStringLiteral("warning: %2A6.qvs is a folder, not a session file; the program does not "
                       "open it. Put the session file there."),
        QStringLiteral("warning: the group %1 cannot read and write %2A7.qvs (owner %3, group "
                       "root, mode 0640), and it has 2 links: changing its group or mode would "
                       "change the file under its other names too. Find them with: find %4 -xdev "
                       "-samefile %2A7.qvs; the safe repair is to copy it to a new file."),
        QStringLiteral("warning: the group %1 cannot read and write %2A8.qvs (owner root, group "
                       "%1, mode 0640), and its owner is not an account of the group %1, so it "
                       "may be a file that is not the lab's: look at what it holds before you "
                       "give it to the group, or copy it to a new file."),
        QStringLiteral("warning: %2A9.qvs.lock is a folder at the name of a session's lock: the "
                       "program removes it only when it is empty, and until then the session is "
                       "opened without a lock, so that two computers may open it at once. Look at "
                       "what it holds, then remove it with: rm -r -- %2A9.qvs.lock"),
        QStringLiteral("warning: %2B1.qvs.lock is a symbolic link at the name of a session's "
                       "lock; the program never follows it and clears it away when the session "
                       "is next opened."),
        QStringLiteral("warning: %2B2.qvs.lock is a pipe at the name of a session's lock; the "
                       "program never follows it and clears it away when the session is next "
                       "opened."),
    };
    QStringList filled;
    for (const QString& line : expected)
        filled << QString(line)
                      .replace("%1", lab.group)
                      .replace("%3", s)
                      .replace("%4", top)
                      .replace("%2", f);
    EXPECT_EQ(folderWarnings(), filled);
    EXPECT_TRUE(Contains(DescribeSettings().report,
                         QStringLiteral("8 session file(s) the group cannot use")));

    // The commands given mend the files, and change nothing else.
    RunFixes(filled);
    EXPECT_EQ(folderWarnings(), filled.mid(3));
    struct stat other {};
    ASSERT_EQ(::stat(QFile::encodeName(elsewhere).constData(), &other), 0);
    EXPECT_EQ(other.st_mode & 07777, 0640u);
    EXPECT_EQ(other.st_gid, 0u);
}

// A name may hold a line break, a terminal's escape sequence or a mark that turns the
// line around: status shows each escaped, and its command still names the file.
TEST_F(LabFolder, StatusShowsNamesFromTheFolderEscapedAndItsCommandsStillNameThem) {
    const QString forged =
        QStringLiteral("C1\x1b[32mall files OK\nwarning: nothing to do \u202Esvq.qvs");
    Place(at(forged), 0640, lab.uid(0), lab.gid());
    const QString leftover = at(QStringLiteral(".x\n\r\t.qvs.Ab12Cd"));
    Place(leftover, 0660, lab.uid(0), lab.gid());
    MakeOld(leftover, 120);

    const SettingsStatus status = DescribeSettings();
    for (const std::string& text : {status.report, status.warnings}) {
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
        EXPECT_EQ(text.find("\u202E"), std::string::npos) << text;
    }
    const QStringList lines =
        QString::fromStdString(status.warnings).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith("warning: ") || line.startsWith("note: "))
            << line.toStdString();
    const QString f = folder + QLatin1Char('/');
    EXPECT_TRUE(lines.contains(
        "warning: the group " + lab.group + " cannot read and write " + f +
        R"(C1\x1b[32mall files OK\nwarning: nothing to do \u202esvq.qvs (owner )" +
        lab.students[0] + ", group " + lab.group + ", mode 0640); fix it with: chmod g+rw '" + f +
        R"(C1'$'\x1b''[32mall files OK'$'\n''warning: nothing to do '$'\xe2\x80\xae''svq.qvs')"))
        << status.warnings;
    EXPECT_EQ(
        lines.filter(R"(.x\n\r\t.qvs.Ab12Cd is what a save of x\n\r\t.qvs that stopped)").size(), 1)
        << status.warnings;

    // What the commands name is the file itself.
    RunFixes(lines);
    for (const QString& line : lines) {
        const qsizetype remove = line.indexOf(QStringLiteral("Remove it with: "));
        if (remove >= 0) {
            EXPECT_EQ(QProcess::execute("bash", {"-c", line.mid(remove + 16)}), 0);
        }
    }
    EXPECT_EQ(folderWarnings(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(at(forged)));
}

// In one folder for every account, each account of its group reads every session file
// with other programs: status says so once the group holds more than a teacher and a
// student. Its members count, and so do the accounts whose own group it is.
TEST_F(Permissions, StatusWarnsWhoCanReadTheSessionsOfASharedFolder) {
    LabAccounts lab(2, true);
    ASSERT_TRUE(lab.ready()) << "useradd or groupadd failed";
    const QString shared = makeFolder(QStringLiteral("shared"));
    const QString perAccount = makeFolder(QStringLiteral("accounts/root"));
    for (const QString& folder : {shared, perAccount}) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, lab.gid()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
    }
    const QString warning =
        "warning: every account of the group " + lab.group +
        " (3 accounts besides root) can read every session file in " + shared +
        " with other programs, and a session file holds its student's password and the hidden "
        "percentages. For assessed work, give each account a sessions folder of its own: see "
        "\"Setting up a lab\" in the README.\n";
    const auto warned = [] {
        const std::string warnings = DescribeSettings().warnings;
        return warnings.find("can read every session file") != std::string::npos;
    };
    ASSERT_EQ(WriteSessionsFolder(User, shared), QString());
    EXPECT_TRUE(Contains(DescribeSettings().warnings, warning)) << DescribeSettings().warnings;

    ASSERT_EQ(WriteSessionsFolder(User, root.filePath(QStringLiteral("accounts/%u"))), QString());
    EXPECT_FALSE(warned()) << "each account has a folder of its own";

    ASSERT_EQ(WriteSessionsFolder(User, shared), QString());
    ASSERT_EQ(QProcess::execute("gpasswd", {"--delete", lab.students[1], lab.group}), 0);
    EXPECT_FALSE(warned()) << "a teacher and one student";
}

}  // namespace
}  // namespace pelmora
