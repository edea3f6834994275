// Every window of the program carries the application icon, in every size a desktop
// asks for.
#include "app/application_icon.h"

#include <gtest/gtest.h>

#include "app/common.h"
#include "app/screen_form.h"

namespace pelmora {
namespace {

TEST(ApplicationIcon, EveryScreenShowsItInEverySize) {
    InstallApplicationIcon();
    for (const int number : {ScreenSplash, ScreenSessionControl, ScreenSupervisor, ScreenExport,
                             ScreenSolutions, ScreenMeasurement, ScreenPolymer}) {
        SCOPED_TRACE(number);
        ScreenForm* screen = Screen(number);
        ASSERT_NE(screen, nullptr);
        const QIcon icon = screen->windowIcon();
        ASSERT_FALSE(icon.isNull());
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    }
}

}  // namespace
}  // namespace pelmora
