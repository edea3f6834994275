#include "screens/f05_export.h"

namespace pelmora {

TFRMEX::TFRMEX() : ScreenForm(QStringLiteral("Quarv - Pelmora - Export"), ScreenStyle{.staysOnTop = true}) {
    move(300, 121);
    UseHandCursors(false);
}

void TFRMEX::ResetTFRMEX() {}

void TFRMEX::EnterScreen() {
    ResetTFRMEX();
}

}  // namespace pelmora
