// What the class commands of pelmora-admin share: the sessions folder, the names of
// the files in it, reading a file and reporting problems by line.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/class_folder/class_folder.h"
#include "app/grading/key_references.h"
#include "model/csv.h"
#include "model/session_summary.h"

namespace pelmora::admin {

// The sessions folder this account uses; on a problem, says so for `command` and
// returns nothing.
std::optional<QString> SessionsFolderFor(const QString& command);
// The same, with the problem handed back in `error` rather than said.
std::optional<QString> FindSessionsFolderPath(QString& error);

using pelmora::ClassFolder;
using pelmora::ReadSessionSummary;
using pelmora::RecordStringFromFileName;

// The folders of the class: the sessions folder, or, when the setting gives each account
// a folder of its own (%u), every such folder that exists. Nothing when they cannot be
// found (said for `command`).
std::optional<std::vector<ClassFolder>> ClassFolders(const QString& command);

// The folder that every session of the lab lies in: the sessions folder, or the folder
// that holds the accounts' folders. Nothing the class's secrets may be kept there.
std::optional<QString> StudentsFolder(const QString& command);
std::optional<QString> FindStudentsFolder(QString& error);

using pelmora::UpperCaseUtf8;

// The path of `storedReference` + `extension` in `folder`, named exactly as the
// program names it; nothing when the reference could leave the folder.
std::optional<QString> SessionFilePathIn(const QString& folder, const std::string& storedReference,
                                         const char* extension);

// The whole file, or its first `limit` bytes; nothing with `error` set on failure. For
// files outside the sessions folder (a roster may come through a pipe).
std::optional<QByteArray> ReadFileBytes(const QString& path, QString& error, qint64 limit = -1);

// The record of the session file at `path` as far as a summary reads it (the texts and
// the percentages), when it is a whole session file.
std::unique_ptr<TSessionRecord> ReadSessionHead(const QString& path);

// "FILE:LINE: reason" on standard error, one line each.
void PrintProblems(const QString& file, const std::vector<LineProblem>& problems);

}  // namespace pelmora::admin
