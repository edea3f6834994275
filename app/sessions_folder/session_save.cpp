#include "app/sessions_folder/session_save.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "model/session_record.h"

namespace pelmora {
namespace {

constexpr qint64 SessionBytes = static_cast<qint64>(SessionRecordSize);
// The digest in an aside file's name: half of it names a version well enough.
constexpr int NamedDigestLength = 32;

QString NamedDigest(const ContentDigest& digest) {
    return QString::fromLatin1(digest.toHex().left(NamedDigestLength));
}

QString AsidePrefix(const QString& sessionPath) {
    return QStringLiteral(".") + QFileInfo(sessionPath).fileName() + QLatin1Char('.');
}

QString AsideSuffix() {
    return QStringLiteral(".was");
}

QString AsidePath(const QString& sessionPath, const ContentDigest& expected) {
    const QFileInfo info(sessionPath);
    return info.absolutePath() + QLatin1Char('/') + AsidePrefix(sessionPath) +
           RandomTag().left(16) + QLatin1Char('-') + NamedDigest(expected) + AsideSuffix();
}

// The digest an aside file's name records, or empty when the name is not one of them.
QString RecordedDigest(const QString& name, const QString& sessionPath) {
    static const QRegularExpression middle(QStringLiteral("^[0-9a-f]{16}-([0-9a-f]{32})$"));
    const QString prefix = AsidePrefix(sessionPath);
    const QRegularExpressionMatch match = middle.match(
        name.mid(prefix.size(), name.size() - prefix.size() - AsideSuffix().size()));
    return match.hasMatch() ? match.captured(1) : QString();
}

// A session file holds a whole record; bytes beyond it are not read into the record.
// The names of the files that saves of this session moved aside.
QStringList UnfinishedSaves(const QString& sessionPath) {
    QStringList names;
    for (const QString& name : NamesIn(QFileInfo(sessionPath).absolutePath(),
                                       AsidePrefix(sessionPath), AsideSuffix()))
        if (!RecordedDigest(name, sessionPath).isEmpty())
            names << name;
    return names;
}

bool IsWholeSession(const FolderRead& read) {
    return read.status == FolderRead::Done && read.bytes.size() >= SessionBytes;
}

bool LockAllowsSaving(LockState state) {
    return state == LockState::Ours || state == LockState::Gone || state == LockState::None;
}

enum class Look { Ready, Unreachable, Missing, Superseded };

// Step 1: the session file holds what this seat accepts.
Look LookBeforeSaving(const OpenSessionFile& file, ContentDigest& found) {
    const SessionFileRead now = ReadSessionFile(file.path);
    switch (now.read.status) {
    case FolderRead::Failed:
        return Look::Unreachable;
    case FolderRead::Missing:
        return Look::Missing;
    case FolderRead::NotRegular:
        return Look::Superseded;
    case FolderRead::Done:
        break;
    }
    found = now.digest;
    return file.Accepts(found) ? Look::Ready : Look::Superseded;
}

// Steps 2 to 4, over a file that held `expected` a moment ago. `interfered` is set when
// another program's save came between the look and the move, while the lock stayed
// this program's: the save may be tried again once that is settled.
SaveOutcome Swap(const OpenSessionFile& file, const QByteArray& image,
                 const ContentDigest& expected, const std::function<LockState()>& lock,
                 bool& interfered) {
    const QString aside = AsidePath(file.path, expected);
    int error = 0;
    if (!RenameEntry(file.path, aside, &error))
        return OutOfReach(error) ? SaveOutcome::Unreachable : SaveOutcome::Failed;
    const Creation published = PublishFile(file.path, image, FileSharing::Group);
    if (published == Creation::Exists)
        return SaveOutcome::Superseded;  // a program that settled this save put it back
    if (published == Creation::Failed) {
        RenameEntry(aside, file.path);
        return SaveOutcome::Failed;
    }
    const LockState after = lock();
    const FolderRead moved = ReadFolderFile(aside, SessionBytes + 1);
    if (LockAllowsSaving(after) && moved.status == FolderRead::Done &&
        DigestOf(moved.bytes) == expected) {
        RemoveFile(aside);
        return SaveOutcome::Saved;
    }
    // What was moved aside is another program's work: back to the name. When someone
    // settled this save first, it is gone from here and already back.
    RenameEntry(aside, file.path);
    if (after == LockState::Another)
        return SaveOutcome::Superseded;
    if (after == LockState::Unreachable || moved.status == FolderRead::Failed)
        return SaveOutcome::Unreachable;
    interfered = true;
    return SaveOutcome::Failed;
}

}  // namespace

void RemoveStoppedWrites(const QString& sessionPath) {
    const QFileInfo info(sessionPath);
    for (const StoppedWrite& stopped : StoppedWritesIn(info.absolutePath(), info.fileName()))
        RemoveFile(stopped.path);
}

bool OpenSessionFile::Accepts(const ContentDigest& digest) const {
    return std::find(accepted.begin(), accepted.end(), digest) != accepted.end();
}

SessionFileRead ReadSessionFile(const QString& sessionPath) {
    SessionFileRead result;
    result.read = ReadFolderFile(sessionPath, SessionBytes + 1);
    if (result.read.status == FolderRead::Done)
        result.digest = DigestOf(result.read.bytes);
    return result;
}

SessionFileRead ReadSessionFileOrAside(const QString& sessionPath) {
    SessionFileRead now = ReadSessionFile(sessionPath);
    if (now.read.status == FolderRead::Failed || IsWholeSession(now.read))
        return now;
    const QFileInfo info(sessionPath);
    for (const QString& name : UnfinishedSaves(sessionPath)) {
        SessionFileRead aside = ReadSessionFile(info.absolutePath() + QLatin1Char('/') + name);
        if (IsWholeSession(aside.read))
            return aside;
    }
    return now;
}

SaveOutcome SaveOverSession(OpenSessionFile& file, const QByteArray& image,
                            const std::function<LockState()>& lock) {
    const std::optional<FolderIdentity> folder =
        IdentifyFolder(QFileInfo(file.path).absolutePath());
    if (!folder || !(*folder == file.folder))
        return SaveOutcome::Unreachable;
    bool repaired = false;
    // A second round follows a save of another program that is settled first.
    for (int round = 0; round < 2; ++round) {
        const LockState before = lock();
        if (before == LockState::Another)
            return SaveOutcome::Superseded;
        if (before == LockState::Unreachable)
            return SaveOutcome::Unreachable;
        ContentDigest found;
        const Look look = LookBeforeSaving(file, found);
        if (look == Look::Unreachable)
            return SaveOutcome::Unreachable;
        if (look != Look::Ready) {
            if (round == 0 && SettleUnfinishedSaves(file.path)) {
                repaired = true;
                continue;
            }
            // A session file that is gone is not written again: the folder may be the
            // empty stand-in of a share that dropped, or the session was taken away.
            return look == Look::Missing ? SaveOutcome::Unreachable : SaveOutcome::Superseded;
        }
        bool interfered = false;
        const SaveOutcome swapped = Swap(file, image, found, lock, interfered);
        if (swapped == SaveOutcome::Saved) {
            file.accepted = {DigestOf(image)};
            RemoveStoppedWrites(file.path);
            return repaired ? SaveOutcome::Repaired : SaveOutcome::Saved;
        }
        if (!interfered || round == 1)
            return swapped;
    }
    return SaveOutcome::Failed;
}

bool SettleUnfinishedSaves(const QString& sessionPath) {
    const QFileInfo info(sessionPath);
    bool putBack = false;
    for (const QString& name : UnfinishedSaves(sessionPath)) {
        const QString recorded = RecordedDigest(name, sessionPath);
        const QString aside = info.absolutePath() + QLatin1Char('/') + name;
        const FolderRead moved = ReadFolderFile(aside, SessionBytes + 1);
        if (!IsWholeSession(moved))
            continue;
        const FolderRead now = ReadFolderFile(sessionPath, SessionBytes + 1);
        if (now.status == FolderRead::Failed)
            return putBack;
        // Gone or incomplete: the save stopped between moving the file aside and putting
        // the new one whole in its place.
        const bool sessionWhole = IsWholeSession(now);
        if (sessionWhole && NamedDigest(DigestOf(moved.bytes)) == recorded) {
            RemoveFile(aside);  // an old version, replaced as its saver expected
            continue;
        }
        if (RenameEntry(aside, sessionPath))
            putBack = true;
    }
    return putBack;
}

Creation CreateSessionFile(const QString& sessionPath, const QByteArray& image, QString* error) {
    return PublishFile(sessionPath, image, FileSharing::Group, error);
}

SessionReplacement::SessionReplacement(const QString& sessionPath)
    : path_(QFileInfo(sessionPath).absoluteFilePath()), lock_(sessionPath) {
    if (lock_.openElsewhere() || lock_.unreachable())
        return;
    folder_ = IdentifyFolder(QFileInfo(path_).absolutePath());
    if (!folder_)
        return;
    SettleUnfinishedSaves(path_);
    existing_ = ReadSessionFile(path_);
}

SessionReplacement::~SessionReplacement() = default;

bool SessionReplacement::unreachable() const {
    return lock_.unreachable() ||
           (!lock_.openElsewhere() &&
            (!folder_ || existing_.read.status == FolderRead::Failed));
}

SessionReplacement::Written SessionReplacement::Write(const QByteArray& image) {
    if (openElsewhere())
        return Written::Changed;
    if (unreachable())
        return Written::Unreachable;
    const auto lockNow = [this] { return lock_.Check(); };
    const LockState state = lockNow();
    if (state == LockState::Unreachable)
        return Written::Unreachable;
    if (!LockAllowsSaving(state))
        return Written::Changed;
    const auto created = [](Creation creation) {
        return creation == Creation::Created  ? Written::Written
               : creation == Creation::Exists ? Written::Changed
                                              : Written::Failed;
    };
    switch (existing_.read.status) {
    case FolderRead::Missing:
        return created(CreateSessionFile(path_, image));
    case FolderRead::NotRegular:
        // A link or pipe planted at the name is replaced, never followed.
        if (LookAt(path_).kind != FolderEntry::Other || !ClearNonRegular(path_))
            return Written::Changed;
        return created(CreateSessionFile(path_, image));
    case FolderRead::Failed:
        return Written::Unreachable;
    case FolderRead::Done:
        break;
    }
    OpenSessionFile file{path_, *folder_, {existing_.digest}};
    switch (SaveOverSession(file, image, lockNow)) {
    case SaveOutcome::Saved:
    case SaveOutcome::Repaired:
        return Written::Written;
    case SaveOutcome::Superseded:
        return Written::Changed;
    case SaveOutcome::Unreachable:
        return Written::Unreachable;
    case SaveOutcome::Failed:
        break;
    }
    return Written::Failed;
}

}  // namespace pelmora
