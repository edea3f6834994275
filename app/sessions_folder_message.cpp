#include "app/sessions_folder_message.h"

#include <QTimer>

#include "app/common.h"
#include "app/screen_form.h"
#include "model/session_files.h"

namespace pelmora {

QString SessionsFolderMessage(const SessionsFolderChoice& choice) {
    QString text = ScreenForm::tr("The session files cannot be reached: %1.").arg(choice.error);
    if (!choice.named.isEmpty())
        text += ScreenForm::tr(
            "\r\n\r\nNo session can be opened or saved until the folder can be reached. "
            "Please tell the person who looks after this computer.");
    else
        text += ScreenForm::tr(
            "\r\n\r\nPelmora cannot tell where the session files are and ends now. "
            "Please tell the person who looks after this computer.");
    return text;
}

// The folder is found once, at start, so that a missing shared folder is told at once
// and not at the first save, after a student's work. The program then keeps to the
// folder the settings name even while it is missing: a share that is mounted later is
// used, and no session file is ever written anywhere else.
void UseSessionsFolder() {
    const SessionsFolderChoice choice = ResolveSessionsFolder();
    const QString folder = choice.error.isEmpty() ? choice.path : choice.named;
    SetSessionsFolder(SessionsFolderForFileNames(folder));
    if (choice.error.isEmpty())
        return;
    QTimer::singleShot(0, [choice] {
        InfoBox(SessionsFolderMessage(choice));
        if (choice.named.isEmpty())
            EndProgram();
    });
}

}  // namespace pelmora
