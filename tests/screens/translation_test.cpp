// The catalogues built into the program: a fixed language reaches the screens and
// Qt's own texts, English loads none. A program of its own, since a loaded catalogue
// stays for the rest of the process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>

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
}

}  // namespace
}  // namespace pelmora
