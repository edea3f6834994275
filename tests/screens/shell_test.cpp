// The shell: the seven screens, the screen switch, the message boxes, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "app/common.h"
#include "app/screen_form.h"
#include "screens/f01_splash.h"
#include "screens/screens.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

constexpr std::array<int, 7> AllScreens = {1, 3, 4, 5, 6, 7, 8};

void HideAll() {
    for (int n : AllScreens) {
        Screen(n)->hide();
        Screen(n)->setEnabled(false);
    }
}

// Back to the moment the event loop starts: only the splash is showing.
void StartOver() {
    HideAll();
    FRMSP->setEnabled(true);
    FRMSP->show();
    FRMSP->ResetSplashScreen();
}

std::vector<int> VisibleScreens() {
    std::vector<int> visible;
    for (int n : AllScreens)
        if (Screen(n)->isVisible())
            visible.push_back(n);
    return visible;
}

TEST(Screens, AreCreatedWithTheSharedWindowDesign) {
    struct Expected {
        int number;
        const char* caption;
        bool onTop;
    } const screens[] = {
        {1, "Quarv Limited - Pelmora", true},
        {3, "Quarv - Pelmora - Session Control", false},
        {4, "Quarv - Pelmora - Supervisor Screen", false},
        {5, "Quarv - Pelmora - Export", true},
        {6, "Quarv - Pelmora - Solutions Preparation", false},
        {7, "Quarv - Pelmora - Measurement", false},
        {8, "Quarv - Pelmora - Solutions Preparation", false},
    };
    for (const Expected& e : screens) {
        SCOPED_TRACE(e.number);
        ScreenForm* form = Screen(e.number);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QString::fromLatin1(e.caption));
        EXPECT_EQ(form->size(), QSize(620, 500));
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), e.onTop);
        EXPECT_EQ(form->font().pixelSize(), 11);
        const QColor background = form->palette().color(QPalette::Window);
        EXPECT_EQ(background, e.number == 1 ? QColor(Qt::white) : QColor(0, 255, 255));
        if (e.number == 1) {
            EXPECT_EQ(form->EditFooter, nullptr);
            continue;
        }
        ASSERT_NE(form->EditFooter, nullptr);
        EXPECT_EQ(form->EditFooter->geometry(), QRect(0, 479, 620, 21));
        EXPECT_FALSE(form->EditFooter->isEnabled());
        EXPECT_TRUE(form->EditFooter->text().isEmpty());
        EXPECT_EQ(form->EditFooter->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(Screen(5)->pos(), QPoint(300, 121));
}

TEST(ShowScreen, NumbersOutsideThreeToEightDoNothing) {
    StartOver();
    FRMSP->move(40, 50);
    Screen(3)->move(300, 120);
    for (int n : {-1, 0, 1, 2, 9, 100}) {
        ShowScreen(n);
        EXPECT_EQ(VisibleScreens(), std::vector<int>{1}) << n;
        EXPECT_TRUE(FRMSP->isEnabled());
        EXPECT_EQ(Screen(3)->pos(), QPoint(300, 120));
    }
}

TEST(ShowScreen, OpensWhereTheVisibleScreenStandsAndHidesTheRest) {
    testing::ScriptedDialogs dialogs;
    StartOver();
    FRMSP->move(111, 77);
    ShowScreen(ScreenSessionControl);
    EXPECT_EQ(VisibleScreens(), std::vector<int>{3});
    for (int n : AllScreens) {
        EXPECT_EQ(Screen(n)->pos(), QPoint(111, 77)) << n;
        EXPECT_EQ(Screen(n)->isEnabled(), n == 3) << n;
    }

    // The user drags the hub away; the next screen opens there, and Return comes back
    // to wherever that screen then stood.
    Screen(3)->move(222, 99);
    ShowScreen(ScreenExport);
    EXPECT_EQ(VisibleScreens(), std::vector<int>{5});
    EXPECT_EQ(Screen(5)->pos(), QPoint(222, 99));
    Screen(5)->move(10, 20);
    ShowScreen(ScreenSessionControl);
    EXPECT_EQ(Screen(3)->pos(), QPoint(10, 20));
    EXPECT_EQ(VisibleScreens(), std::vector<int>{3});
}

// A stand-in screen that notes what the user would see while its enter routine runs.
class ProbeScreen : public ScreenForm {
public:
    ProbeScreen() : ScreenForm(QStringLiteral("probe"), ScreenStyle{}) {}
    void EnterScreen() override {
        ++enterCalls;
        visibleDuringEnter = VisibleScreens();
        selfEnabledDuringEnter = isEnabled();
    }
    int enterCalls = 0;
    std::vector<int> visibleDuringEnter;
    bool selfEnabledDuringEnter = false;
};

TEST(ShowScreen, FillsTheNewScreenWhileTheOldOneIsStillShowing) {
    testing::ScriptedDialogs dialogs;
    StartOver();
    ShowScreen(ScreenSessionControl);
    ProbeScreen probe;
    ScreenForm* real = Screen(ScreenMeasurement);
    RegisterScreen(ScreenMeasurement, &probe);
    ShowScreen(ScreenMeasurement);
    RegisterScreen(ScreenMeasurement, real);

    EXPECT_EQ(probe.enterCalls, 1);
    EXPECT_TRUE(probe.selfEnabledDuringEnter);
    EXPECT_EQ(probe.visibleDuringEnter, (std::vector<int>{3, 7}));
    EXPECT_FALSE(Screen(3)->isVisible());
    EXPECT_FALSE(Screen(3)->isEnabled());
    EXPECT_TRUE(probe.isVisible());
    probe.hide();
}

TEST(SplashScreen, FiftyTicksThenTheSessionControlScreen) {
    testing::ScriptedDialogs dialogs;
    StartOver();
    LoggedIn = true;
    LastScanStart = 300;
    LastScanEnd = 600;
    FRMSP->StartSplashScreen();
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(LastScanStart, 200);
    EXPECT_EQ(LastScanEnd, 800);
    EXPECT_TRUE(FRMSP->Timer1->isActive());
    EXPECT_EQ(FRMSP->Timer1->interval(), 100);

    FRMSP->Timer1Timer();
    EXPECT_EQ(FRMSP->ProgressBar1->value(), 2);
    EXPECT_TRUE(FRMSP->Timer1->isActive());
    for (int tick = 2; tick <= 49; ++tick)
        FRMSP->Timer1Timer();
    EXPECT_EQ(FRMSP->ProgressBar1->value(), 98);
    EXPECT_EQ(VisibleScreens(), std::vector<int>{1});

    FRMSP->Timer1Timer();
    EXPECT_EQ(FRMSP->ProgressBar1->value(), 100);
    EXPECT_EQ(VisibleScreens(), std::vector<int>{3});
    EXPECT_FALSE(FRMSP->isEnabled());
    EXPECT_FALSE(FRMSP->Timer1->isActive());
    FRMSP->Timer1->stop();
}

TEST(SplashScreen, ShowsTheLogoAndTheVersion) {
    EXPECT_EQ(FRMSP->Image1->geometry(), QRect(120, 20, 384, 256));
    EXPECT_EQ(FRMSP->Image1->pixmap().size(), QSize(384, 256));
    EXPECT_TRUE(FRMSP->Label1->text().contains(QStringLiteral(PELMORA_VERSION)));
    EXPECT_EQ(FRMSP->ProgressBar1->geometry(), QRect(120, 345, 384, 20));
}

TEST(FormClose, ClosingAnyScreenEndsTheProgram) {
    testing::ScriptedDialogs dialogs;
    for (int n : AllScreens) {
        HideAll();
        Screen(n)->setEnabled(true);
        Screen(n)->show();
        const int before = dialogs.endProgramCalls;
        Screen(n)->close();
        EXPECT_EQ(dialogs.endProgramCalls, before + 1) << n;
        // The platform is not to close the window itself.
        EXPECT_TRUE(Screen(n)->isVisible()) << n;
    }
    HideAll();
}

// The real message boxes, answered by a click as a user would.
QMessageBox* ActiveBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

TEST(MessageBoxes, CarryTheTitleIconsAndButtons) {
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    auto answerWith = [](Seen& seen, QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&seen, button] {
            QMessageBox* box = ActiveBox();
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            box->button(button)->click();
        });
    };

    Seen seen;
    answerWith(seen, QMessageBox::Yes);
    EXPECT_TRUE(ConfirmBox(QStringLiteral("This will end the program.\r\nAre you sure?")));
    EXPECT_EQ(seen.title, QStringLiteral("Quarv - Pelmora"));
    EXPECT_EQ(seen.text, QStringLiteral("This will end the program.\nAre you sure?"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    answerWith(seen, QMessageBox::No);
    EXPECT_FALSE(ConfirmBox(QStringLiteral("Sure?")));

    // Closing the question with Escape counts as No.
    QTimer::singleShot(0, [] {
        QMessageBox* box = ActiveBox();
        ASSERT_NE(box, nullptr);
        box->reject();
    });
    EXPECT_FALSE(ConfirmBox(QStringLiteral("Sure?")));

    answerWith(seen, QMessageBox::Ok);
    InfoBox(QStringLiteral("File creation failed."));
    EXPECT_EQ(seen.title, QStringLiteral("Quarv - Pelmora"));
    EXPECT_EQ(seen.text, QStringLiteral("File creation failed."));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Every question guards a step that cannot be undone, so Enter pressed by habit on
// the real box answers No.
TEST(MessageBoxes, EnterOnAQuestionAnswersNo) {
    bool pressed = false;
    QTimer::singleShot(0, [&pressed] {
        QMessageBox* box = ActiveBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        // To the control that has the focus, where the key of a real user goes.
        QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(target, &press);
        pressed = true;
        // Should Enter leave the box open, close it so the test ends rather than hangs.
        QTimer::singleShot(0, [] {
            if (QMessageBox* still = ActiveBox()) {
                ADD_FAILURE() << "Enter left the question open";
                still->button(QMessageBox::Yes)->click();
            }
        });
    });
    EXPECT_FALSE(ConfirmBox(QStringLiteral("Delete all measurements?\r\nAre you sure?")));
    EXPECT_TRUE(pressed);
}

TEST(FocusNextControl, SkipsControlsThatTakeNoFocus) {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* disabled = new QLineEdit(&window);
    auto* noTab = new QLineEdit(&window);
    auto* last = new QPushButton(&window);
    disabled->setEnabled(false);
    noTab->setFocusPolicy(Qt::ClickFocus);
    SetTabOrder({first, disabled, noTab, last});
    window.show();
    MakeEnterMoveFocus(first);
    first->setFocus();
    emit first->returnPressed();
    EXPECT_EQ(window.focusWidget(), last);
}

}  // namespace
}  // namespace pelmora
