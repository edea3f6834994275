// The application icon, drawn after the splash screen's logo, for every window.
#pragma once

#include <QIcon>

namespace pelmora {

// Every size of the icon that is built into the program (16 to 256 pixels).
QIcon ApplicationIcon();

// Makes it the icon of every window of the program; main calls it before any screen
// is shown.
void InstallApplicationIcon();

}  // namespace pelmora
