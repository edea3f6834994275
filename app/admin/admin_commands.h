// The subcommands of pelmora-admin, one file each.
#pragma once

namespace pelmora::admin {

// Asks for the supervisor's user name and, twice without echo, the new password,
// and stores them in the installation's settings.
int RunSetSupervisor();

// Writes the absorption, solvent and lamp tables as CSV to standard output.
int RunDumpTables();

}  // namespace pelmora::admin
