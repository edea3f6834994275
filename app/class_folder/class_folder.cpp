#include "app/class_folder/class_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "app/sessions_folder/folder_files.h"
#include "app/settings/sessions_folder.h"
#include "model/record_text.h"

namespace pelmora {
namespace {

const QString SessionExtension = QStringLiteral(".qvs");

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

SessionsFolderFound FindSessionsFolder(FolderCreation creation) {
    const SessionsFolderChoice choice = ResolveSessionsFolder(creation);
    if (!choice.error.isEmpty())
        return {QString(), choice.error};
    if (const QString why = WhyNotAFolder(choice.path); !why.isEmpty())
        return {QString(), QStringLiteral("the sessions folder %1 %2.")
                               .arg(QDir::toNativeSeparators(choice.path), why)};
    return {choice.path, QString()};
}

ClassFoldersFound FindClassFolders(FolderCreation creation) {
    const std::optional<QString> pattern = SessionsFolderPattern();
    if (!pattern) {
        const SessionsFolderFound folder = FindSessionsFolder(creation);
        if (!folder.error.isEmpty())
            return {{}, folder.error};
        return {{{QString(), folder.path}}, QString()};
    }
    const PatternParts parts = SplitPattern(*pattern);
    QDir parent(parts.parent);
    if (!parent.exists() || !parent.isReadable())
        return {{},
                QStringLiteral("the folder of the accounts' sessions folders %1 cannot be read.")
                    .arg(QDir::toNativeSeparators(parts.parent))};
    // Folders only, never a link: each account's folder is the one its name says.
    ClassFoldersFound found;
    for (const QString& name :
         parent.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name.size() <= parts.prefix.size() + parts.suffix.size() ||
            !name.startsWith(parts.prefix) || !name.endsWith(parts.suffix))
            continue;
        const QString account =
            name.mid(parts.prefix.size(), name.size() - parts.prefix.size() - parts.suffix.size());
        const QString path = SessionsFolderForAccount(account);
        if (QFileInfo(path).isDir())
            found.folders.push_back({account, path});
    }
    return found;
}

std::optional<QString> AccountsParentFolder() {
    if (const std::optional<QString> pattern = SessionsFolderPattern())
        return SplitPattern(*pattern).parent;
    return std::nullopt;
}

bool IsSessionFileName(const QString& name) {
    return name.size() > SessionExtension.size() && name.endsWith(SessionExtension);
}

std::optional<QStringList> SessionFileNamesIn(const QString& folder) {
    const QDir dir(folder);
    if (!dir.isReadable())
        return std::nullopt;
    QStringList names;
    for (const QString& name : dir.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (IsSessionFileName(name))
            names << name;
    return names;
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

std::string LastChangeText(std::int64_t modifiedSeconds) {
    return QDateTime::fromSecsSinceEpoch(modifiedSeconds)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"))
        .toStdString();
}

ProgressEntry ReadProgressEntry(const ClassFolder& folder, const QString& fileName) {
    const QString path = QDir(folder.path).filePath(fileName);
    ProgressEntry entry;
    entry.account = folder.account.toStdString();
    entry.fileReference =
        RecordStringFromFileName(fileName.chopped(static_cast<qsizetype>(SessionExtension.size())));
    const FolderEntry seen = LookAt(path);
    if (seen.kind != FolderEntry::Missing)
        entry.lastChange = LastChangeText(seen.identity.modifiedSeconds);
    bool readable = false;
    entry.summary = ReadSessionSummary(path, entry.fileReference, entry.fileSize, readable);
    if (!readable)
        entry.summary.state = SessionFileState::Unreadable;
    return entry;
}

}  // namespace pelmora
