// The class as its session files show it: the folders that hold the class's sessions
// (the one shared folder, or every account's own), the session files in each, and what
// each file says of its student's progress. pelmora-admin's class commands and the
// class window read the folder through these same functions, so that the two always
// list the same sessions in the same words.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/sessions_folder.h"
#include "model/session_summary.h"

namespace pelmora {

// A folder of session files, and the account it belongs to (empty while the lab shares
// one folder).
struct ClassFolder {
    QString account;
    QString path;
};

// The sessions folder this account uses, or (path empty) why it cannot be used. The
// data location's folder is made when the choice falls to it, unless `creation` says
// not to (a window that only reads the folder).
struct SessionsFolderFound {
    QString path;
    QString error;
};
SessionsFolderFound FindSessionsFolder(
    FolderCreation creation = FolderCreation::CreateDataLocation);

// The folders of the class: the sessions folder, or, when the setting gives each account
// a folder of its own (%u), every such folder that exists. `error` is set when they
// cannot be found.
struct ClassFoldersFound {
    std::vector<ClassFolder> folders;
    QString error;
};
ClassFoldersFound FindClassFolders(FolderCreation creation = FolderCreation::CreateDataLocation);

// The folder that holds the accounts' folders, when the setting gives each account one.
std::optional<QString> AccountsParentFolder();

// Every name ending in ".qvs", hidden ones too: a reference may begin with a dot. The
// temporary files of a save (".NAME.qvs.XXXXXX") and the locks (".qvs.lock") end
// otherwise.
bool IsSessionFileName(const QString& name);
// The session files' names in `folder`, sorted; nothing when it cannot be read.
std::optional<QStringList> SessionFileNamesIn(const QString& folder);

// The file's name as the program's single-byte reference ("?" for what Latin-1 lacks).
std::string RecordStringFromFileName(const QString& name);

// A session file's summary from its leading bytes; `fileSize` is set to its size. A
// link or special file at the name is NotRegular, and never opened.
SessionSummary ReadSessionSummary(const QString& path, const std::string& fileReference,
                                  std::uint64_t& fileSize, bool& readable);

// A file's last change as the class's lists write it ("2026-12-18 09:41", local time).
std::string LastChangeText(std::int64_t modifiedSeconds);

// The progress line of the session file `fileName` in `folder`. Anything at a session
// file's name is listed: a link, pipe or folder there is what a student sees as a failed
// login, so the teacher sees it too (it is never opened).
ProgressEntry ReadProgressEntry(const ClassFolder& folder, const QString& fileName);

}  // namespace pelmora
