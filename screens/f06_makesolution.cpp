#include "screens/f06_makesolution.h"

namespace pelmora {

TFRMMS::TFRMMS() : ScreenForm(QStringLiteral("Quarv - Pelmora - Solutions Preparation"), ScreenStyle{}) {
    UseHandCursors(false);
}

void TFRMMS::ResetTFRMMS() {}

void TFRMMS::EnterScreen() {
    ResetTFRMMS();
}

}  // namespace pelmora
