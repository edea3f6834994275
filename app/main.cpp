// Pelmora: a teaching simulator of a UV-Vis absorption experiment.
#include <QApplication>
#include <chrono>

#include "model/random.h"
#include "screens/f01_splash.h"
#include "screens/screens.h"

int main(int, char** argv) {
    // The noise of weighing, filling and scanning differs from run to run: the
    // generator is seeded once from the millisecond tick count, before any screen.
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    pelmora::SeedRandom(static_cast<std::uint64_t>(ticks.count()));

    // The program reads no command-line arguments, so Qt is given none either.
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QStringLiteral("Quarv"));
    QApplication::setQuitOnLastWindowClosed(false);

    pelmora::CreateScreens();
    pelmora::FRMSP->show();
    return QApplication::exec();
}
