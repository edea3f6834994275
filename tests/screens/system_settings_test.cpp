// The system-wide settings file is the one in the folder fixed when Pelmora was built,
// whatever the environment says: a student who points XDG_CONFIG_DIRS at credentials of
// its own, or at an empty folder, changes nothing. Run against this build's folder
// with the real pelmora-admin; the tests that write it need a folder inside the build
// tree (scripts/test fixes one) and put it back as they found it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/settings/supervisor_settings.h"
#include "app/settings/system_file_trust.h"

namespace pelmora {
namespace {

const QString BuildSystemFolder = QStringLiteral(TEST_SYSTEM_CONFIG_DIR);
constexpr bool BuildFolderIsScratch = TEST_SYSTEM_CONFIG_IS_SCRATCH != 0;

QString BuildSystemFile() {
    return QDir::cleanPath(BuildSystemFolder + QStringLiteral("/Quarv/Pelmora.ini"));
}

struct AdminRun {
    int status = -1;
    QString out;
    QString err;
};

// pelmora-admin as a student or an administrator starts it, with the environment's
// settings folders pointing where `xdgConfigDirs` and `configHome` say.
AdminRun RunAdmin(const QStringList& arguments, const QString& configHome,
                  const QString& xdgConfigDirs, const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), xdgConfigDirs);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../pelmora-admin"),
                  arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Whatever a test does to the build's system-wide folder is undone when it ends.
class BuildFolderGuard {
public:
    BuildFolderGuard() {
        for (QString path = BuildSystemFile(); path != QStringLiteral("/");
             path = QFileInfo(path).absolutePath()) {
            if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
                break;
            made.prepend(path);
        }
        if (QFile file(BuildSystemFile()); made.isEmpty() && file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            ::stat(QFile::encodeName(BuildSystemFile()).constData(), &info);
        }
    }
    ~BuildFolderGuard() {
        const QByteArray name = QFile::encodeName(BuildSystemFile());
        QFile::remove(BuildSystemFile());
        if (bytes) {
            QFile file(BuildSystemFile());
            if (file.open(QIODevice::WriteOnly))
                file.write(*bytes);
            file.close();
            ::chown(name.constData(), info.st_uid, info.st_gid);
            ::chmod(name.constData(), info.st_mode & 07777);
        }
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
    }
    BuildFolderGuard(const BuildFolderGuard&) = delete;
    BuildFolderGuard& operator=(const BuildFolderGuard&) = delete;

private:
    QStringList made;  // the folders missing at the start, outermost first
    std::optional<QByteArray> bytes;
    struct stat info {};
};

class SystemSettings : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../pelmora-admin"))
                 .isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
        // A student's own settings folder, with credentials of its choice in it.
        studentFile = studentFolder() + QStringLiteral("/Quarv/Pelmora.ini");
        SetSettingsFilePath(studentFile);
        const bool stored =
            StoreSupervisorCredentials(QStringLiteral("STUDENT"), QStringLiteral("mine"), 1000);
        SetSettingsFilePath(QString());
        ASSERT_TRUE(stored);
    }
    QString studentFolder() const { return scratch.filePath(QStringLiteral("student")); }
    QString emptyFolder() const {
        QDir().mkpath(scratch.filePath(QStringLiteral("empty")));
        return scratch.filePath(QStringLiteral("empty"));
    }
    QString home() const { return scratch.filePath(QStringLiteral("home")); }
    // The build's folder may be written here: inside the build tree and root's alone.
    void needWritableBuildFolder() {
        if (!BuildFolderIsScratch)
            GTEST_SKIP() << "this build's system-wide folder " << BuildSystemFolder.toStdString()
                         << " is the computer's own; scripts/test fixes one in the build tree";
        if (geteuid() != 0 || !TrustProblem(BuildSystemFile()).isEmpty())
            GTEST_SKIP() << "the build tree is not root's alone: "
                         << TrustProblem(BuildSystemFile()).toStdString();
    }

    QTemporaryDir scratch;
    QString studentFile;
};

TEST_F(SystemSettings, AStudentsOwnFileNamedByTheEnvironmentIsNotSystemWide) {
    const QByteArray previous = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", studentFolder().toLocal8Bit());
    EXPECT_EQ(SettingsFilePath(SettingSource::System), BuildSystemFile());
    qputenv("XDG_CONFIG_DIRS", previous);

    if (QFileInfo::exists(BuildSystemFile()))
        GTEST_SKIP() << "this computer's system-wide settings decide what status says";
    const AdminRun status = RunAdmin({QStringLiteral("status")}, home(), studentFolder());
    EXPECT_EQ(status.status, 0) << status.err.toStdString();
    EXPECT_TRUE(status.out.contains(QStringLiteral("system-wide             ") + BuildSystemFile() +
                                    QStringLiteral(" (not present)")))
        << status.out.toStdString();
    EXPECT_FALSE(status.out.contains(studentFile)) << status.out.toStdString();
    EXPECT_TRUE(status.out.contains(QStringLiteral("ZANDO (built-in default)")));
}

TEST_F(SystemSettings, SetSupervisorSystemWritesTheBuildsFileWhateverTheEnvironmentSays) {
    needWritableBuildFolder();
    const BuildFolderGuard guard;
    const QByteArray studentBytes = [&] {
        QFile file(studentFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const AdminRun stored = RunAdmin({QStringLiteral("set-supervisor"), QStringLiteral("--system")},
                                     home(), studentFolder(), "head\nlab-key\nlab-key\n");
    ASSERT_EQ(stored.status, 0) << stored.err.toStdString();
    EXPECT_TRUE(stored.out.contains(QStringLiteral("stored in ") + BuildSystemFile()));
    EXPECT_EQ(TrustProblem(BuildSystemFile()), QString());
    QFile student(studentFile);
    ASSERT_TRUE(student.open(QIODevice::ReadOnly));
    EXPECT_EQ(student.readAll(), studentBytes) << "the file the environment named is untouched";

    // Neither the student's own folder nor an empty one hides the build's file.
    for (const QString& dirs : {studentFolder(), emptyFolder()}) {
        SCOPED_TRACE(dirs.toStdString());
        const AdminRun status = RunAdmin({QStringLiteral("status")}, home(), dirs);
        EXPECT_EQ(status.status, 0) << status.err.toStdString();
        EXPECT_TRUE(status.out.contains(QStringLiteral("HEAD (system-wide, ") + BuildSystemFile()))
            << status.out.toStdString();
        const AdminRun own =
            RunAdmin({QStringLiteral("set-supervisor")}, home(), dirs, "mine\nmine\nmine\n");
        EXPECT_EQ(own.status, 1);
        EXPECT_TRUE(own.err.contains(QStringLiteral("set system-wide in ") + BuildSystemFile()))
            << own.err.toStdString();
    }

    // Given to another account, the file counts for nothing until it is root's again.
    const QByteArray name = QFile::encodeName(BuildSystemFile());
    const passwd* nobody = getpwnam("nobody");
    ASSERT_EQ(::chown(name.constData(), nobody ? nobody->pw_uid : 65534, -1), 0);
    const AdminRun untrusted = RunAdmin({QStringLiteral("status")}, home(), emptyFolder());
    EXPECT_EQ(untrusted.status, 1);
    EXPECT_TRUE(untrusted.out.contains(QStringLiteral("nobody gets in: the system-wide settings "
                                                      "file %1 is not trusted")
                                           .arg(BuildSystemFile())))
        << untrusted.out.toStdString();
    EXPECT_TRUE(untrusted.out.contains(QStringLiteral("sudo chown root ") + BuildSystemFile()));
    ASSERT_EQ(::chown(name.constData(), 0, -1), 0);
    EXPECT_EQ(RunAdmin({QStringLiteral("status")}, home(), emptyFolder()).status, 0);
}

}  // namespace
}  // namespace pelmora
