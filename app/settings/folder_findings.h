// What "pelmora-admin status" finds among the files of a sessions folder: session and
// lock files that the lab's group cannot use, with the repair where one is safe; who
// else can read the sessions of a shared folder; and what saves that stopped left there.
#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

struct FolderFindings {
    // One line each, without "warning: "; every name in them passed through
    // TerminalSafe and every command's words through ShellWords (system_file_trust.h).
    QStringList warnings;
    int unusable = 0;   // session and lock files the group cannot use
    int leftovers = 0;  // temporary files of saves that stopped
};

// `modesKept`: the folder's file system keeps the modes and groups given to files (not
// an SMB share), so that chgrp and chmod mean something there. `shared`: every account
// uses this one folder (the setting has no "%u").
FolderFindings LookAtFolderFiles(const QString& folder, bool modesKept, bool shared);

}  // namespace pelmora
