#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/command_line.h"
#include "model/spectra_csv.h"

namespace pelmora::admin {

int RunDumpTables(const QStringList& arguments) {
    QCommandLineParser parser;
    const CommandSyntax syntax{
        QStringLiteral("dump-tables"),
        QStringLiteral("Writes the built-in reference spectra (anthracene and acenaphthene\n"
                       "absorptivities, the toluene cuvette) and the two lamp intensities as\n"
                       "CSV to standard output.")};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    std::cout << SpectraTablesCsv() << std::flush;
    if (!std::cout) {
        PrintError(syntax.name, QStringLiteral("could not write the tables."));
        return ExitBadInput;
    }
    return 0;
}

}  // namespace pelmora::admin
