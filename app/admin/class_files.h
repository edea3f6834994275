// What the class commands of pelmora-admin share: the sessions folder, the names of
// the files in it, reading a file and reporting problems by line.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/csv.h"
#include "model/session_summary.h"

namespace pelmora::admin {

// The sessions folder this account uses; on a problem, says so for `command` and
// returns nothing.
std::optional<QString> SessionsFolderFor(const QString& command);

// A reference as the reference edits make it: in capitals.
std::string UpperCaseUtf8(const std::string& utf8);

// The path of `storedReference` + `extension` in `folder`, named exactly as the
// program names it; nothing when the reference could leave the folder.
std::optional<QString> SessionFilePathIn(const QString& folder, const std::string& storedReference,
                                         const char* extension);

// The whole file, or its first `limit` bytes; nothing with `error` set on failure.
std::optional<QByteArray> ReadFileBytes(const QString& path, QString& error, qint64 limit = -1);

// The file's name as the program's single-byte reference ("?" for what Latin-1 lacks).
std::string RecordStringFromFileName(const QString& name);

// A session file's summary from its leading bytes; `fileSize` is set to its size.
SessionSummary ReadSessionSummary(const QString& path, const std::string& fileReference,
                                  std::uint64_t& fileSize, bool& readable);

// "FILE:LINE: reason" on standard error, one line each.
void PrintProblems(const QString& file, const std::vector<LineProblem>& problems);

}  // namespace pelmora::admin
