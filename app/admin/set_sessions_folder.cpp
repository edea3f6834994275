// pelmora-admin set-sessions-folder: where the session files of this account, or of
// every account, live.
#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/command_line.h"
#include "app/settings/sessions_folder.h"

namespace pelmora::admin {

int RunSetSessionsFolder(const QStringList& arguments) {
    QCommandLineParser parser;
    const CommandSyntax syntax{
        QStringLiteral("set-sessions-folder"),
        QStringLiteral("Sets the folder that holds the session files. The folder must exist;\n"
                       "it is stored as an absolute path. Set with --system, it is the folder\n"
                       "of every account and a per-user setting is ignored. Without a setting,\n"
                       "the program uses \"Sessions\" in its working folder when that exists,\n"
                       "else \"Sessions\" in the user's data location. \"%u\" in PATH stands for\n"
                       "the login name of the account that runs the program, for a folder per\n"
                       "student (/srv/pelmora/sessions/%u); the folder that holds them must exist."),
        0, 1};
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("The sessions folder."));
    const QCommandLineOption system(
        QStringLiteral("system"),
        QStringLiteral("Set it for every account of this computer (needs root)."));
    const QCommandLineOption unset(QStringLiteral("unset"),
                                   QStringLiteral("Remove the setting instead of setting it."));
    parser.addOptions({system, unset});
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty() == !parser.isSet(unset)) {
        PrintError(syntax.name, QStringLiteral("give either a PATH or --unset."));
        std::cerr << "Try 'pelmora-admin set-sessions-folder --help'.\n";
        return ExitUsage;
    }
    const SettingSource scope = parser.isSet(system) ? SettingSource::System : SettingSource::User;
    const QString folder = paths.isEmpty() ? QString() : paths.first();
    if (const QString problem = WriteSessionsFolder(scope, folder); !problem.isEmpty()) {
        PrintError(syntax.name, problem + QStringLiteral(". Nothing was changed."));
        return ExitBadInput;
    }
    const SessionsFolderChoice now = ResolveSessionsFolder(FolderCreation::DoNotCreate);
    std::cout << (folder.isEmpty() ? "Removed the " : "Stored the ")
              << SourceName(scope).toStdString() << " sessions folder setting in "
              << SettingsFilePath(scope).toStdString() << ".\n"
              << "Sessions folder in use: "
              << (now.error.isEmpty() ? now.path : now.error).toStdString() << '\n';
    return ExitDone;
}

}  // namespace pelmora::admin
