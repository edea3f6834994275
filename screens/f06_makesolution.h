#pragma once

#include "app/screen_form.h"

namespace pelmora {

class TFRMMS : public ScreenForm {
public:
    TFRMMS();
    void EnterScreen() override;
    void ResetTFRMMS();
};

}  // namespace pelmora
