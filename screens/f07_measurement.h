#pragma once

#include "app/screen_form.h"

namespace pelmora {

class TFRMME : public ScreenForm {
public:
    TFRMME();
    void EnterScreen() override;
    void ResetTFRMME();
};

}  // namespace pelmora
