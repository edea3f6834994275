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

TEST_F(LabSettings, AFixedLanguageReachesTheScreensAndQtsOwnTexts) {
    ASSERT_EQ(WriteLanguage(User, QStringLiteral("en")), QString());
    EXPECT_EQ(InstallTranslations(), QStringLiteral("en"));
    EXPECT_EQ(TFRMSC().windowTitle(), QStringLiteral("Quarv - Pelmora - Session Control"));

    ASSERT_EQ(WriteLanguage(User, QStringLiteral("de")), QString());
    EXPECT_EQ(InstallTranslations(), QStringLiteral("de"));
    const TFRMSC screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Quarv - Pelmora - Sitzungssteuerung"));
    EXPECT_EQ(screen.ButtonM4->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace pelmora
