// pelmora-admin set-supervisor: the terminal half. The password is read without echo
// when standard input is a terminal, and as plain lines when it is not (a script).
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>

#include "app/admin/admin_commands.h"
#include "app/admin/command_line.h"
#include "app/settings/set_supervisor_command.h"

namespace pelmora::admin {
namespace {

termios savedTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;

// Ctrl+C while the echo is off must not leave the user's terminal without echo.
extern "C" void RestoreEchoAndQuit(int signal) {
    if (echoIsOff != 0)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::optional<std::string> ReadLine(std::string_view prompt) {
    std::cout << prompt << std::flush;
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Typed answers end their line on the terminal; piped ones are not shown.
    if (isatty(STDIN_FILENO) == 0)
        std::cout << '\n';
    return line;
}

std::optional<std::string> ReadSecret(std::string_view prompt) {
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return ReadLine(prompt);
    termios silent = savedTerminal;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    auto previousInt = std::signal(SIGINT, RestoreEchoAndQuit);
    auto previousTerm = std::signal(SIGTERM, RestoreEchoAndQuit);
    echoIsOff = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    std::optional<std::string> line = ReadLine(prompt);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    echoIsOff = 0;
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return line;
}

}  // namespace

int RunSetSupervisor(const QStringList& arguments) {
    QCommandLineParser parser;
    const CommandSyntax syntax{
        QStringLiteral("set-supervisor"),
        QStringLiteral("Asks for the supervisor's user name and, twice and without echo, the new\n"
                       "password, and stores the name and a salted hash of the password. Answers\n"
                       "may be piped in, one per line. Without --system they go into this\n"
                       "account's settings, which a system-wide supervisor overrides.")};
    const QCommandLineOption system(
        QStringLiteral("system"),
        QStringLiteral("Store them for every account of this computer (needs root)."));
    parser.addOption(system);
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const AdminConsole console{ReadLine, ReadSecret, std::cout, std::cerr};
    return RunSetSupervisorDialogue(
        console, SupervisorPasswordIterations,
        parser.isSet(system) ? SettingSource::System : SettingSource::User);
}

}  // namespace pelmora::admin
