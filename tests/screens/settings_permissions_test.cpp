// Who may change what: a system-wide settings file that another account could have
// written or could replace counts for nothing, and "pelmora-admin status" lists the
// session files that the lab's group cannot read and write. Both need root, which the
// tests run as, to give files to other accounts and groups.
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
#include "tests/screens/lab_settings_fixture.h"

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

// A group of its own, as the lab's "pelmora" group, removed again whatever happens.
class TemporaryGroup {
public:
    TemporaryGroup() : name(QStringLiteral("pelmora-t%1").arg(QCoreApplication::applicationPid())) {
        if (QProcess::execute(QStringLiteral("groupadd"), {name}) == 0)
            if (const group* entry = getgrnam(name.toLocal8Bit().constData()))
                gid = entry->gr_gid;
    }
    ~TemporaryGroup() {
        if (gid)
            QProcess::execute(QStringLiteral("groupdel"), {name});
    }
    TemporaryGroup(const TemporaryGroup&) = delete;
    TemporaryGroup& operator=(const TemporaryGroup&) = delete;

    const QString name;
    std::optional<gid_t> gid;
};

TEST_F(Permissions, StatusListsTheSessionFilesTheGroupCannotReadAndWrite) {
    const TemporaryGroup lab;
    ASSERT_TRUE(lab.gid) << "groupadd failed";
    const QString folder = makeFolder(QStringLiteral("lab-sessions"));
    const auto place = [&](const QString& name, mode_t mode, gid_t gid) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, gid), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, *lab.gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
    place(QStringLiteral("A1.qvs"), 0660, *lab.gid);
    place(QStringLiteral("A1.qvs.lock"), 0664, *lab.gid);
    place(QStringLiteral("A2.qvs"), 0640, *lab.gid);
    place(QStringLiteral("A3 b.qvs"), 0660, 0);
    place(QStringLiteral("A4.qvs.lock"), 0644, 0);
    place(QStringLiteral("A4.txt"), 0600, 0);  // a text record is the owner's alone
    place(QStringLiteral("class-key.csv"), 0600, 0);
    QFile::link(folder + QStringLiteral("/A1.qvs"), folder + QStringLiteral("/A5.qvs"));
    QDir().mkdir(folder + QStringLiteral("/A6.qvs"));
    ASSERT_EQ(WriteSessionsFolder(User, folder), QString());

    const QString g = lab.name;
    const QString f = folder + QLatin1Char('/');
    const QStringList expected = {
        QStringLiteral("warning: the group %1 cannot read and write %2A2.qvs (group %1, mode "
                       "0640); fix it with: chmod g+rw %2A2.qvs")
            .arg(g, f),
        QStringLiteral("warning: the group %1 cannot read and write %2A3 b.qvs (group root, mode "
                       "0660); fix it with: chgrp %1 '%2A3 b.qvs'")
            .arg(g, f),
        QStringLiteral("warning: the group %1 cannot read and write %2A4.qvs.lock (group root, "
                       "mode 0644); fix it with: chgrp %1 %2A4.qvs.lock && chmod g+rw "
                       "%2A4.qvs.lock")
            .arg(g, f),
        QStringLiteral("warning: %1A5.qvs is a symbolic link, not a session file; the program "
                       "does not open it. Put the session file there.")
            .arg(f),
        QStringLiteral("warning: %1A6.qvs is a folder, not a session file; the program does not "
                       "open it. Put the session file there.")
            .arg(f),
    };
    const auto folderWarnings = [&] {
        const SettingsStatus status = DescribeSettings();
        EXPECT_TRUE(status.usable);
        QStringList lines = QString::fromStdString(status.warnings).split(QLatin1Char('\n'));
        return lines.filter(folder);
    };
    EXPECT_EQ(folderWarnings(), expected);
    EXPECT_TRUE(Contains(DescribeSettings().report,
                         QStringLiteral("5 session file(s) the group cannot use")));

    // The commands given mend the files.
    for (const QString& warning : expected) {
        const qsizetype fix = warning.indexOf(QStringLiteral("fix it with: "));
        if (fix >= 0) {
            EXPECT_EQ(QProcess::execute(QStringLiteral("sh"),
                                        {QStringLiteral("-c"), warning.mid(fix + 13)}),
                      0);
        }
    }
    EXPECT_EQ(folderWarnings(), expected.mid(3));
}

}  // namespace
}  // namespace pelmora
