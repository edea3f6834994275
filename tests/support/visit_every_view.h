// Walks a loaded session through everything that reads it: the hub, the stock and
// solution views, the measurement screen, every visible paint routine, and the
// export of every measured spectrum. Shared by the damaged-session tests and the
// session fuzz target, which set up the message-box and save-dialog seams first.
#pragma once

#include <QApplication>
#include <QWidget>

#include "app/common.h"
#include "screens/f05_export.h"
#include "screens/screens.h"

namespace pelmora::testing {

inline void PaintVisibleScreens() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->grab();
}

inline void VisitEveryView() {
    LoggedIn = true;
    ShowScreen(ScreenSessionControl);
    PaintVisibleScreens();
    const int m = SessionRecord.CurrentMaterial;
    if (m <= 2) {
        PreparationMode = 2;  // stock view
        ShowScreen(ScreenSolutions);
        PaintVisibleScreens();
    }
    PreparationMode = 4;  // solution view
    ShowScreen(m <= 2 ? ScreenSolutions : ScreenPolymer);
    PaintVisibleScreens();
    ShowScreen(ScreenMeasurement);  // measures, or views a saved spectrum
    PaintVisibleScreens();
    ShowScreen(ScreenExport);
    FRMEX->ButtonS1Click();  // select every measured spectrum
    FRMEX->ButtonM1Click();  // and write the report
    ShowScreen(ScreenSessionControl);
    LoggedIn = false;
    ShowScreen(ScreenSessionControl);
}

}  // namespace pelmora::testing
