#pragma once

#include "app/screen_form.h"

namespace pelmora {

class TFRMMX : public ScreenForm {
public:
    TFRMMX();
    void EnterScreen() override;
    void ResetTFRMMX();
};

}  // namespace pelmora
