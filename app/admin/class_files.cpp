#include "app/admin/class_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>

#include "app/admin/command_line.h"
#include "app/settings/sessions_folder.h"
#include "model/record_text.h"
#include "model/session_files.h"

namespace pelmora::admin {

std::optional<QString> SessionsFolderFor(const QString& command) {
    const SessionsFolderChoice choice = ResolveSessionsFolder();
    if (!choice.error.isEmpty()) {
        PrintError(command, choice.error);
        return std::nullopt;
    }
    if (!QFileInfo(choice.path).isDir()) {
        PrintError(command, QStringLiteral("the sessions folder %1 does not exist.")
                                .arg(QDir::toNativeSeparators(choice.path)));
        return std::nullopt;
    }
    return choice.path;
}

std::string UpperCaseUtf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .toUpper()
        .toStdString();
}

std::optional<QString> SessionFilePathIn(const QString& folder, const std::string& storedReference,
                                         const char* extension) {
    // The program's own rule names the file and refuses references that could leave the
    // folder; its names are Latin-1, as the record's bytes are.
    const std::optional<std::string> path =
        pelmora::SessionFilePathIn(SessionsFolderForFileNames(folder), storedReference, extension);
    if (!path)
        return std::nullopt;
    return QString::fromLatin1(path->data(), static_cast<qsizetype>(path->size()));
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

std::string RecordStringFromFileName(const QString& name) {
    return RecordStringFromUtf8(name.toStdString()).value_or("?");
}

SessionSummary ReadSessionSummary(const QString& path, const std::string& fileReference,
                                  std::uint64_t& fileSize, bool& readable) {
    QFile file(path);
    readable = file.open(QIODevice::ReadOnly);
    fileSize = readable ? static_cast<std::uint64_t>(file.size()) : 0;
    if (!readable)
        return {};
    const QByteArray leading = file.read(static_cast<qint64>(SessionSummaryBytes));
    readable = file.error() == QFileDevice::NoError;
    return SummariseSession(
        std::string_view(leading.constData(), static_cast<std::size_t>(leading.size())), fileSize,
        fileReference);
}

void PrintProblems(const QString& file, const std::vector<LineProblem>& problems) {
    const std::string name = file.toStdString();
    for (const LineProblem& p : problems)
        std::cerr << name << ':' << p.line << ": " << p.reason << '\n';
}

}  // namespace pelmora::admin
