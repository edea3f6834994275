#pragma once

#include "app/screen_form.h"

namespace pelmora {

class TFRMSU : public ScreenForm {
public:
    TFRMSU();
    void EnterScreen() override;
    void ResetTFRMSU();
};

}  // namespace pelmora
