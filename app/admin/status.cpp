// pelmora-admin status: which settings are in force and where each comes from.
#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/command_line.h"
#include "app/settings/settings_status.h"

namespace pelmora::admin {

int RunStatus(const QStringList& arguments) {
    QCommandLineParser parser;
    const CommandSyntax syntax{
        QStringLiteral("status"),
        QStringLiteral("Shows the settings files, where the supervisor's credentials, the\n"
                       "sessions folder and the language come from (built-in default,\n"
                       "per-user, system-wide),\n"
                       "whether this account can write the sessions folder, the session\n"
                       "files there that the folder's group cannot read and write, who else\n"
                       "can read the session files of a folder that every account shares,\n"
                       "and the temporary files that saves which stopped left there. Exits\n"
                       "with 1 when a settings file is damaged or not trusted, or the\n"
                       "sessions folder is unusable.")};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const SettingsStatus status = DescribeSettings();
    std::cout << status.report << std::flush;
    std::cerr << status.warnings << std::flush;
    return status.usable ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
