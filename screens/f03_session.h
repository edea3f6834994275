#pragma once

#include "app/screen_form.h"

namespace pelmora {

class TFRMSC : public ScreenForm {
public:
    TFRMSC();
    void EnterScreen() override;
    void ResetTFRMSC();
};

}  // namespace pelmora
