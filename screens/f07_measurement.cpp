#include "screens/f07_measurement.h"

namespace pelmora {

TFRMME::TFRMME() : ScreenForm(QStringLiteral("Quarv - Pelmora - Measurement"), ScreenStyle{}) {
    UseHandCursors(false);
}

void TFRMME::ResetTFRMME() {}

void TFRMME::EnterScreen() {
    ResetTFRMME();
}

}  // namespace pelmora
