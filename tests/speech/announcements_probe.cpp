// The screens on a real display, built as the program builds them, walked from the
// keyboard (tests/screens/student_path.h) while a screen reader or an AT-SPI listener
// looks on: the student's whole path, or a shorter one for Orca. Each announcement is written to
// standard output as "ANNOUNCED: text", so the watcher can check that each one
// reached it. The watcher keeps up at its own speed: the probe goes on after an
// announcement once the watcher has written it down, as Orca writes what it says, in
// the file PELMORA_HEARD_FILE ("SPEECH OUTPUT: 'text"), or after ten seconds; and
// between two actions of the hands it waits until the file has stood still for
// PELMORA_PACE_MS.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>
#include <cstdio>

#include "app/accessibility.h"
#include "app/translations.h"
#include "screens/f01_splash.h"
#include "screens/screens.h"
#include "tests/screens/student_path.h"

namespace pelmora::testing {

int PaceMs() {
    return qEnvironmentVariableIntValue("PELMORA_PACE_MS");
}

int KeyPaceMs() {
    return qEnvironmentVariableIntValue("PELMORA_KEY_PACE_MS");
}

// Waits until the watcher has written nothing for `quietMs` (a screen reader writes as
// long as it has events to work through), for ten seconds at most.
void WaitUntilQuiet(int quietMs) {
    const QString path = qEnvironmentVariable("PELMORA_HEARD_FILE");
    if (quietMs <= 0 || path.isEmpty())
        return;
    QDeadlineTimer giveUp(10000);
    qint64 size = -1;
    while (!giveUp.hasExpired()) {
        const qint64 now = QFileInfo(path).size();
        if (now == size)
            return;
        size = now;
        QTest::qWait(quietMs);
    }
}

bool IsScreenClock(const QObject* object) {
    return object == FRMMS->Timer1 || object == FRMME->Timer1 || object == FRMMX->Timer1;
}

// With a screen reader about, Qt's accessibility bridge holds each real key until the
// screen reader has seen it and delivers it later; the hands send the next key at once
// and would outrun the screens. Keys here reach the control at once instead (the
// screen reader hears the focus move, not the key), before any event filter sees them.
// After each key and each tick of a screen's clock the watcher catches up (quiet for
// PELMORA_KEY_PACE_MS), as a screen reader does between a person's keys.
class KeysAtOnce : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        // A tick of a screen's clock, delivered by the hands: the watcher catches up.
        if (event->type() == QEvent::Timer && IsScreenClock(receiver)) {
            const bool handled = QApplication::notify(receiver, event);
            WaitUntilQuiet(KeyPaceMs());
            return handled;
        }
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() ||
            !(receiver->isWidgetType() || receiver->isWindowType()))
            return QApplication::notify(receiver, event);
        const auto* real = static_cast<QKeyEvent*>(event);
        QKeyEvent copy(real->type(), real->key(), real->modifiers(), real->text(),
                       real->isAutoRepeat(), real->count());
        const bool handled = QApplication::notify(receiver, &copy);
        event->setAccepted(copy.isAccepted());
        if (event->type() == QEvent::KeyRelease)
            WaitUntilQuiet(KeyPaceMs());
        return handled;
    }
};

// Waits until the watcher's file holds the text once more than it was announced before.
void WaitUntilHeard(const QString& text) {
    static QHash<QString, int> announced;
    const int times = ++announced[text];
    const QString path = qEnvironmentVariable("PELMORA_HEARD_FILE");
    if (path.isEmpty())
        return;
    const QByteArray said = "SPEECH OUTPUT: '" + text.toUtf8();
    // Unheard after ten seconds, it goes on: the watcher reports what it missed.
    (void)QTest::qWaitFor(
        [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll().count(said) >= times;
        },
        10000);
}

// On a desktop a new screen takes the focus only once the window manager has
// activated it: the hands wait for that, as a person waits to see the screen. Between
// two actions they wait for the watcher to catch up.
class DesktopKeyboard : public Keyboard {
public:
    void Press(QAbstractButton* button) override {
        ASSERT_NO_FATAL_FAILURE(WaitForWindow(button));
        Keyboard::Press(button);
    }
    void Choose(QComboBox* list, int item) override {
        ASSERT_NO_FATAL_FAILURE(WaitForWindow(list));
        Keyboard::Choose(list, item);
    }
    void Type(QLineEdit* edit, const QString& text) override {
        ASSERT_NO_FATAL_FAILURE(WaitForWindow(edit));
        Keyboard::Type(edit, text);
    }
    void SetSpeed(QSlider* slider, int position) override {
        if (slider->value() == position)
            return;
        ASSERT_NO_FATAL_FAILURE(WaitForWindow(slider));
        Keyboard::SetSpeed(slider, position);
    }

private:
    static void WaitForWindow(QWidget* control) {
        WaitUntilQuiet(PaceMs());
        QWidget* window = control->window();
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window))
            << window->objectName().toStdString() << " never took the focus";
    }
};

// Each announcement is written down and waited for; the observer is removed at the end.
class Probe : public StudentPathTest {
protected:
    void SetUp() override {
        StudentPathTest::SetUp();
        SetAnnouncementObserver([](QWidget*, const QString& text) {
            std::printf("ANNOUNCED: %s\n", qPrintable(text));
            std::fflush(stdout);
            WaitUntilHeard(text);
        });
    }
    void TearDown() override {
        SetAnnouncementObserver({});
        StudentPathTest::TearDown();
    }
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
    DesktopKeyboard keys;

    // Kim's session KEYS1, opened from a fresh start by typing its reference and password.
    void LogInByKeys() {
        FreshStart();
        TFRMSC& sc = *FRMSC;
        ASSERT_NO_FATAL_FAILURE(keys.Type(sc.EditA1, QStringLiteral("keys1")));
        ASSERT_NO_FATAL_FAILURE(keys.Type(sc.EditA2, QStringLiteral("Tulip7")));
        ASSERT_NO_FATAL_FAILURE(keys.Press(sc.ButtonA2));
        ASSERT_TRUE(LoggedIn);
    }
};

TEST_F(Probe, TheStudentPathByKeys) {
    WriteRecordFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs"),
                    *NewSession("KEYS1", "pw", "Kim"));
    FreshStart();
    PathSightings seen;
    StudentPath(keys, dialogs, cwd.path() + QStringLiteral("/report.csv"), seen);
    EXPECT_EQ(dialogs.all, QStringList());
}

// A login by keys, for what the password edit gives away: nothing.
TEST_F(Probe, ALoginByKeys) {
    WriteRecordFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs"),
                    *NewSession("KEYS1", "Tulip7", "Kim"));
    ASSERT_NO_FATAL_FAILURE(LogInByKeys());
    WaitUntilQuiet(PaceMs());
}

// A shorter path for a screen reader, which needs time for every event: Acenaphthene's
// stock weighed and filled to the mark, then AMMP's reference scanned (its solution is
// prepared already) and the cursor stepped three times.
TEST_F(Probe, AWeighingAFillAScanAndThreeCursorSteps) {
    auto record = NewSession("KEYS1", "Tulip7", "Kim");
    record->StockPrepared[1] = 1;
    record->StockFlask[1] = 2;
    record->SolutionPrepared[1][1] = 1;
    record->DilutionFlask[1][1] = 2;
    record->DilutionPipette[1][1] = 4;
    WriteRecordFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs"), *record);
    ASSERT_NO_FATAL_FAILURE(LogInByKeys());
    TFRMSC& sc = *FRMSC;
    ASSERT_NO_FATAL_FAILURE(keys.Choose(sc.ComboBoxB1, 1));

    TFRMMS& s = *FRMMS;
    ASSERT_NO_FATAL_FAILURE(keys.Press(sc.ButtonB1G));
    ASSERT_NO_FATAL_FAILURE(keys.Choose(s.ComboBoxA1, 2));  // 10 ml
    ASSERT_NO_FATAL_FAILURE(keys.Press(s.ButtonA1));
    ASSERT_NO_FATAL_FAILURE(keys.Press(s.ButtonB1));
    ASSERT_NO_FATAL_FAILURE(DoseTo(keys, s, s.SoluteWeight, WeighRatePerTick, 10.0F));
    ASSERT_NO_FATAL_FAILURE(keys.Press(s.ButtonB2));
    ASSERT_NO_FATAL_FAILURE(keys.Press(s.ButtonB3));
    ASSERT_NO_FATAL_FAILURE(Fill(keys, s, s.ButtonC1, s.ButtonC2, s.ButtonC3, s.StockLevel));
    ASSERT_NO_FATAL_FAILURE(keys.Press(s.ButtonM4));

    TFRMME& me = *FRMME;
    ASSERT_NO_FATAL_FAILURE(keys.Choose(sc.ComboBoxB1, 0));
    ASSERT_NO_FATAL_FAILURE(keys.Press(sc.ButtonB3G));
    ASSERT_TRUE(me.isVisible());
    ASSERT_NO_FATAL_FAILURE(keys.Press(me.CheckBoxL1));
    ASSERT_NO_FATAL_FAILURE(keys.Press(me.CheckBoxL2));
    ASSERT_NO_FATAL_FAILURE(keys.Press(me.ButtonT2));  // Load Reference
    ASSERT_NO_FATAL_FAILURE(keys.Press(me.ButtonT3));
    ASSERT_NO_FATAL_FAILURE(keys.Type(me.EditW1, QStringLiteral("280")));
    ASSERT_NO_FATAL_FAILURE(keys.Type(me.EditW2, QStringLiteral("300")));
    ASSERT_NO_FATAL_FAILURE(ScanToTheEnd(keys));
    for (int step = 0; step < 3; ++step)
        ASSERT_NO_FATAL_FAILURE(keys.Press(me.UpDown1->RightArrow));
    EXPECT_EQ(me.EditC1->text().trimmed(), "281.5");
    EXPECT_EQ(dialogs.all, QStringList());
}

}  // namespace pelmora::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    pelmora::testing::KeysAtOnce application(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::English));
    pelmora::InstallCatalogue(QStringLiteral("en"));
    pelmora::CreateScreens();
    pelmora::FRMSP->Timer1->stop();
    return RUN_ALL_TESTS();
}
