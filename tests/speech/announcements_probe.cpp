// The screens on a real display, built as the program builds them, walked along the
// student's whole path from the keyboard (tests/screens/student_path.h) while a
// screen reader or an AT-SPI listener looks on. Each announcement is written to
// standard output as "ANNOUNCED: text", so the watcher can check that each one
// reached it. The watcher keeps up at its own speed: the probe goes on after an
// announcement once the watcher has written it down, as Orca writes what it says, in
// the file PELMORA_HEARD_FILE ("SPEECH OUTPUT: 'text"), or after ten seconds; and it
// rests PELMORA_PACE_MS between two actions of the hands.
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

// With a screen reader about, Qt's accessibility bridge holds each real key until the
// screen reader has seen it and delivers it later; the hands send the next key at once
// and would outrun the screens. Keys here reach the control at once instead (the
// screen reader hears the focus move, not the key), before any event filter sees them,
// and the next comes PELMORA_KEY_PACE_MS later: a screen reader needs a pause to keep
// up, as it has between a person's keys.
class KeysAtOnce : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() ||
            !(receiver->isWidgetType() || receiver->isWindowType()))
            return QApplication::notify(receiver, event);
        const auto* real = static_cast<QKeyEvent*>(event);
        QKeyEvent copy(real->type(), real->key(), real->modifiers(), real->text(),
                       real->isAutoRepeat(), real->count());
        const bool handled = QApplication::notify(receiver, &copy);
        event->setAccepted(copy.isAccepted());
        if (event->type() == QEvent::KeyRelease && KeyPaceMs() > 0)
            QTest::qWait(KeyPaceMs());
        return handled;
    }
};

// Waits until the watcher has written nothing for PELMORA_PACE_MS (a screen reader
// writes as long as it has events to work through), for half a minute at most.
void WaitUntilQuiet() {
    if (PaceMs() <= 0)
        return;
    const QString path = qEnvironmentVariable("PELMORA_HEARD_FILE");
    QDeadlineTimer giveUp(30000);
    qint64 size = -1;
    while (!giveUp.hasExpired()) {
        const qint64 now = QFileInfo(path).size();
        if (now == size)
            return;
        size = now;
        QTest::qWait(PaceMs());
    }
}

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
        WaitUntilQuiet();
        QWidget* window = control->window();
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window))
            << window->objectName().toStdString() << " never took the focus";
    }
};

class Probe : public StudentPathTest {};

TEST_F(Probe, TheStudentPathByKeys) {
    SetAnnouncementObserver([](QWidget*, const QString& text) {
        std::printf("ANNOUNCED: %s\n", qPrintable(text));
        std::fflush(stdout);
        WaitUntilHeard(text);
    });
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
    WriteRecordFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs"),
                    *NewSession("KEYS1", "pw", "Kim"));
    FreshStart();
    DesktopKeyboard keyboard;
    PathSightings seen;
    StudentPath(keyboard, dialogs, cwd.path() + QStringLiteral("/report.csv"), seen);
    SetAnnouncementObserver({});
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
