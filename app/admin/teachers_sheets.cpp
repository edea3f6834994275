#include "app/admin/teachers_sheets.h"

#include <QDir>
#include <QFileInfo>

#include "app/admin/account_folders.h"
#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "app/settings/atomic_file.h"
#include "app/workbook/sheet_workbook.h"

namespace pelmora::admin {

QString ResolvedPath(const QString& file) {
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(info.fileName());
}

std::optional<QString> TeachersFilePlaceProblem(const QString& file, const QString& what,
                                                const QString& studentsFolder) {
    const QString path = ResolvedPath(file);
    if (path.isEmpty())
        return QStringLiteral("the folder of the %1 %2 does not exist.").arg(what, file);
    const QString students = QFileInfo(studentsFolder).canonicalFilePath();
    const QString folder = QFileInfo(path).path();
    if (!students.isEmpty() &&
        (folder == students || folder.startsWith(students + QLatin1Char('/'))))
        return QStringLiteral(
                   "the %1 %2 would lie in the sessions folder, where students can "
                   "read it.")
            .arg(what, file);
    return std::nullopt;
}

bool WriteTeachersFile(const QString& path, const QByteArray& bytes) {
    return WritePrivateFileAtomically(path, bytes,
                                      TeachersFilesOwner(QFileInfo(path).absolutePath()));
}

std::optional<QString> WriteTeachersWorkbookOrError(const QString& what, const QString& path,
                                                    const std::string& sheetName,
                                                    const SheetRows& rows) {
    const std::optional<QByteArray> bytes = SheetWorkbook(sheetName, rows);
    if (bytes && WriteTeachersFile(path, *bytes))
        return std::nullopt;
    // The library is opened only now: a computer may lack it.
    return QStringLiteral("cannot write the %1 %2%3.")
        .arg(what, path, bytes ? QString() : QStringLiteral(" (libxlsxwriter could not make it)"));
}

bool WriteTeachersWorkbook(const QString& command, const QString& what, const QString& path,
                           const std::string& sheetName, const SheetRows& rows) {
    const std::optional<QString> error = WriteTeachersWorkbookOrError(what, path, sheetName, rows);
    if (error)
        PrintError(command, *error);
    return !error;
}

std::optional<int> CheckWorkbookName(const QString& command, const QString& path) {
    if (IsWorkbookPath(path))
        return std::nullopt;
    PrintError(command, QStringLiteral("--xlsx takes a file name ending in .xlsx."));
    return ExitUsage;
}

std::optional<int> CheckWorkbookPlace(const QString& command, const QString& path,
                                      const QStringList& inputs) {
    const std::optional<QString> students = StudentsFolder(command);
    if (!students)
        return ExitBadInput;
    std::optional<QString> problem =
        TeachersFilePlaceProblem(path, QStringLiteral("workbook"), *students);
    for (const QString& input : inputs)
        if (!problem && !input.isEmpty() && ResolvedPath(path) == ResolvedPath(input))
            problem = QStringLiteral("the workbook %1 would replace %2, which this command reads.")
                          .arg(path, input);
    if (!problem)
        return std::nullopt;
    PrintError(command, *problem);
    return ExitBadInput;
}

std::optional<AnswerKey> ReadAnswerKeyAt(const QString& path, QString& error) {
    const std::optional<QByteArray> bytes = ReadFileBytes(path, error);
    std::optional<CsvTable> table;
    if (bytes)
        table = ReadTeachersSheet(*bytes, error);
    if (!table)
        return std::nullopt;
    return ReadAnswerKey(std::move(*table));
}

std::optional<AnswerKey> ReadAnswerKeyFile(const QString& command, const QString& path) {
    QString error;
    std::optional<AnswerKey> key = ReadAnswerKeyAt(path, error);
    if (!key)
        PrintError(command, QStringLiteral("cannot read %1: %2").arg(path, error));
    return key;
}

}  // namespace pelmora::admin
