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

std::optional<QString> SessionsFolderFor(const QString& command) {
    const SessionsFolderChoice choice = ResolveSessionsFolder();
    if (!choice.error.isEmpty()) {
        PrintError(command, choice.error);
        return std::nullopt;
    }
    if (const QString why = WhyNotAFolder(choice.path); !why.isEmpty()) {
        PrintError(command, QStringLiteral("the sessions folder %1 %2.")
                                .arg(QDir::toNativeSeparators(choice.path), why));
        return std::nullopt;
    }
    return choice.path;
}

namespace {

// "/srv/pelmora/sessions/%u/lab" splits into the folder above the accounts' folders,
// the account folder's name around the login name, and what follows it.
struct PatternParts {
    QString parent;
    QString prefix;
    QString suffix;
};

PatternParts SplitPattern(const QString& pattern) {
    const qsizetype at = pattern.indexOf(QStringLiteral("%u"));
    const qsizetype start = pattern.lastIndexOf(QLatin1Char('/'), at) + 1;
    qsizetype end = pattern.indexOf(QLatin1Char('/'), at);
    if (end < 0)
        end = pattern.size();
    return {start > 1 ? pattern.left(start - 1) : QStringLiteral("/"),
            pattern.mid(start, at - start), pattern.mid(at + 2, end - at - 2)};
}

}  // namespace

std::optional<std::vector<ClassFolder>> ClassFolders(const QString& command) {
    const std::optional<QString> pattern = SessionsFolderPattern();
    if (!pattern) {
        const std::optional<QString> folder = SessionsFolderFor(command);
        if (!folder)
            return std::nullopt;
        return std::vector<ClassFolder>{{QString(), *folder}};
    }
    const PatternParts parts = SplitPattern(*pattern);
    QDir parent(parts.parent);
    if (!parent.exists() || !parent.isReadable()) {
        PrintError(command, QStringLiteral("the folder of the accounts' sessions folders %1 "
                                           "cannot be read.")
                                .arg(QDir::toNativeSeparators(parts.parent)));
        return std::nullopt;
    }
    // Folders only, never a link: each account's folder is the one its name says.
    std::vector<ClassFolder> folders;
    for (const QString& name :
         parent.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name.size() <= parts.prefix.size() + parts.suffix.size() ||
            !name.startsWith(parts.prefix) || !name.endsWith(parts.suffix))
            continue;
        const QString account =
            name.mid(parts.prefix.size(), name.size() - parts.prefix.size() - parts.suffix.size());
        const QString path = SessionsFolderForAccount(account);
        if (QFileInfo(path).isDir())
            folders.push_back({account, path});
    }
    return folders;
}

std::optional<QString> StudentsFolder(const QString& command) {
    if (const std::optional<QString> pattern = SessionsFolderPattern())
        return SplitPattern(*pattern).parent;
    return SessionsFolderFor(command);
}

std::string UpperCaseUtf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .toUpper()
        .toStdString();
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

std::string RecordStringFromFileName(const QString& name) {
    return RecordStringFromUtf8(name.toStdString()).value_or("?");
}

SessionSummary ReadSessionSummary(const QString& path, const std::string& fileReference,
                                  std::uint64_t& fileSize, bool& readable) {
    const FolderRead read = ReadFolderFile(path, static_cast<qint64>(SessionSummaryBytes));
    readable = read.status == FolderRead::Done || read.status == FolderRead::NotRegular;
    fileSize = read.status == FolderRead::Done ? static_cast<std::uint64_t>(read.identity.size) : 0;
    if (read.status == FolderRead::NotRegular) {
        SessionSummary summary;
        summary.state = SessionFileState::NotRegular;
        return summary;
    }
    if (read.status != FolderRead::Done)
        return {};
    return SummariseSession(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())),
        fileSize, fileReference);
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
