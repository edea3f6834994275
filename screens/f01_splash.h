#pragma once

#include <cstdint>

#include "app/screen_form.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace pelmora {

// The first window: the logo and a progress bar that fills in about five seconds,
// then the session control screen takes its place.
class TFRMSP : public ScreenForm {
    Q_OBJECT

public:
    TFRMSP();

    void ResetSplashScreen();
    void StartSplashScreen();
    void Timer1Timer();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QTimer* Timer1 = nullptr;

    std::int32_t SplashTicks = 0;
};

// The maker's 384 x 256 logo: a cuvette in a light beam, and the spectrum behind it.
QPixmap MakeLogo();

}  // namespace pelmora
