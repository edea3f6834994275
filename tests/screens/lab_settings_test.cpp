// Settings for a lab: the system-wide file over the per-user one for the supervisor's
// credentials and the sessions folder, the sessions folder's resolution, settings files
// that cannot be parsed or trusted, and what "pelmora-admin status" reports.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>

#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder_message.h"
#include "model/session_files.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/lab_settings_fixture.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;
using namespace pelmora::testing;

// Who gets in, for each combination of stored credentials. The per-user ones are
// stored first: once the system-wide ones exist, storing per-user ones is refused.
TEST_F(LabSettings, CredentialsSetSystemWideAreTheOnlyOnes) {
    struct Case {
        const char* name;
        bool user;
        bool system;
        SettingSource source;
        std::vector<std::pair<const char*, const char*>> admitted;
        std::vector<std::pair<const char*, const char*>> refused;
    };
    const Case cases[] = {
        {"nothing set", false, false, SettingSource::BuiltIn, {{"ZANDO", "lirvo"}}, {}},
        {"per-user only", true, false, User, {{"STUDENT", "mine"}}, {{"ZANDO", "lirvo"}}},
        {"system only", false, true, System, {{"HEAD", "lab-key"}}, {{"ZANDO", "lirvo"}}},
        {"both",
         true,
         true,
         System,
         {{"HEAD", "lab-key"}},
         {{"STUDENT", "mine"}, {"ZANDO", "lirvo"}, {"HEAD", "mine"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath(System));
        QFile::remove(iniPath(User));
        if (c.user) {
            ASSERT_EQ(WriteSupervisorCredentials(User, QStringLiteral("STUDENT"),
                                                 QStringLiteral("mine"), FewIterations),
                      QString());
        }
        if (c.system) {
            ASSERT_EQ(WriteSupervisorCredentials(System, QStringLiteral("HEAD"),
                                                 QStringLiteral("lab-key"), FewIterations),
                      QString());
        }
        EXPECT_EQ(SupervisorCredentialsInForce().source, c.source);
        for (const auto& [name, password] : c.admitted)
            EXPECT_TRUE(IsSupervisorLogin(QString::fromLatin1(name), QString::fromLatin1(password)))
                << name << "/" << password;
        for (const auto& [name, password] : c.refused)
            EXPECT_FALSE(
                IsSupervisorLogin(QString::fromLatin1(name), QString::fromLatin1(password)))
                << name << "/" << password;
    }
}

TEST_F(LabSettings, AStudentAccountCannotChooseTheSupervisorPasswordOnceSetSystemWide) {
    ScriptedConsole admin;
    admin.lines = {"head"};
    admin.secrets = {"lab-key", "lab-key"};
    // An administrator's strict umask must not keep the students' program out.
    const mode_t previousMask = ::umask(077);
    const int stored = admin.run(System);
    ::umask(previousMask);
    ASSERT_EQ(stored, 0) << admin.err.str();
    const QFileDevice::Permissions systemFile = QFile::permissions(iniPath(System));
    EXPECT_TRUE(systemFile.testFlags(QFile::ReadGroup | QFile::ReadOther))
        << "every account's program must read the system-wide hash";
    EXPECT_FALSE(systemFile & (QFile::WriteGroup | QFile::WriteOther));

    ScriptedConsole student;
    student.lines = {"head"};
    student.secrets = {"guess", "guess"};
    EXPECT_EQ(student.run(User), 1);
    EXPECT_EQ(student.prompts, 0) << "refused before asking anything";
    EXPECT_NE(student.err.str().find("system-wide"), std::string::npos) << student.err.str();
    EXPECT_FALSE(QFile::exists(iniPath(User)));
    EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("guess")));
}

TEST_F(LabSettings, SystemWideSettingsNeedAWritableFolder) {
    // A regular file where the settings folder should be: nobody can create it.
    QFile blocker(scopeFolder(System));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedConsole admin;
    admin.lines = {"head"};
    EXPECT_EQ(admin.run(System), 1);
    EXPECT_EQ(admin.prompts, 0);
    EXPECT_NE(admin.err.str().find(iniPath(System).toStdString()), std::string::npos)
        << admin.err.str();
    EXPECT_NE(WriteSessionsFolder(System, root.path()), QString());
}

// The folder in use for each combination of settings; all the folders exist.
TEST_F(LabSettings, SessionsFolderSetSystemWideIsEveryAccountsFolder) {
    const QString userFolder = makeFolder(QStringLiteral("mine"));
    const QString systemFolder = makeFolder(QStringLiteral("shared"));
    TemporaryWorkingDirectory cwd;
    struct Case {
        const char* name;
        bool user;
        bool system;
        QString path;
        SettingSource source;
    };
    const Case cases[] = {
        {"nothing set", false, false, QStringLiteral("Sessions"), SettingSource::BuiltIn},
        {"per-user only", true, false, userFolder, User},
        {"system only", false, true, systemFolder, System},
        {"both", true, true, systemFolder, System},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath(System));
        QFile::remove(iniPath(User));
        if (c.user) {
            ASSERT_EQ(WriteSessionsFolder(User, userFolder), QString());
        }
        if (c.system) {
            ASSERT_EQ(WriteSessionsFolder(System, systemFolder), QString());
        }
        const SessionsFolderChoice choice = ResolveSessionsFolder();
        EXPECT_EQ(choice.error, QString());
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(choice.source, c.source);
    }
    // Set system-wide, a per-user value is refused; removing the system-wide value
    // brings the per-user one back.
    EXPECT_NE(WriteSessionsFolder(User, userFolder).indexOf(QStringLiteral("system-wide")), -1);
    ASSERT_EQ(WriteSessionsFolder(System, QString()), QString());
    EXPECT_EQ(ResolveSessionsFolder().path, userFolder);
}

// "%u" in the setting is a folder per account: the login name of the account that runs
// the program, from the system's account database (never the environment's USER).
TEST_F(LabSettings, PercentUNamesTheFolderOfTheAccountThatRunsTheProgram) {
    const QString classes = makeFolder(QStringLiteral("classes"));
    const QString account = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    struct RestoreUser {
        QByteArray user;
        ~RestoreUser() { qputenv("USER", user); }
    } restoreUser{qgetenv("USER")};
    qputenv("USER", "someone-else");
    QFile::remove(iniPath(User));
    ASSERT_EQ(WriteSessionsFolder(User, classes + QStringLiteral("/%u")), QString());
    EXPECT_EQ(StoredSessionsFolder(User), classes + QStringLiteral("/%u"));
    EXPECT_EQ(SessionsFolderPattern(), std::optional<QString>(classes + QStringLiteral("/%u")));

    SessionsFolderChoice choice = ResolveSessionsFolder();
    EXPECT_EQ(choice.path, QString()) << "the account's folder is not made yet";
    EXPECT_NE(choice.error.indexOf(classes + QLatin1Char('/') + account), -1)
        << choice.error.toStdString();
    makeFolder(QStringLiteral("classes/") + account);
    choice = ResolveSessionsFolder();
    EXPECT_EQ(choice.error, QString());
    EXPECT_EQ(choice.path, classes + QLatin1Char('/') + account);
    EXPECT_EQ(SessionsFolderForAccount(QStringLiteral("ann")), classes + QStringLiteral("/ann"));

    // The folder that holds the accounts' folders must exist.
    EXPECT_NE(WriteSessionsFolder(User, root.filePath(QStringLiteral("typo/%u"))), QString());
}

TEST_F(LabSettings, WithoutASettingTheWorkingFolderOrTheDataLocationHoldsTheSessions) {
    {
        TemporaryWorkingDirectory cwd(/*withSessionsFolder=*/true);
        const SessionsFolderChoice choice = ResolveSessionsFolder();
        EXPECT_EQ(choice.path, QStringLiteral("Sessions"));
        EXPECT_FALSE(choice.dataLocation);
        EXPECT_FALSE(QFileInfo::exists(dataSessions()));
    }
    TemporaryWorkingDirectory cwd(/*withSessionsFolder=*/false);
    const SessionsFolderChoice looked = ResolveSessionsFolder(FolderCreation::DoNotCreate);
    EXPECT_EQ(looked.path, dataSessions());
    EXPECT_TRUE(looked.dataLocation);
    EXPECT_FALSE(QFileInfo::exists(dataSessions())) << "only looked, not needed";

    const SessionsFolderChoice needed = ResolveSessionsFolder();
    EXPECT_EQ(needed.error, QString());
    EXPECT_EQ(needed.path, dataSessions());
    EXPECT_TRUE(QFileInfo(dataSessions()).isDir());

    // The program's session files go there.
    SetSessionsFolder(SessionsFolderForFileNames(needed.path));
    EXPECT_EQ(SessionFileName("GROUP1"), dataSessions().toStdString() + "/GROUP1.qvs");
}

TEST_F(LabSettings, ASetFolderThatIsMissingIsAnErrorNotAFallback) {
    TemporaryWorkingDirectory cwd(/*withSessionsFolder=*/true);
    const QString gone = makeFolder(QStringLiteral("share"));
    for (const SettingSource scope : {User, System}) {
        SCOPED_TRACE(SourceName(scope).toStdString());
        QFile::remove(iniPath(System));
        QFile::remove(iniPath(User));
        ASSERT_EQ(WriteSessionsFolder(scope, gone), QString());
        QDir(gone).removeRecursively();
        const SessionsFolderChoice choice = ResolveSessionsFolder();
        EXPECT_EQ(choice.path, QString());
        EXPECT_EQ(choice.named, gone);
        EXPECT_EQ(choice.source, scope);
        EXPECT_NE(choice.error.indexOf(gone), -1) << choice.error.toStdString();
        EXPECT_NE(SessionsFolderMessage(choice).indexOf(gone), -1);
        EXPECT_FALSE(QFileInfo::exists(dataSessions()));
        makeFolder(QStringLiteral("share"));
    }
    // Setting a folder that does not exist is refused, and nothing is written.
    QFile::remove(iniPath(User));
    EXPECT_NE(WriteSessionsFolder(User, root.filePath(QStringLiteral("typo"))), QString());
    EXPECT_FALSE(QFile::exists(iniPath(User)));
}

// Files QSettings reports as FormatError: a broken section header, found as the file is
// read, and a line that is not key=value, found only once its section is parsed (a
// write would drop that line). QSettings parses a file once per process, so each check
// runs twice: the second reader must not see a clean file.
TEST_F(LabSettings, ASettingsFileThatCannotBeParsedLetsNobodyInAndIsNotWritten) {
    for (const QByteArray& damaged :
         {QByteArray("[Supervisor\nUserName=ZANDO\n"),
          QByteArray("[Supervisor]\nUserName=ZANDO\nno equals sign on this line\n")}) {
        for (const SettingSource scope : {User, System}) {
            SCOPED_TRACE(SourceName(scope).toStdString() + ": " + damaged.toStdString());
            QFile::remove(iniPath(System));
            QFile::remove(iniPath(User));
            if (scope == System) {  // valid per-user credentials do not stand in for it
                ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("STUDENT"),
                                                       QStringLiteral("mine"), FewIterations));
            }
            writeIni(scope, damaged);
            QFile::setPermissions(iniPath(scope), QFile::permissions(iniPath(scope)) |
                                                      QFile::ReadOther | QFile::ReadGroup);
            for (int reader = 1; reader <= 2; ++reader) {
                SCOPED_TRACE(reader);
                EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("ZANDO"), QStringLiteral("lirvo")));
                EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("STUDENT"), QStringLiteral("mine")));
                EXPECT_NE(ResolveSessionsFolder().error.indexOf(QStringLiteral("cannot be parsed")),
                          -1);
            }
            ScriptedConsole console;
            console.lines = {"BOSS"};
            console.secrets = {"new", "new"};
            EXPECT_EQ(console.run(scope), 1);
            EXPECT_NE(console.err.str().find("cannot be parsed"), std::string::npos)
                << console.err.str();
            EXPECT_EQ(iniBytes(scope), damaged) << "nothing written";
            if (scope == User) {
                EXPECT_FALSE(
                    QFile::permissions(iniPath(User)) &
                    (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
                    << "the per-user file is owner-only, refused or not";
            }
        }
    }
    // Once the file is mended, it counts again.
    writeIni(System, "[Supervisor]\nUserName=MENDED\n");
    EXPECT_EQ(SupervisorUserName(), QStringLiteral("MENDED"));
    EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("MENDED"), QStringLiteral("lirvo")));
}

TEST_F(LabSettings, TheLoginScreenSaysOnlyThatTheLoginIsInvalid) {
    writeIni(User, "[Supervisor\nUserName=ZANDO\n");
    ScriptedDialogs dialogs;
    ShowScreen(ScreenSessionControl);
    for (int attempt = 0; attempt < 2; ++attempt) {
        FRMSC->EditA1->setText(QStringLiteral("ZANDO"));
        FRMSC->EditA2->setText(QStringLiteral("lirvo"));
        FRMSC->ButtonA1Click();
    }
    EXPECT_EQ(dialogs.all, QStringList({QStringLiteral("Invalid Supervisor Login."),
                                        QStringLiteral("Invalid Supervisor Login.")}));
    EXPECT_FALSE(FRMSU->isVisible());
}

TEST_F(LabSettings, StatusNamesWhereEachSettingComesFrom) {
    TemporaryWorkingDirectory cwd(/*withSessionsFolder=*/false);
    SettingsStatus status = DescribeSettings();
    EXPECT_TRUE(status.usable);
    EXPECT_NE(status.report.find("Supervisor password     built-in default"), std::string::npos)
        << status.report;
    EXPECT_NE(status.report.find(dataSessions().toStdString() +
                                 " (built-in default: the user's data location)"),
              std::string::npos)
        << status.report;
    EXPECT_NE(status.warnings.find("built-in supervisor password"), std::string::npos);

    ASSERT_EQ(WriteSupervisorCredentials(System, QStringLiteral("HEAD"), QStringLiteral("k"),
                                         FewIterations),
              QString());
    const QString shared = makeFolder(QStringLiteral("shared"));
    ASSERT_EQ(WriteSessionsFolder(System, shared), QString());
    status = DescribeSettings();
    const std::string origin = "(system-wide, " + iniPath(System).toStdString() + ")";
    EXPECT_NE(status.report.find("HEAD " + origin), std::string::npos) << status.report;
    EXPECT_NE(status.report.find(shared.toStdString() + " " + origin), std::string::npos);
    EXPECT_NE(status.report.find("writable by this account"), std::string::npos);
    EXPECT_EQ(status.warnings, "");
    EXPECT_TRUE(status.usable);

    QDir(shared).removeRecursively();
    EXPECT_FALSE(DescribeSettings().usable);
}

// A program killed while it saved leaves its temporary file beside the session: status
// lists each that no write has touched for a minute, with the command that removes it.
// What a save moved aside (".was") is the next seat's to settle, and stays unlisted.
TEST_F(LabSettings, StatusListsWhatSavesThatStoppedLeftBehind) {
    const QString folder = makeFolder(QStringLiteral("Sessions"));
    ASSERT_EQ(WriteSessionsFolder(User, folder), QString());
    const QString hex = QStringLiteral("0123456789abcdef");
    const QString made = folder + QStringLiteral("/.A1.qvs.Xy12Ab");
    const QString published = folder + "/.A 2.qvs." + hex + hex + ".new";
    const QString fresh = folder + QStringLiteral("/.A1.qvs.Fresh1");
    const QString aside = folder + "/.A1.qvs." + hex + "-" + hex + hex + ".was";
    const QString record = folder + QStringLiteral("/.A1.txt.Qw34Er");
    const QString link = folder + QStringLiteral("/.A1.qvs.Link12");
    for (const QString& path : {made, published, fresh, aside, record})
        WriteText(path, QByteArray(path == published ? 7 : 3, 'x'));
    ASSERT_TRUE(QFile::link(made, link));
    for (const QString& path : {made, published, aside, record, link})
        MakeOld(path, 120);

    const SettingsStatus status = DescribeSettings();
    EXPECT_TRUE(status.usable);
    const QString changed = QDateTime::fromSecsSinceEpoch(LookAt(made).identity.modifiedSeconds)
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QStringList expected = {
        "warning: " + published +
            " is what a save of A 2.qvs that stopped left behind (7 bytes, "
            "last changed " +
            changed + "); nothing reads it. Remove it with: rm -f -- '" + published + "'",
        "warning: " + made +
            " is what a save of A1.qvs that stopped left behind (3 bytes, last "
            "changed " +
            changed + "); nothing reads it. Remove it with: rm -f -- " + made,
    };
    const QStringList lines = QString::fromStdString(status.warnings).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.filter(QStringLiteral("stopped left behind")), expected) << status.warnings;
    EXPECT_NE(status.report.find("2 file(s) left by saves that stopped: see the warnings"),
              std::string::npos)
        << status.report;

    for (const QString& line : expected)
        EXPECT_EQ(QProcess::execute(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), line.section(QStringLiteral(": "), -1)}),
                  0);
    EXPECT_FALSE(QFileInfo::exists(made));
    EXPECT_FALSE(QFileInfo::exists(published));
    for (const QString& path : {fresh, aside, record})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

}  // namespace
}  // namespace pelmora
