// A second seat for the session lock tests: a program of its own with the same screens,
// driven one command a line on standard input, answering every question Yes and
// reporting its state on one line of standard output after each command.
//
//   login REFERENCE PASSWORD | delete-stock | logout | exit | close | state
//   supervise REFERENCE PASSWORD NAME   (the supervisor screen's Generate session file)
//   supervise-stopped REFERENCE PASSWORD NAME   (the same, stopped while it asks)
//   text-record PATH    (ticks Save Text Record; its save dialog answers PATH once, then
//                        Cancel)
//   material N          (chooses material N on the session control screen)
//   save                (saves the session as a finished step does)
//   stock               (marks AMMP's stock solution made and saves, as its step does)
//   clock MINUTES       (moves the clock that times other seats' locks on)
//   stop-at K           (the K-th look at the sessions folder from the next command on
//                        stops the program with SIGSTOP, until the test continues it)
//   calls               (answers with the looks at the folder of the command before)
//
// The reply: logged-in, the two login edits, the reference in memory, whether AMMP's
// stock is made, and the messages shown (not the questions), tab-separated, line breaks written as
// "\n".
#include <signal.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "app/common.h"
#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/session_lock.h"
#include "app/settings/sessions_folder.h"
#include "app/translations.h"
#include "model/session_files.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/screens.h"

namespace {

using namespace pelmora;

QStringList shown;
// The looks at the sessions folder of the current command, made on the folder's thread.
std::mutex callsGuard;
QStringList calls;
int stopAtCall = 0;     // stop at this look (counted from the command's start); 0: never
bool stopAtQuestion = false;
std::chrono::milliseconds clockAhead{0};

void CountCall(const char* call, const QString& path) {
    bool stop = false;
    {
        const std::lock_guard<std::mutex> lock(callsGuard);
        calls << QString::fromLatin1(call) + QLatin1Char(' ') + path.section(QLatin1Char('/'), -1);
        stop = stopAtCall > 0 && calls.size() == stopAtCall;
        if (stop)
            stopAtCall = 0;
    }
    if (stop)
        ::raise(SIGSTOP);
}

QStringList TakeCalls() {
    const std::lock_guard<std::mutex> lock(callsGuard);
    QStringList taken;
    taken.swap(calls);
    return taken;
}

void Run(const QStringList& words) {
    const QString& command = words.value(0);
    if (command == QStringLiteral("login")) {
        FRMSC->EditA1->setText(words.value(1));
        FRMSC->EditA2->setText(words.value(2));
        FRMSC->ButtonA2->click();
    } else if (command == QStringLiteral("supervise") ||
               command == QStringLiteral("supervise-stopped")) {
        stopAtQuestion = command == QStringLiteral("supervise-stopped");
        ShowScreen(ScreenSupervisor);
        FRMSU->EditB1->setText(words.value(1));
        FRMSU->EditB2->setText(words.value(2));
        FRMSU->EditB3->setText(words.value(3));
        FRMSU->Button1->click();
        ShowScreen(ScreenSessionControl);
    } else if (command == QStringLiteral("text-record")) {
        FRMSU->CheckBox1->setChecked(true);
        SetSaveDialogHandler([path = std::make_shared<QString>(words.value(1))](
                                 const SaveDialogRequest&) -> std::optional<QString> {
            if (path->isEmpty())
                return std::nullopt;
            return std::exchange(*path, QString());
        });
    } else if (command == QStringLiteral("material")) {
        FRMSC->ComboBoxB1->setCurrentIndex(words.value(1).toInt() - 1);
        FRMSC->ComboBoxB1Change();
    } else if (command == QStringLiteral("save")) {
        SaveSession();
    } else if (command == QStringLiteral("stock")) {
        SessionRecord.StockPrepared[1] = 1;
        SaveSession();
    } else if (command == QStringLiteral("clock")) {
        clockAhead += std::chrono::minutes(words.value(1).toInt());
    } else if (command == QStringLiteral("stop-at")) {
        stopAtCall = words.value(1).toInt();
    } else if (command == QStringLiteral("delete-stock")) {
        FRMSC->ButtonB1D->click();
    } else if (command == QStringLiteral("logout")) {
        FRMSC->ButtonM3->click();
    } else if (command == QStringLiteral("exit")) {
        FRMSC->ButtonM4->click();
    } else if (command == QStringLiteral("close")) {
        FRMSC->close();
    }
}

void Report() {
    const QStringList fields = {
        LoggedIn ? QStringLiteral("1") : QStringLiteral("0"),
        FRMSC->EditA1->text(),
        FRMSC->EditA2->text(),
        FromRecordString(SessionRecord.SessionReference.str()),
        QString::number(SessionRecord.StockPrepared[1]),
        shown.join(QStringLiteral(" | ")).replace(QStringLiteral("\r\n"), QStringLiteral("\\n")),
    };
    std::cout << fields.join(QLatin1Char('\t')).toStdString() << std::endl;
}

}  // namespace

int main(int, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    QApplication::setQuitOnLastWindowClosed(false);
    // English, with its catalogue of plural forms, as the program loads it.
    InstallCatalogue(QStringLiteral("en"));
    // The sessions folder as the program finds it: a setting, or "Sessions" here.
    const SessionsFolderChoice folder = ResolveSessionsFolder();
    if (folder.error.isEmpty())
        SetSessionsFolder(SessionsFolderForFileNames(folder.path));
    CreateScreens();
    FRMSP->Timer1->stop();
    SetMessageHandler([](MessageKind kind, const QString& text) {
        if (kind == MessageKind::Info)
            shown.push_back(text);
        if (kind == MessageKind::Confirm && stopAtQuestion) {
            stopAtQuestion = false;
            ::raise(SIGSTOP);  // the question stays open until the test continues
        }
        return true;  // Yes to every question
    });
    SetSessionLockClock([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()) +
               clockAhead;
    });
    SetFolderCallHook(CountCall);
    ShowScreen(ScreenSessionControl);
    QStringList previousCalls;
    for (std::string line; std::getline(std::cin, line);) {
        shown.clear();
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        if (words.value(0) == QStringLiteral("calls")) {
            shown = previousCalls;
        } else {
            // Arming a stop is itself no look at the folder; the count starts after it.
            TakeCalls();
            Run(words);
            const QStringList made = TakeCalls();
            if (words.value(0) != QStringLiteral("stop-at"))
                previousCalls = made;
        }
        Report();
    }
    return 0;
}
