// The subcommands of pelmora-admin, one file each. Each takes its own arguments,
// starting with its name, and returns the exit status (see command_line.h).
#pragma once

#include <QStringList>

namespace pelmora::admin {

// Asks for the supervisor's user name and, twice without echo, the new password,
// and stores them in the installation's settings.
int RunSetSupervisor(const QStringList& arguments);

// Sets or removes the sessions folder, per-user or (--system) for every account.
int RunSetSessionsFolder(const QStringList& arguments);

// Fixes the language of the screens, per-user or (--system) for every account, or
// ("system") lets the desktop's language apply again.
int RunSetLanguage(const QStringList& arguments);

// Shows where each setting comes from and whether the sessions folder can be written.
int RunStatus(const QStringList& arguments);

// Creates one session file per row of a class roster, and the class's answer key.
int RunCreateSessions(const QStringList& arguments);

// Lists how far each session in the sessions folder has got.
int RunProgress(const QStringList& arguments);

// Compares the students' reported percentages with the hidden ones.
int RunGrade(const QStringList& arguments);

// Writes the absorption, solvent and lamp tables as CSV to standard output.
int RunDumpTables(const QStringList& arguments);

}  // namespace pelmora::admin
