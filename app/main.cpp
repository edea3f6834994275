// Pelmora: a teaching simulator of a UV-Vis absorption experiment.
#include <QApplication>
#include <QTimer>
#include <chrono>

#include "app/common.h"
#include "app/sessions_folder_message.h"
#include "app/settings/sessions_folder.h"
#include "app/translations.h"
#include "model/random.h"
#include "model/session_files.h"
#include "screens/screens.h"

namespace {

// The sessions folder is found once, at start, so that a missing shared folder is
// told at once and not at the first save, after a student's work. The program then
// keeps to the folder the settings name even while it is missing: a share that is
// mounted later is used, and no session file is ever written anywhere else.
void UseSessionsFolder() {
    const pelmora::SessionsFolderChoice choice = pelmora::ResolveSessionsFolder();
    const QString folder = choice.error.isEmpty() ? choice.path : choice.named;
    pelmora::SetSessionsFolder(pelmora::SessionsFolderForFileNames(folder));
    if (choice.error.isEmpty())
        return;
    // Shown over the splash screen, once the event loop runs.
    QTimer::singleShot(0, [choice] {
        pelmora::InfoBox(pelmora::SessionsFolderMessage(choice));
        if (choice.named.isEmpty())
            pelmora::EndProgram();
    });
}

}  // namespace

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

    pelmora::StartWithSplashScreen(UseSessionsFolder);
    return QApplication::exec();
}
