// pelmora-admin: what a teacher or an administrator does outside the program.
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/admin/admin_commands.h"
#include "app/admin/command_line.h"
#include "app/admin/handouts.h"

namespace pelmora::admin {
namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

// In the order the overview lists them.
const std::array Commands = {
    Command{"set-supervisor", "change the supervisor's user name and password", RunSetSupervisor},
    Command{"set-sessions-folder", "choose the folder of the session files", RunSetSessionsFolder},
    Command{"set-language", "fix the language of the screens", RunSetLanguage},
    Command{"status", "show the settings in force and where they come from", RunStatus},
    Command{"create-sessions", "create a class's session files from a roster", RunCreateSessions},
    Command{"progress", "list how far each session has got", RunProgress},
    Command{"grade", "compare reported percentages with the hidden ones", RunGrade},
    Command{"dump-tables", "write the reference spectra and lamp tables as CSV", RunDumpTables},
};

void PrintUsage(std::ostream& out) {
    out << "Usage: pelmora-admin COMMAND [options] [arguments]\n"
           "       pelmora-admin COMMAND --help\n"
           "       pelmora-admin --version\n\nCommands:\n";
    std::size_t widest = 0;
    for (const Command& command : Commands)
        widest = std::max(widest, std::strlen(command.name));
    for (const Command& command : Commands) {
        std::string name = command.name;
        name.resize(widest + 2, ' ');
        out << "  " << name << command.summary << '\n';
    }
}

int Run(const QStringList& arguments) {
    if (arguments.size() < 2) {
        PrintUsage(std::cerr);
        return ExitUsage;
    }
    const QString& first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        PrintUsage(std::cout);
        return ExitDone;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        std::cout << "pelmora-admin " PELMORA_VERSION "\n";
        return ExitDone;
    }
    for (const Command& command : Commands)
        if (first == QLatin1String(command.name))
            return command.run(arguments.mid(1));
    std::cerr << "pelmora-admin: unknown command '" << first.toStdString() << "'\n";
    PrintUsage(std::cerr);
    return ExitUsage;
}

}  // namespace
}  // namespace pelmora::admin

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> application =
        pelmora::admin::MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quarv"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    return pelmora::admin::Run(QCoreApplication::arguments());
}
