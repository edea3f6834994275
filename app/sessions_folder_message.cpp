#include "app/sessions_folder_message.h"

#include "app/screen_form.h"

namespace pelmora {

QString SessionsFolderMessage(const SessionsFolderChoice& choice) {
    QString text = ScreenForm::tr("The session files cannot be reached: %1.").arg(choice.error);
    if (!choice.named.isEmpty())
        text += ScreenForm::tr(
            "\r\n\r\nNo session can be opened or saved until the folder is there. "
            "Please tell the person who looks after this computer.");
    else
        text += ScreenForm::tr(
            "\r\n\r\nPelmora cannot tell where the session files are and ends now. "
            "Please tell the person who looks after this computer.");
    return text;
}

}  // namespace pelmora
