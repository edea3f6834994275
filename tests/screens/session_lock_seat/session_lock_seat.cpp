// A second seat for the session lock tests: a program of its own with the same screens,
// driven one command a line on standard input, answering every question Yes and
// reporting its state on one line of standard output after each command.
//
//   login REFERENCE PASSWORD | delete-stock | logout | exit | close | state
//   supervise REFERENCE PASSWORD NAME   (the supervisor screen's Generate session file)
//
// The reply: logged-in, the two login edits, the reference in memory, whether AMMP's
// stock is made, and the messages shown (not the questions), tab-separated, line breaks written as
// "\n".
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <iostream>
#include <string>

#include "app/common.h"
#include "screens/f01_splash.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/screens.h"

namespace {

using namespace pelmora;

QStringList shown;

void Run(const QStringList& words) {
    const QString& command = words.value(0);
    if (command == QStringLiteral("login")) {
        FRMSC->EditA1->setText(words.value(1));
        FRMSC->EditA2->setText(words.value(2));
        FRMSC->ButtonA2->click();
    } else if (command == QStringLiteral("supervise")) {
        ShowScreen(ScreenSupervisor);
        FRMSU->EditB1->setText(words.value(1));
        FRMSU->EditB2->setText(words.value(2));
        FRMSU->EditB3->setText(words.value(3));
        FRMSU->Button1->click();
        ShowScreen(ScreenSessionControl);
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
    CreateScreens();
    FRMSP->Timer1->stop();
    SetMessageHandler([](MessageKind kind, const QString& text) {
        if (kind == MessageKind::Info)
            shown.push_back(text);
        return true;  // Yes to every question
    });
    ShowScreen(ScreenSessionControl);
    for (std::string line; std::getline(std::cin, line);) {
        shown.clear();
        Run(QString::fromStdString(line).split(QLatin1Char(' ')));
        Report();
    }
    return 0;
}
