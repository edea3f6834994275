// Whether the system-wide settings file can be believed: any account can put a file of
// its own in a folder it can write, or replace a folder it owns, so the file counts
// only while root alone can have made or changed it and every folder above it.
#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// Why someone other than root could have written `path` or could replace it (the file
// itself, a folder above it, or the folders the link leads through), with the commands
// that fix it; empty when only root can. `path` and folders above it that are not there
// yet are not judged, so the check also tells whether a new file there would count. A
// root-owned folder with the sticky bit (like /tmp, mode 1777) is no objection: others
// may add entries to it but cannot replace root's.
QString TrustProblem(const QString& path);

// The paths as words of a shell command, quoted only where a character needs it, for
// the commands that messages suggest.
QString ShellWords(const QStringList& paths);

}  // namespace pelmora
