// The teacher's sheets that pelmora-admin writes and reads (the answer key, grades,
// progress), as CSV or as a workbook: where they may go, how they are written (owner
// only, in one step), and reading a key in either form.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "app/workbook/sheet_workbook.h"
#include "model/grade_sheets.h"
#include "model/sheet_cells.h"

namespace pelmora::admin {

// The file's path with the links of its folder resolved; empty when the folder does not
// exist.
QString ResolvedPath(const QString& file);

// What is wrong with the place of the teacher's file `file` (`what`: "answer key", ...):
// its folder does not exist, or it lies in `studentsFolder`, where students can read it.
std::optional<QString> TeachersFilePlaceProblem(const QString& file, const QString& what,
                                                const QString& studentsFolder);

// Writes a file that holds the class's secrets or marks: readable by its owner only,
// replaced in one step, and the teacher's when root writes it (TeachersFilesOwner).
bool WriteTeachersFile(const QString& path, const QByteArray& bytes);

// The rows written to `path` (WriteTeachersFile) as a workbook with the one sheet
// `sheetName`; on failure says so for `command`, naming the file as `what`.
bool WriteTeachersWorkbook(const QString& command, const QString& what, const QString& path,
                           const std::string& sheetName, const SheetRows& rows);
// The same, with the problem handed back rather than said: nothing when written.
std::optional<QString> WriteTeachersWorkbookOrError(const QString& what, const QString& path,
                                                    const std::string& sheetName,
                                                    const SheetRows& rows);

// --xlsx FILE of grade and progress: nothing when the name ends in ".xlsx", else
// ExitUsage, said for `command`.
std::optional<int> CheckWorkbookName(const QString& command, const QString& path);
// Nothing when the workbook may be written at `path`; otherwise the exit status, said
// for `command`. The file must lie out of the students' reach, and may not replace any
// of `inputs`.
std::optional<int> CheckWorkbookPlace(const QString& command, const QString& path,
                                      const QStringList& inputs);

using pelmora::ReadTeachersSheet;

// The answer key at `path` in either form; nothing with `error` set when it cannot be
// read.
std::optional<AnswerKey> ReadAnswerKeyAt(const QString& path, QString& error);
// The same, a failure said for `command`.
std::optional<AnswerKey> ReadAnswerKeyFile(const QString& command, const QString& path);

}  // namespace pelmora::admin
