// Another seat of the lab: the session_lock_seat program, started in a working folder
// of the test's, optionally as another account of the computer (through setpriv, with
// the usual umask 022), and driven one command a line.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pelmora::testing {

// The state the other seat reports after each command.
struct SeatState {
    bool loggedIn = false;
    QString reference;  // EditA1
    QString password;   // EditA2
    QString inMemory;   // SessionReference of its record
    bool stockMade = false;
    QString messages;  // joined by " | ", line breaks as "\n"
};

// The other seat: a program of its own in the same working directory.
class OtherSeat {
public:
    // `account`: run as that user, with its groups; empty: as this process's user.
    explicit OtherSeat(const QString& account = QString(),
                       const QString& workingFolder = QDir::currentPath()) {
        if (account.isEmpty()) {
            process.setProgram(QStringLiteral(SESSION_LOCK_SEAT));
        } else {
            process.setProgram(QStringLiteral("setpriv"));
            process.setArguments({QStringLiteral("--reuid=") + account,
                                  QStringLiteral("--regid=") + account,
                                  QStringLiteral("--init-groups"), QStringLiteral("--"),
                                  QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("umask 022 && exec \"$0\""),
                                  QStringLiteral(SESSION_LOCK_SEAT)});
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), workingFolder);
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            process.setProcessEnvironment(environment);
        }
        process.setWorkingDirectory(workingFolder);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        EXPECT_TRUE(process.waitForStarted());
    }
    // A seat started through `launcher` (a program and its arguments, for example one
    // that runs it on another computer of the test's lab), which runs the seat program
    // given as its last argument in place of itself.
    explicit OtherSeat(const QStringList& launcher) {
        process.setProgram(launcher.value(0));
        process.setArguments(launcher.mid(1) << QStringLiteral(SESSION_LOCK_SEAT));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        EXPECT_TRUE(process.waitForStarted());
    }
    ~OtherSeat() {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000))
            process.kill();
    }
    OtherSeat(const OtherSeat&) = delete;
    OtherSeat& operator=(const OtherSeat&) = delete;

    SeatState Send(const QString& command) {
        Start(command);
        return Reply();
    }
    // Sends a command without waiting for its answer.
    void Start(const QString& command) {
        lastCommand = command;
        process.write((command + QLatin1Char('\n')).toUtf8());
    }
    // True once the seat has stopped itself (stop-at, supervise-stopped); false when it
    // answered instead, or did neither within 20 s.
    bool WaitUntilStopped() {
        for (int waited = 0; waited < 2000; ++waited) {
            if (State() == 'T')
                return true;
            if (process.bytesAvailable() > 0 || process.waitForReadyRead(10))
                return false;
        }
        return false;
    }
    void Continue() { ::kill(static_cast<pid_t>(process.processId()), SIGCONT); }
    // The answer to the command sent last.
    SeatState Reply() {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(40000)) {  // a step waits 15 s for a stalled share
                ADD_FAILURE() << "no answer to " << lastCommand.toStdString();
                return {};
            }
        const QStringList fields = QString::fromUtf8(process.readLine()).chopped(1).split('\t');
        if (fields.size() != 6) {
            ADD_FAILURE() << "garbled answer to " << lastCommand.toStdString();
            return {};
        }
        return {fields[0] == QStringLiteral("1"), fields[1], fields[2], fields[3],
                fields[4] == QStringLiteral("1"), fields[5]};
    }
    // Sends a command that ends the program; true when it ended normally.
    bool SendLast(const QString& command) {
        process.write((command + QLatin1Char('\n')).toUtf8());
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    qint64 pid() const { return process.processId(); }
    void Kill() {
        process.kill();  // SIGKILL
        process.waitForFinished(10000);
    }
    // Stops the program as it is (SIGSTOP), wherever it is; Continue goes on.
    void Stop() { ::kill(static_cast<pid_t>(process.processId()), SIGSTOP); }

private:
    // The process's state letter from /proc: 'T' while stopped.
    char State() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return '?';
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        return close >= 0 && close + 2 < line.size() ? line[close + 2] : '?';
    }

    QProcess process;
    QString lastCommand;
};

}  // namespace pelmora::testing
