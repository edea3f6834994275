// The supervisor's credentials: the built-in login, changed credentials stored only
// as a salted hash, damaged entries, and the set-supervisor dialogue and program.
#include "app/settings/supervisor_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <sstream>

#include "app/settings/set_supervisor_command.h"

namespace pelmora {
namespace {

// Checking a changed password is slow on purpose; tests store with few iterations.
constexpr int FewIterations = 1000;

class SupervisorSettings : public ::testing::Test {
protected:
    void SetUp() override { SetSettingsFilePath(iniPath()); }
    void TearDown() override { SetSettingsFilePath(QString()); }

    QString iniPath() const { return dir.filePath(QStringLiteral("Pelmora.ini")); }
    QByteArray iniBytes() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST(Pbkdf2, MatchesPublishedVectors) {
    struct Case {
        const char* password;
        const char* salt;
        int iterations;
        int length;
        const char* hex;
    };
    const Case cases[] = {
        {"password", "salt", 1, 32,
         "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32,
         "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        // two blocks, the second one cut
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(Pbkdf2HmacSha256(c.password, c.salt, c.iterations, c.length).toHex(),
                  QByteArray(c.hex));
    }
}

TEST_F(SupervisorSettings, BuiltInCredentialsApplyWhileNothingIsStored) {
    EXPECT_EQ(SupervisorUserName(), QStringLiteral("ZANDO"));
    EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("ZANDO"), QStringLiteral("lirvo")));
    const std::pair<const char*, const char*> refused[] = {
        {"ZANDO", "Lirvo"}, {"ZANDO", "lirvo "}, {"ZANDO", ""},
        {"zando", "lirvo"}, {"ZAND", "lirvo"},   {"", ""},
    };
    for (const auto& [name, password] : refused) {
        SCOPED_TRACE(std::string(name) + "/" + password);
        EXPECT_FALSE(IsSupervisorLogin(QString::fromLatin1(name), QString::fromLatin1(password)));
    }
    EXPECT_FALSE(QFile::exists(iniPath())) << "checking a login must not write the settings";
}

TEST_F(SupervisorSettings, ChangedCredentialsReplaceTheBuiltInOnesAndOnlyAHashIsStored) {
    ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("HEAD"), QStringLiteral("Gr\u00fcn-42"),
                                           FewIterations));
    EXPECT_EQ(SupervisorUserName(), QStringLiteral("HEAD"));
    EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("Gr\u00fcn-42")));
    EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("gr\u00fcn-42")));
    EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("ZANDO"), QStringLiteral("lirvo")));
    EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("lirvo")));

    const QByteArray first = iniBytes();
    EXPECT_FALSE(first.contains("Gr\xc3\xbcn-42"));
    EXPECT_FALSE(first.contains("Gr\\xfcn-42"));
    EXPECT_FALSE(first.contains("lirvo"));
    EXPECT_TRUE(first.contains("PasswordHash="));
    EXPECT_TRUE(first.contains("PasswordIterations=1000"));

    // A fresh salt each time: the same password never gives the same entry twice.
    ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("HEAD"), QStringLiteral("Gr\u00fcn-42"),
                                           FewIterations));
    EXPECT_NE(iniBytes(), first);
    EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("HEAD"), QStringLiteral("Gr\u00fcn-42")));
}

TEST_F(SupervisorSettings, ADamagedPasswordEntryLetsNobodyIn) {
    ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("ZANDO"), QStringLiteral("secret"),
                                           FewIterations));
    const std::pair<const char*, QVariant> damages[] = {
        {"Supervisor/PasswordHash", QStringLiteral("not base64 !")},
        {"Supervisor/PasswordHash", QStringLiteral("c2hvcnQ=")},
        {"Supervisor/PasswordIterations", 0},
        {"Supervisor/PasswordIterations", QStringLiteral("many")},
        {"Supervisor/PasswordAlgorithm", QStringLiteral("MD5")},
        {"Supervisor/PasswordSalt", QString()},
    };
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("ZANDO"), QStringLiteral("secret"),
                                               FewIterations));
        {
            QSettings settings(iniPath(), QSettings::IniFormat);
            settings.setValue(QString::fromLatin1(key), value);
        }
        EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("ZANDO"), QStringLiteral("secret")));
        EXPECT_FALSE(IsSupervisorLogin(QStringLiteral("ZANDO"), QStringLiteral("lirvo")));
    }
}

// The set-supervisor dialogue with scripted answers.
struct ScriptedConsole {
    std::deque<std::optional<std::string>> lines;
    std::deque<std::optional<std::string>> secrets;
    std::vector<std::string> prompts;
    std::ostringstream out;
    std::ostringstream err;

    int run() {
        const auto next = [this](std::deque<std::optional<std::string>>& queue,
                                 std::string_view prompt) -> std::optional<std::string> {
            prompts.emplace_back(prompt);
            if (queue.empty())
                return std::nullopt;
            auto line = queue.front();
            queue.pop_front();
            return line;
        };
        const AdminConsole console{[&](std::string_view p) { return next(lines, p); },
                                   [&](std::string_view p) { return next(secrets, p); }, out, err};
        return RunSetSupervisorDialogue(console, FewIterations);
    }
};

TEST_F(SupervisorSettings, SetSupervisorStoresTheNameInCapitalsAndTheHashedPassword) {
    ScriptedConsole console;
    console.lines = {" chemLab "};
    console.secrets = {"bench-7", "bench-7"};
    EXPECT_EQ(console.run(), 0);
    EXPECT_EQ(console.prompts,
              (std::vector<std::string>{"Supervisor user name: ", "New supervisor password: ",
                                        "Repeat the new password: "}));
    EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("CHEMLAB"), QStringLiteral("bench-7")));
    EXPECT_FALSE(iniBytes().contains("bench-7"));
}

TEST_F(SupervisorSettings, SetSupervisorRefusesAndChangesNothing) {
    struct Case {
        const char* name;
        std::deque<std::optional<std::string>> lines;
        std::deque<std::optional<std::string>> secrets;
        const char* message;
    };
    const Case cases[] = {
        {"passwords differ", {"BOSS"}, {"one", "two"}, "The two passwords differ."},
        {"empty name", {""}, {}, "The user name must not be empty."},
        {"blank name", {"   "}, {}, "The user name must not be empty."},
        {"empty password", {"BOSS"}, {"", ""}, "The password must not be empty."},
        {"input ends", {std::nullopt}, {}, "No user name given."},
        {"input ends at the repeat", {"BOSS"}, {"one"}, "The two passwords differ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConsole console;
        console.lines = c.lines;
        console.secrets = c.secrets;
        EXPECT_EQ(console.run(), 1);
        EXPECT_NE(console.err.str().find(c.message), std::string::npos) << console.err.str();
        EXPECT_FALSE(QFile::exists(iniPath()));
        EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("ZANDO"), QStringLiteral("lirvo")));
    }
}

// The real program, its answers piped in, its settings in a temporary configuration
// folder. Built with the rest of the project; skipped when it is not beside the tests.
TEST(PelmoraAdmin, SetSupervisorFromPipedInput) {
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../pelmora-admin");
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "pelmora-admin not built";
    // The build's system-wide file, which scripts/test keeps in the build tree, would
    // refuse a per-user supervisor.
    if (QFileInfo::exists(SettingsFilePath(SettingSource::System)))
        GTEST_SKIP() << "system-wide settings in "
                     << SettingsFilePath(SettingSource::System).toStdString();
    QTemporaryDir configHome;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("set-supervisor")});
    process.write("labhead\nn3w-pass\nn3w-pass\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QString ini = configHome.filePath(QStringLiteral("Quarv/Pelmora.ini"));
    ASSERT_TRUE(QFile::exists(ini));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("n3w-pass"));
    SetSettingsFilePath(ini);
    EXPECT_TRUE(IsSupervisorLogin(QStringLiteral("LABHEAD"), QStringLiteral("n3w-pass")));
    SetSettingsFilePath(QString());
}

}  // namespace
}  // namespace pelmora
