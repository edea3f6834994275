// The conventions every pelmora-admin command shares: --help on each, errors on
// standard error, exit status 0 when done, 1 on bad input, 2 on a usage error.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace pelmora::admin {

enum ExitStatus : int { ExitDone = 0, ExitBadInput = 1, ExitUsage = 2 };

// What a command's own options and arguments look like. `arguments` starts with the
// command's name, then whatever followed it on the command line.
struct CommandSyntax {
    QString name;         // "create-sessions"
    QString description;  // a few lines for --help
    int fewestPositional = 0;
    int mostPositional = 0;
};

// Parses `arguments` with the options already added to `parser` (and --help, which is
// added here). Returns nothing when the command should go on; otherwise the exit status
// to return: ExitDone after printing the help, ExitUsage after printing the error.
std::optional<int> ParseCommandLine(QCommandLineParser& parser, const CommandSyntax& syntax,
                                    const QStringList& arguments);

// "pelmora-admin NAME: message" on standard error.
void PrintError(const QString& command, const QString& message);

}  // namespace pelmora::admin
