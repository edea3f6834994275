#include "screens/f01_splash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "app/common.h"

namespace pelmora {

TFRMSP::TFRMSP()
    : ScreenForm(tr("Quarv Limited - Pelmora"),
                 ScreenStyle{.background = Qt::white, .footer = false, .staysOnTop = true}) {
    Image1 = MakeLabel(this, "Image1", QString(), QRect(120, 20, 384, 256));
    Image1->setPixmap(MakeLogo());

    Label1 =
        MakeTextBlock(this, "Label1",
                      tr("Quarv Limited\nPelmora\nVersion %1").arg(QStringLiteral(PELMORA_VERSION)),
                      QRect(200, 290, 263, 39));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label2 = MakeLabel(this, "Label2", tr("Loading :"), QPoint(72, 347));
    Label2->raise();  // wider fallback fonts must not run under the bar

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(120, 345, 384, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Label3 = MakeLabel(this, "Label3", QStringLiteral("Pelmora"), QRect(120, 380, 379, 33));
    Label3->setFont(ScreenFont(27));
    SetTextColour(Label3, Qt::blue);

    Label4 = MakeLabel(this, "Label4",
                       tr("The Beer-Lambert law and the determination of the\n"
                          "aromatic label loading in a synthetic polymer"),
                       QRect(99, 430, 449, 46));
    Label4->setFont(ScreenFont(19));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(false);
    SetTextColour(Label4, QColor(128, 0, 128));

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Centred on the desktop; every later screen opens where the splash stood.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(width() / 2, height() / 2));
    }

    StartSplashScreen();  // what the form's creation does
}

void TFRMSP::ResetSplashScreen() {
    SplashTicks = 0;
    LoggedIn = false;
    LastScanStart = 200;
    LastScanEnd = 800;
    Timer1->stop();
}

void TFRMSP::StartSplashScreen() {
    ResetSplashScreen();
    Timer1->start();
}

void TFRMSP::Timer1Timer() {
    Timer1->stop();
    // A message shown at start (a sessions folder that cannot be reached) stands over
    // the splash screen and belongs to it: the splash waits until it is answered.
    // Switching screens under it would disable and hide the window that owns it, and
    // leave a box that nobody can close over the session control screen.
    if (QApplication::activeModalWidget() != nullptr) {
        Timer1->start();
        return;
    }
    if (SplashTicks <= 50) {
        ++SplashTicks;
        ProgressBar1->setValue(2 * SplashTicks);
    }
    if (SplashTicks == 50)
        ShowScreen(ScreenSessionControl);
    if (SplashTicks < 50)
        Timer1->start();
}

}  // namespace pelmora
