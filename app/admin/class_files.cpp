#include "app/admin/class_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <iostream>

#include "app/admin/command_line.h"
#include "app/settings/sessions_folder.h"
#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/session_paths.h"
#include "model/record_text.h"
#include "model/session_creation.h"
#include "model/session_files.h"

namespace pelmora::admin {

std::optional<QString> FindSessionsFolderPath(QString& error) {
    SessionsFolderFound found = FindSessionsFolder();
    if (!found.error.isEmpty()) {
        error = std::move(found.error);
        return std::nullopt;
    }
    return found.path;
}

std::optional<QString> SessionsFolderFor(const QString& command) {
    QString error;
    std::optional<QString> path = FindSessionsFolderPath(error);
    if (!path)
        PrintError(command, error);
    return path;
}

std::optional<std::vector<ClassFolder>> ClassFolders(const QString& command) {
    ClassFoldersFound found = FindClassFolders();
    if (!found.error.isEmpty()) {
        PrintError(command, found.error);
        return std::nullopt;
    }
    return std::move(found.folders);
}

std::optional<QString> FindStudentsFolder(QString& error) {
    if (std::optional<QString> parent = AccountsParentFolder())
        return parent;
    return FindSessionsFolderPath(error);
}

std::optional<QString> StudentsFolder(const QString& command) {
    QString error;
    std::optional<QString> path = FindStudentsFolder(error);
    if (!path)
        PrintError(command, error);
    return path;
}

std::optional<QString> SessionFilePathIn(const QString& folder, const std::string& storedReference,
                                         const char* extension) {
    // The screens' own rule: the file a roster's reference names is the one the student's
    // login opens, in a folder whatever letters its name has.
    return SessionFilePathInFolder(folder, storedReference, extension);
}

std::optional<QByteArray> ReadFileBytes(const QString& path, QString& error, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::unique_ptr<TSessionRecord> ReadSessionHead(const QString& path) {
    const FolderRead read = ReadFolderFile(path, static_cast<qint64>(SessionSummaryBytes));
    if (read.status != FolderRead::Done ||
        read.identity.size != static_cast<std::int64_t>(SessionRecordSize) ||
        read.bytes.size() != static_cast<qsizetype>(SessionSummaryBytes))
        return nullptr;
    std::unique_ptr<TSessionRecord> record = NewSessionRecord();
    std::memcpy(static_cast<void*>(record.get()), read.bytes.constData(), SessionSummaryBytes);
    return record;
}

void PrintProblems(const QString& file, const std::vector<LineProblem>& problems) {
    const std::string name = file.toStdString();
    for (const LineProblem& p : problems)
        std::cerr << name << ':' << p.line << ": " << p.reason << '\n';
}

}  // namespace pelmora::admin
