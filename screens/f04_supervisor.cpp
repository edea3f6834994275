#include "screens/f04_supervisor.h"

namespace pelmora {

TFRMSU::TFRMSU() : ScreenForm(QStringLiteral("Quarv - Pelmora - Supervisor Screen"), ScreenStyle{}) {
    UseHandCursors(false);
}

void TFRMSU::ResetTFRMSU() {}

void TFRMSU::EnterScreen() {
    ResetTFRMSU();
}

}  // namespace pelmora
