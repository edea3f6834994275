// One QApplication on the offscreen platform and the seven screens, built exactly as
// the program builds them, for every screen test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTimer>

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
    // program sets it up; a test that installs a catalogue sets its own language.
    QLocale::setDefault(QLocale(QLocale::English));
    pelmora::CreateScreens();
    // Tests drive the splash timer by hand.
    pelmora::FRMSP->Timer1->stop();
    return RUN_ALL_TESTS();
}
