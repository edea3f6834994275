// What the program tells the user at start when the sessions folder cannot be used.
#pragma once

#include <QString>

#include "app/settings/sessions_folder.h"

namespace pelmora {

// In the screens' language; the reason (`choice.error`) names files and settings for
// the person who looks after the computer, in the words pelmora-admin uses for them.
QString SessionsFolderMessage(const SessionsFolderChoice& choice);

}  // namespace pelmora
