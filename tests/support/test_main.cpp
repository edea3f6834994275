// One QApplication on the offscreen platform and the seven screens, built exactly as
// the program builds them, for every screen test.
#include <gtest/gtest.h>

#include <QApplication>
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
    pelmora::CreateScreens();
    // Tests drive the splash timer by hand.
    pelmora::FRMSP->Timer1->stop();
    return RUN_ALL_TESTS();
}
