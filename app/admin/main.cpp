// pelmora-admin: what a teacher or an administrator does outside the program.
#include <QCoreApplication>
#include <cstring>
#include <iostream>

#include "app/admin/admin_commands.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "pelmora-admin " PELMORA_VERSION "\n"
           "usage:\n"
           "  pelmora-admin set-supervisor   change the supervisor's user name and password\n"
           "  pelmora-admin dump-tables      write the reference spectra and lamp tables as CSV\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quarv"));
    if (argc == 2 && std::strcmp(argv[1], "set-supervisor") == 0)
        return pelmora::admin::RunSetSupervisor();
    if (argc == 2 && std::strcmp(argv[1], "dump-tables") == 0)
        return pelmora::admin::RunDumpTables();
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage(std::cout);
        return 0;
    }
    PrintUsage(std::cerr);
    return 2;
}
