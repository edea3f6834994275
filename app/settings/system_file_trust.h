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
// the commands that messages suggest. A character that TerminalSafe escapes is written
// in the $'\n' or $'\xe2\x80\xae' form of bash, so that the command neither forges a
// line nor names another file.
QString ShellWords(const QStringList& paths);

// `text` for a terminal: a name from a folder may hold a line break, an escape sequence
// or a mark that reorders the line, which would forge or hide what a message says. Each
// is shown as an escape: \n, \r, \t, \x1b, \u0085, \u202e.
QString TerminalSafe(const QString& text);

}  // namespace pelmora
