// The seven screens, created once at start-up in a fixed order and kept for the run.
#pragma once

#include <functional>

namespace pelmora {

class TFRMSP;
class TFRMSC;
class TFRMSU;
class TFRMEX;
class TFRMMS;
class TFRMME;
class TFRMMX;

extern TFRMSP* FRMSP;
extern TFRMSC* FRMSC;
extern TFRMSU* FRMSU;
extern TFRMEX* FRMEX;
extern TFRMMS* FRMMS;
extern TFRMME* FRMME;
extern TFRMMX* FRMMX;

// Creates the screens in the order splash, session control, supervisor, export,
// solutions, measurement, polymer solutions, all hidden, and registers them with
// ShowScreen. The screen tests build their screens through this.
void CreateScreens();

// Deletes the seven screens and takes them off ShowScreen's list, so that they can be
// created again (after a language is loaded, say); the pointers above become null.
void DeleteScreens();

// The program's start, in the same order with the user in mind: the splash screen is
// created and shown first, with the small sizes of the window icon, and once it has
// been drawn, while it stands, every window gets the whole icon, `beforeOtherScreens`
// runs and the six other screens are created. The splash's timer cannot tick before
// they exist: should the desktop be slow to show the splash, they are created at its
// first tick.
void StartWithSplashScreen(std::function<void()> beforeOtherScreens);

}  // namespace pelmora
