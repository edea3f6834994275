// The program's start as the user sees it: the splash screen alone first, drawn in the
// screens' font and with a window icon from its very first frame, and every other screen
// made while it stands, before its timer first ticks; nothing loaded that only the
// export needs. A program of its own, so that each start begins where the program's
// does: no screen made and no font registered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <array>
#include <map>
#include <string>

#include "app/common.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"

namespace pelmora {
namespace {

constexpr std::array<int, 7> AllScreens = {ScreenSplash, ScreenSessionControl, ScreenSupervisor,
                                           ScreenExport, ScreenSolutions,      ScreenMeasurement,
                                           ScreenPolymer};

bool EveryScreenExists() {
    for (const int n : AllScreens)
        if (Screen(n) == nullptr)
            return false;
    return true;
}

// Back to the state before the program's start: no screen, no font of its own.
void Unmake() {
    DeleteScreens();
    QFontDatabase::removeAllApplicationFonts();
}

// What the splash screen showed in its first frame: the family each of its labels was
// painted in, its window icon, and whether the other screens had been made by then.
// With `holdFrames`, the splash is not painted at all, as on a desktop slow to show it.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(bool holdFrames = false) : holdFrames(holdFrames) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstFrame() override { QCoreApplication::instance()->removeEventFilter(this); }
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || FRMSP == nullptr)
            return false;
        if (holdFrames &&
            (watched == FRMSP || FRMSP->isAncestorOf(qobject_cast<QWidget*>(watched))))
            return true;
        if (watched == FRMSP && !painted) {
            painted = true;
            otherScreensMade = Screen(ScreenSessionControl) != nullptr;
            icon = FRMSP->windowIcon();
        }
        const auto* label = qobject_cast<QLabel*>(watched);
        if (label != nullptr && label->window() == FRMSP && !label->text().isEmpty() &&
            families.count(label->objectName().toStdString()) == 0)
            families[label->objectName().toStdString()] =
                QFontInfo(label->font()).family().toStdString();
        return false;
    }

    bool holdFrames;
    bool painted = false;
    bool otherScreensMade = true;
    QIcon icon;
    std::map<std::string, std::string> families;
};

// Whether every screen existed when the splash's timer first ticked.
struct FirstTick {
    FirstTick() {
        QObject::connect(FRMSP->Timer1, &QTimer::timeout, FRMSP, [this] {
            if (!ticked)
                screensAtTick = EveryScreenExists();
            ticked = true;
        });
    }
    bool ticked = false;
    bool screensAtTick = false;
};

TEST(Start, TheSplashComesFirstInTahomaAndTheOtherScreensBeforeItsFirstTick) {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "Tahoma's free copy is not installed (Debian: fonts-wine)";
    Unmake();
    FirstFrame frame;
    bool otherScreensAfterHook = true;
    StartWithSplashScreen([&] { otherScreensAfterHook = Screen(ScreenSessionControl) == nullptr; });
    FirstTick tick;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tick.ticked; }, 10000));
    FRMSP->Timer1->stop();

    ASSERT_TRUE(frame.painted);
    const std::map<std::string, std::string> tahoma{
        {"Label1", "Tahoma"}, {"Label2", "Tahoma"}, {"Label3", "Tahoma"}, {"Label4", "Tahoma"}};
    EXPECT_EQ(frame.families, tahoma);
    EXPECT_FALSE(frame.otherScreensMade) << "the splash is drawn before the other screens";
    EXPECT_EQ(frame.icon.pixmap(32).width(), 32) << "the splash shows with its icon";

    EXPECT_TRUE(tick.screensAtTick);
    EXPECT_TRUE(otherScreensAfterHook);
    for (const int n : AllScreens)
        EXPECT_EQ(Screen(n)->windowIcon().pixmap(256).width(), 256) << n;

    // The workbook library (and the OpenSSL it needs) waits for the first workbook.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libxlsxwriter"));
}

TEST(Start, ADesktopSlowToShowTheSplashStillFindsEveryScreenAtTheFirstTick) {
    Unmake();
    FirstFrame frame(true);
    StartWithSplashScreen([] {});
    FirstTick tick;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tick.ticked; }, 10000));
    FRMSP->Timer1->stop();
    EXPECT_FALSE(frame.painted);
    EXPECT_TRUE(tick.screensAtTick);

    // The splash's frame comes at last and makes no screen a second time.
    const ScreenForm* sessionControl = Screen(ScreenSessionControl);
    frame.holdFrames = false;
    FRMSP->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.painted; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen(ScreenSessionControl), sessionControl);
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
