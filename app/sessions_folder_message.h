// What the program tells the user at start when the sessions folder cannot be used.
#pragma once

#include <QString>

#include "app/settings/sessions_folder.h"

namespace pelmora {

// In the screens' language; the reason (`choice.error`) names files and settings for
// the person who looks after the computer, in the words pelmora-admin uses for them.
QString SessionsFolderMessage(const SessionsFolderChoice& choice);

// Finds the sessions folder once, at start, and keeps to it for the run; when it
// cannot be used, says so in a box over the splash screen once the event loop runs
// (and ends the program when no folder is named at all). The program runs this
// before its other screens are made.
void UseSessionsFolder();

}  // namespace pelmora
