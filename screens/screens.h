// The seven screens, created once at start-up in a fixed order and kept for the run.
#pragma once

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
// ShowScreen. The program and the screen tests build their screens through this.
void CreateScreens();

}  // namespace pelmora
