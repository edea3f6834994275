#include "screens/f08_makesolution_2.h"

namespace pelmora {

TFRMMX::TFRMMX() : ScreenForm(QStringLiteral("Quarv - Pelmora - Solutions Preparation"), ScreenStyle{}) {
    UseHandCursors(false);
}

void TFRMMX::ResetTFRMMX() {}

void TFRMMX::EnterScreen() {
    ResetTFRMMX();
}

}  // namespace pelmora
