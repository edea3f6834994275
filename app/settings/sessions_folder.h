// Which folder holds the session files: the program and pelmora-admin both ask here.
//
// The setting [Sessions] Folder names it. Set system-wide, it is every account's folder
// and a per-user value is ignored; otherwise a per-user value applies. While neither is
// set, the folder is "Sessions" in the working folder when that exists (the way
// scripts/run starts the program), else "Sessions" in the user's data location
// (~/.local/share/Quarv/Pelmora/Sessions), which is created on first need. A folder
// named by the setting that does not exist is an error, never a quiet fallback: the
// session files of a class must not scatter over the students' home folders.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/settings/settings_scopes.h"

namespace pelmora {

struct SessionsFolderChoice {
    QString path;                                   // the folder to use; empty when error is set
    SettingSource source = SettingSource::BuiltIn;  // where the choice came from
    QString error;              // set when the folder cannot be used (a set folder that is missing)
    QString named;              // the folder the setting names, also when it is missing
    bool dataLocation = false;  // the built-in choice fell to the user's data location
};

enum class FolderCreation { CreateDataLocation, DoNotCreate };

// The sessions folder this account uses now. With CreateDataLocation, the data
// location's folder is made when the choice falls to it (the program and the commands
// that write session files need it); DoNotCreate only reports it.
SessionsFolderChoice ResolveSessionsFolder(
    FolderCreation creation = FolderCreation::CreateDataLocation);

// The setting may name a folder per account: "%u" in it stands for the login name of
// the account that runs the program (/srv/pelmora/sessions/%u).
QString ExpandAccount(const QString& folder, const QString& account);
// The setting as written, "%u" and all, when it names a folder per account.
std::optional<QString> SessionsFolderPattern();
// The folder of `account`'s sessions: the setting with "%u" replaced, or the one
// folder every account shares.
QString SessionsFolderForAccount(const QString& account);

// Why `path` cannot serve as a folder, in words that follow its name ("does not exist",
// "cannot be entered: permission denied for <account>", "cannot be reached ..."), or
// empty when it is a folder this account may enter. A folder hidden behind one that
// this account may not enter (named then), and a share that does not answer, are told
// apart from a folder that is not there.
QString WhyNotAFolder(const QString& path);

// The folder as the session file names (model/session_files.h) carry it: UTF-8.
std::string SessionsFolderForFileNames(const QString& path);

// Stores `folder` (made absolute; it must exist) as the scope's sessions folder, or
// removes the scope's setting when `folder` is empty. Returns the error, or empty.
QString WriteSessionsFolder(SettingSource scope, const QString& folder);

// The setting a scope's file holds, empty when none (or when the file cannot be read).
QString StoredSessionsFolder(SettingSource scope);

}  // namespace pelmora
