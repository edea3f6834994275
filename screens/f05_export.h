#pragma once

#include "app/screen_form.h"

namespace pelmora {

class TFRMEX : public ScreenForm {
public:
    TFRMEX();
    void EnterScreen() override;
    void ResetTFRMEX();
};

}  // namespace pelmora
