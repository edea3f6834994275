// One QApplication on the offscreen platform and the seven screens, built exactly as
// the program builds them, for every screen test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>

#include "app/translations.h"
#include "screens/f01_splash.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    // English screens write numbers as English does on a desktop of any language, as the
    // program sets it up. A screen test may run in another language (its numbers too):
    // its catalogue is loaded before the screens are made, as the program loads it.
    QLocale::setDefault(QLocale(QLocale::English));
    // English's catalogue: the plural forms of texts with a count, as the program loads it.
    pelmora::InstallCatalogue(QStringLiteral("en"));
    const QString language = qEnvironmentVariable("PELMORA_TEST_LANGUAGE");
    if (!language.isEmpty() && language != QLatin1String("en")) {
        QLocale::setDefault(QLocale(language));
        if (!pelmora::InstallCatalogue(language)) {
            std::fprintf(stderr, "No catalogue of the language %s\n", qPrintable(language));
            return 1;
        }
    }
    pelmora::CreateScreens();
    // Tests drive the splash timer by hand.
    pelmora::FRMSP->Timer1->stop();
    return RUN_ALL_TESTS();
}
