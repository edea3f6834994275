// The catalogues built into the program: a fixed language reaches the screens, Qt's
// own texts and the way numbers are written; English loads none. A program of its own,
// since a loaded catalogue stays for the rest of the process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPushButton>

#include "app/local_numbers.h"
#include "app/settings/language_setting.h"
#include "app/translations.h"
#include "screens/f03_session.h"
#include "tests/screens/lab_settings_fixture.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

// A language whose catalogue is not yet complete is not offered: a desktop or a
// setting asking for it gets the English screens and Qt's English buttons, never a
// mixture of the two languages.
TEST_F(LabSettings, ALanguageNotYetShippedLeavesEverythingEnglish) {
    if (QString::fromLatin1(PELMORA_SHIPPED_LANGUAGES).contains(QLatin1String("de")))
        GTEST_SKIP() << "German is shipped in this build";
    ASSERT_EQ(WriteLanguage(User, QStringLiteral("de")), QString());
    EXPECT_EQ(InstallTranslations(), QStringLiteral("en"));
    const TFRMSC screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Quarv - Pelmora - Session Control"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(LocalNumber("1.5"), QStringLiteral("1.5"));
}

bool GermanShipped() {
    return QString::fromLatin1(PELMORA_SHIPPED_LANGUAGES).contains(QLatin1String("de"));
}

// English fixed on a desktop whose numbers have a decimal comma keeps the point; German
// fixed gives German screens, Qt's German buttons and the decimal comma.
TEST_F(LabSettings, AFixedLanguageGivesItsTextsAndItsNumbers) {
    if (!GermanShipped())
        GTEST_SKIP() << "German is not shipped in this build";
    QLocale::setDefault(QLocale(QLocale::German));  // what a German desktop gives
    ASSERT_EQ(WriteLanguage(User, QStringLiteral("en")), QString());
    EXPECT_EQ(InstallTranslations(), QStringLiteral("en"));
    EXPECT_EQ(LocalNumber("1.5"), QStringLiteral("1.5"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    ASSERT_EQ(WriteLanguage(User, QStringLiteral("de")), QString());
    EXPECT_EQ(InstallTranslations(), QStringLiteral("de"));
    const TFRMSC screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Quarv - Pelmora - Sitzungssteuerung"));
    EXPECT_EQ(screen.ButtonM4->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(LocalNumber("1.5"), QStringLiteral("1,5"));
}

}  // namespace
}  // namespace pelmora
