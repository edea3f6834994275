/*
 * Creates the seven screens, registers each under its number and deletes them again. At start-up
 * the splash is built and shown alone, while an event filter on it and its timer waits for the
 * moment to build the other six. CreateScreens does the same work in one go, without the filter.
 */
#include "screens.h"

#include <QEvent>
#include <QTimer>
#include <utility>

#include "app/application_icon.h"
#include "app/common.h"
#include "app/screen_form.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"

namespace pelmora {

// Null until the screen is created and again after DeleteScreens. While the splash stands alone,
// the last six are still null.
TFRMSP* FRMSP = nullptr;
TFRMSC* FRMSC = nullptr;
TFRMSU* FRMSU = nullptr;
TFRMEX* FRMEX = nullptr;
TFRMMS* FRMMS = nullptr;
TFRMME* FRMME = nullptr;
TFRMMX* FRMMX = nullptr;

namespace {

void CreateSplashScreen() {
    RegisterScreenFonts();
    FRMSP = new TFRMSP;
    RegisterScreen(ScreenSplash, FRMSP);
}

void CreateOtherScreens() {
    FRMSC = new TFRMSC;
    RegisterScreen(ScreenSessionControl, FRMSC);
    FRMSU = new TFRMSU;
    RegisterScreen(ScreenSupervisor, FRMSU);
    FRMEX = new TFRMEX;
    RegisterScreen(ScreenExport, FRMEX);
    FRMMS = new TFRMMS;
    RegisterScreen(ScreenSolutions, FRMMS);
    FRMME = new TFRMME;
    RegisterScreen(ScreenMeasurement, FRMME);
    FRMMX = new TFRMMX;
    RegisterScreen(ScreenPolymer, FRMMX);
}

// Creates the six other screens once the splash screen has been drawn, or when its
// timer first ticks, whichever comes first.
class OtherScreensBuilder : public QObject {
public:
    explicit OtherScreensBuilder(std::function<void()> beforeScreens)
        : before(std::move(beforeScreens)) {
        FRMSP->installEventFilter(this);
        FRMSP->Timer1->installEventFilter(this);
    }

    // Returning false lets the watched event carry on, so the timer's first tick reaches the
    // splash after Build has returned. A paint only queues Build, since the filter runs before the
    // painting itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The splash is painted first and put on the screen right after: the screens
        // are made once that is done.
        if (watched == FRMSP && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Build(); });
        else if (watched == FRMSP->Timer1 && event->type() == QEvent::Timer)
            Build();
        return false;
    }

private:
    void Build() {
        if (built)
            return;
        // Several paints may each queue a Build before the first one runs; the flag lets just one
        // through.
        built = true;
        FRMSP->removeEventFilter(this);
        FRMSP->Timer1->removeEventFilter(this);
        InstallApplicationIcon();
        before();
        CreateOtherScreens();
        // Build can run inside eventFilter, so the builder must outlive this call; deletion waits
        // for the event loop.
        deleteLater();
    }

    std::function<void()> before;
    bool built = false;
};

}  // namespace

void CreateScreens() {
    CreateSplashScreen();
    CreateOtherScreens();
}

namespace {

template <class Screen>
void DeleteScreen(int number, Screen*& screen) {
    // Unregistered before the delete, so that the list never holds a dangling pointer. The
    // reference parameter lets the global itself be cleared.
    RegisterScreen(number, nullptr);
    delete screen;
    screen = nullptr;
}

}  // namespace

void DeleteScreens() {
    DeleteScreen(ScreenSplash, FRMSP);
    DeleteScreen(ScreenSessionControl, FRMSC);
    DeleteScreen(ScreenSupervisor, FRMSU);
    DeleteScreen(ScreenExport, FRMEX);
    DeleteScreen(ScreenSolutions, FRMMS);
    DeleteScreen(ScreenMeasurement, FRMME);
    DeleteScreen(ScreenPolymer, FRMMX);
}

void StartWithSplashScreen(std::function<void()> beforeOtherScreens) {
    InstallSmallApplicationIcon();
    CreateSplashScreen();
    FRMSP->show();
    // Has no parent and is not kept: it deletes itself at the end of Build.
    new OtherScreensBuilder(std::move(beforeOtherScreens));
}

}  // namespace pelmora
