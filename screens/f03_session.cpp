#include "screens/f03_session.h"

namespace pelmora {

TFRMSC::TFRMSC() : ScreenForm(QStringLiteral("Quarv - Pelmora - Session Control"), ScreenStyle{}) {
    UseHandCursors(false);
}

void TFRMSC::ResetTFRMSC() {}

void TFRMSC::EnterScreen() {
    ResetTFRMSC();
}

}  // namespace pelmora
