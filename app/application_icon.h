// The application icon, drawn after the splash screen's logo, for every window.
#pragma once

#include <QIcon>

namespace pelmora {

// Every size of the icon that is built into the program (16 to 256 pixels).
QIcon ApplicationIcon();

// Makes it the icon of every window of the program.
void InstallApplicationIcon();

// Makes its sizes up to 64 pixels, those of title bars, task bars and window switchers,
// the icon of every window. Reading the large sizes and handing them to the desktop
// takes longer than drawing the whole splash screen, which therefore shows with these
// until InstallApplicationIcon adds the others.
void InstallSmallApplicationIcon();

}  // namespace pelmora
