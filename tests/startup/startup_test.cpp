// The program's start as the user sees it: the splash screen alone first, drawn in the
// screens' font and with a window icon from its very first frame, and every other screen
// made while it stands, before its timer first ticks; nothing loaded that only the
// export needs. A program of its own, so that each start begins where the program's
// does: no screen made and no font registered.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "app/common.h"
#include "app/sessions_folder_message.h"
#include "app/settings/settings_scopes.h"
#include "model/session_files.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f05_export.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"

namespace pelmora {
namespace {

constexpr std::array<int, 7> AllScreens = {ScreenSplash, ScreenSessionControl, ScreenSupervisor,
                                           ScreenExport, ScreenSolutions,      ScreenMeasurement,
                                           ScreenPolymer};

bool EveryScreenExists() {
    for (const int n : AllScreens)
        if (Screen(n) == nullptr)
            return false;
    return true;
}

// Back to the state before the program's start: no screen, no font of its own.
void Unmake() {
    DeleteScreens();
    QFontDatabase::removeAllApplicationFonts();
}

// What the splash screen showed in its first frame: the family each of its labels was
// painted in, its window icon, and whether the other screens had been made by then.
// With `holdFrames`, the splash is not painted at all, as on a desktop slow to show it.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(bool holdFrames = false) : holdFrames(holdFrames) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstFrame() override { QCoreApplication::instance()->removeEventFilter(this); }
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || FRMSP == nullptr)
            return false;
        if (holdFrames &&
            (watched == FRMSP || FRMSP->isAncestorOf(qobject_cast<QWidget*>(watched))))
            return true;
        if (watched == FRMSP && !painted) {
            painted = true;
            otherScreensMade = Screen(ScreenSessionControl) != nullptr;
            icon = FRMSP->windowIcon();
        }
        const auto* label = qobject_cast<QLabel*>(watched);
        if (label != nullptr && label->window() == FRMSP && !label->text().isEmpty() &&
            families.count(label->objectName().toStdString()) == 0)
            families[label->objectName().toStdString()] =
                QFontInfo(label->font()).family().toStdString();
        return false;
    }

    bool holdFrames;
    bool painted = false;
    bool otherScreensMade = true;
    QIcon icon;
    std::map<std::string, std::string> families;
};

// Whether every screen existed when the splash's timer first ticked.
struct FirstTick {
    FirstTick() {
        QObject::connect(FRMSP->Timer1, &QTimer::timeout, FRMSP, [this] {
            if (!ticked)
                screensAtTick = EveryScreenExists();
            ticked = true;
        });
    }
    bool ticked = false;
    bool screensAtTick = false;
};

TEST(Start, TheSplashComesFirstInTahomaAndTheOtherScreensBeforeItsFirstTick) {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "Tahoma's free copy is not installed (Debian: fonts-wine)";
    Unmake();
    FirstFrame frame;
    bool otherScreensAfterHook = true;
    StartWithSplashScreen([&] { otherScreensAfterHook = Screen(ScreenSessionControl) == nullptr; });
    FirstTick tick;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tick.ticked; }, 10000));
    FRMSP->Timer1->stop();

    ASSERT_TRUE(frame.painted);
    const std::map<std::string, std::string> tahoma{
        {"Label1", "Tahoma"}, {"Label2", "Tahoma"}, {"Label3", "Tahoma"}, {"Label4", "Tahoma"}};
    EXPECT_EQ(frame.families, tahoma);
    EXPECT_FALSE(frame.otherScreensMade) << "the splash is drawn before the other screens";
    EXPECT_EQ(frame.icon.pixmap(32).width(), 32) << "the splash shows with its icon";

    EXPECT_TRUE(tick.screensAtTick);
    EXPECT_TRUE(otherScreensAfterHook);
    for (const int n : AllScreens)
        EXPECT_EQ(Screen(n)->windowIcon().pixmap(256).width(), 256) << n;

    // The workbook library (and the OpenSSL it needs) waits for the first workbook.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libxlsxwriter"));
}

TEST(Start, ADesktopSlowToShowTheSplashStillFindsEveryScreenAtTheFirstTick) {
    Unmake();
    FirstFrame frame(true);
    StartWithSplashScreen([] {});
    FirstTick tick;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tick.ticked; }, 10000));
    FRMSP->Timer1->stop();
    EXPECT_FALSE(frame.painted);
    EXPECT_TRUE(tick.screensAtTick);

    // The splash's frame comes at last and makes no screen a second time.
    const ScreenForm* sessionControl = Screen(ScreenSessionControl);
    frame.holdFrames = false;
    FRMSP->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.painted; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen(ScreenSessionControl), sessionControl);
}

// The box a start-up message stands in, as the user met it once the splash screen would
// long have ended, and whether the user's answer closed it.
struct StartMessage {
    bool shown = false;
    QString text;
    bool enabled = false;
    // What a screen reader is told: an alert, and one that can be answered.
    bool readAsEnabled = false;
    QAccessible::Role role = QAccessible::NoRole;
    bool focusInBox = false;
    bool overTheSplash = false;  // owned by it, so stacked above a window kept on top
    bool leftOpen = false;
};

// Waits for the start-up box, leaves it open for three times the splash screen's
// whole run, then answers it with `answer`. A box that is still open a moment later
// is closed by hand, so that the test ends rather than hangs.
void AnswerStartMessage(StartMessage& seen, std::function<void(QMessageBox*)> answer) {
    auto* watch = new QTimer(FRMSP);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, &seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        watch->stop();
        watch->deleteLater();
        QTimer::singleShot(3 * 50 * FRMSP->Timer1->interval(), box, [box, &seen, answer] {
            seen.shown = true;
            seen.text = box->text();
            seen.enabled = box->isEnabled();
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
            seen.readAsEnabled = read != nullptr && !read->state().disabled;
            seen.role = read != nullptr ? read->role() : QAccessible::NoRole;
            seen.focusInBox = box->isAncestorOf(QApplication::focusWidget());
            seen.overTheSplash = box->parentWidget() == FRMSP && FRMSP->isVisible();
            answer(box);
            QTimer::singleShot(200, [&seen] {
                if (auto* still = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    seen.leftOpen = true;
                    still->done(0);
                }
            });
        });
    });
    watch->start(10);
}

// A key as the user presses it: to the control that has the focus.
void PressKey(QMessageBox* box, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : box, key);
}

// A sessions folder that cannot be reached at start (a share not mounted yet) is told
// in a box over the splash screen. The box is the user's to answer, in every usual
// way, however long it is left open; then the session control screen opens and works.
TEST(Start, TheMessageThatTheSessionFilesCannotBeReachedClosesAndTheProgramGoesOn) {
    QTemporaryDir home;
    {
        QFile settings(home.filePath(QStringLiteral("Pelmora.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Sessions]\nFolder=" + home.filePath(QStringLiteral("share")).toUtf8() +
                       "\n");
    }
    SetSettingsFilePath(home.filePath(QStringLiteral("Pelmora.ini")));

    const struct {
        const char* way;
        std::function<void(QMessageBox*)> answer;
    } ways[] = {
        {"Return", [](QMessageBox* box) { PressKey(box, Qt::Key_Return); }},
        {"Space", [](QMessageBox* box) { PressKey(box, Qt::Key_Space); }},
        {"Escape", [](QMessageBox* box) { PressKey(box, Qt::Key_Escape); }},
        {"the mouse on OK",
         [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); }},
        {"the window's close button",
         [](QMessageBox* box) {
             QCloseEvent close;
             QApplication::sendEvent(box->windowHandle(), &close);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Unmake();
        StartWithSplashScreen(UseSessionsFolder);
        // The splash's fifty ticks come faster than the program's, in the same order.
        FRMSP->Timer1->setInterval(5);
        StartMessage seen;
        AnswerStartMessage(seen, way.answer);
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return FRMSC != nullptr && FRMSC->isVisible() &&
                       QApplication::activeModalWidget() == nullptr;
            },
            10000));

        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.text.startsWith(QStringLiteral("The session files cannot be reached: ")))
            << seen.text.toStdString();
        EXPECT_TRUE(seen.enabled);
        EXPECT_TRUE(seen.readAsEnabled);
        EXPECT_EQ(seen.role, QAccessible::AlertMessage);
        EXPECT_TRUE(seen.focusInBox);
        EXPECT_TRUE(seen.overTheSplash);
        EXPECT_FALSE(seen.leftOpen) << "the box did not close";

        // The session control screen takes the keys.
        EXPECT_TRUE(FRMSC->isEnabled());
        EXPECT_FALSE(FRMSP->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), FRMSC->EditA1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("u7"));
        EXPECT_EQ(FRMSC->EditA1->text(), QStringLiteral("U7"));
    }
    SetSettingsFilePath(QString());
    SetSessionsFolder({});
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
