#include "screens.h"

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

TFRMSP* FRMSP = nullptr;
TFRMSC* FRMSC = nullptr;
TFRMSU* FRMSU = nullptr;
TFRMEX* FRMEX = nullptr;
TFRMMS* FRMMS = nullptr;
TFRMME* FRMME = nullptr;
TFRMMX* FRMMX = nullptr;

void CreateScreens() {
    RegisterScreenFonts();
    FRMSP = new TFRMSP;
    RegisterScreen(ScreenSplash, FRMSP);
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

}  // namespace pelmora
