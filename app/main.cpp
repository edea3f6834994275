// Pelmora: a teaching simulator of a UV-Vis absorption experiment.
#include <QApplication>
#include <chrono>

#include "app/sessions_folder_message.h"
#include "app/translations.h"
#include "model/random.h"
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
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quarv.pelmora"));
    // The splash's own texts are translated.
    pelmora::InstallTranslations();

    pelmora::StartWithSplashScreen(pelmora::UseSessionsFolder);
    return QApplication::exec();
}
