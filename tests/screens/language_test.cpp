// The language of the screens: the desktop's unless a lab fixes one, per-user or
// system-wide, and the choice between the setting, the desktop's wishes and the
// catalogues there are.
#include <gtest/gtest.h>

#include "app/settings/language_setting.h"
#include "tests/screens/lab_settings_fixture.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

TEST(LanguageChoice, TheSettingThenTheDesktopsFirstKnownLanguageThenEnglish) {
    const QStringList available = {QStringLiteral("de"), QStringLiteral("fr"),
                                   QStringLiteral("es")};
    struct Case {
        const char* setting;
        QStringList ui;
        const char* expected;
    };
    const Case cases[] = {
        {"", {"de-DE", "de"}, "de"},
        {"", {"fr_CA"}, "fr"},
        {"", {"ES"}, "es"},
        // The first language the desktop asks for that there is wins, English included.
        {"", {"en-GB", "de-DE"}, "en"},
        {"", {"it-IT", "es-ES", "de"}, "es"},
        {"", {"it-IT", "pt-BR"}, "en"},
        {"", {"C"}, "en"},
        {"", {}, "en"},
        // A fixed language beats the desktop's, also English on a German desktop.
        {"fr", {"de-DE"}, "fr"},
        {"en", {"de-DE"}, "en"},
        // One that has no catalogue is passed over.
        {"it", {"de-DE"}, "de"},
        {"it", {}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.ui.join(' ').toStdString());
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.setting), c.ui, available),
                  QString::fromLatin1(c.expected));
    }
    // A catalogue that is not built in is never chosen.
    EXPECT_EQ(ChooseLanguage(QStringLiteral("de"), {QStringLiteral("fr")}, {}), "en");
}

TEST_F(LabSettings, TheLanguageSetSystemWideBeatsThePerUserOneAndSystemFollowsTheDesktop) {
    struct Case {
        const char* name;
        const char* user;
        const char* system;
        const char* code;
        SettingSource source;
    };
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, "", SettingSource::BuiltIn},
        {"per-user only", "fr", nullptr, "fr", User},
        {"system only", nullptr, "de", "de", System},
        {"both", "fr", "de", "de", System},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath(System));
        QFile::remove(iniPath(User));
        if (c.user) {
            ASSERT_EQ(WriteLanguage(User, QString::fromLatin1(c.user)), QString());
        }
        if (c.system) {
            ASSERT_EQ(WriteLanguage(System, QString::fromLatin1(c.system)), QString());
        }
        const LanguageSettingChoice choice = ResolveLanguageSetting();
        EXPECT_EQ(choice.error, QString());
        EXPECT_EQ(choice.code, QString::fromLatin1(c.code));
        EXPECT_EQ(choice.source, c.source);
    }
    // Set system-wide, a per-user value is refused; "system" there (no code) brings the
    // per-user one back, and removing that one leaves the desktop's language.
    EXPECT_NE(WriteLanguage(User, QStringLiteral("es")).indexOf(QStringLiteral("system-wide")), -1);
    ASSERT_EQ(WriteLanguage(System, QString()), QString());
    EXPECT_EQ(ResolveLanguageSetting().code, QStringLiteral("fr"));
    EXPECT_NE(DescribeSettings().report.find("Language                fr (per-user, " +
                                             iniPath(User).toStdString() + ")"),
              std::string::npos)
        << DescribeSettings().report;
    ASSERT_EQ(WriteLanguage(User, QString()), QString());
    EXPECT_EQ(ResolveLanguageSetting().code, QString());
    EXPECT_EQ(ResolveLanguageSetting().source, SettingSource::BuiltIn);
    EXPECT_NE(DescribeSettings().report.find("Language                the desktop's"),
              std::string::npos);
    // Only the languages there are catalogues for, and nothing written otherwise.
    EXPECT_NE(WriteLanguage(User, QStringLiteral("it")), QString());
    EXPECT_EQ(iniBytes(User).indexOf("it"), -1);
}

}  // namespace
}  // namespace pelmora
