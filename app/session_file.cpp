// The shared unit's session file: the student's login, the seat's saves and letting go
// of the session. Every look at the sessions folder runs on the folder's own thread
// (app/sessions_folder/folder_worker.h) while the screens keep painting.
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "app/common.h"
#include "app/screen_form.h"
#include "app/sessions_folder/folder_worker.h"
#include "app/sessions_folder/session_save.h"
#include "model/session_files.h"

namespace pelmora {
namespace {

// The session file this seat read or last wrote, and what it held then: a save over
// anything else would throw away what another seat or the supervisor put there since.
std::optional<OpenSessionFile> openSessionFile;

// The file system each sessions folder was last seen on. A folder that has since become
// a plain folder of another file system is the empty stand-in that a share leaves when
// it drops, not the share; a folder that became a mount root is the share mounted again.
QHash<QString, FolderIdentity> knownFolders;

std::optional<FolderIdentity> KnownFolder(const QString& folder) {
    const auto known = knownFolders.constFind(folder);
    return known == knownFolders.constEnd() ? std::nullopt : std::optional(*known);
}

void ShowBusyWhileWaiting() {
    static const bool installed = [] {
        SetFolderWaitIndicator([](bool waiting) {
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
                return;
            if (waiting)
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QGuiApplication::restoreOverrideCursor();
        });
        return true;
    }();
    static_cast<void>(installed);
}

template <typename Result>
std::optional<Result> OnFolder(std::function<Result()> job) {
    ShowBusyWhileWaiting();
    return RunOnFolder<Result>(std::move(job));
}

QByteArray RecordImage() {
    // A copy: a save given up on may still read it after the screens changed the record.
    return QByteArray(reinterpret_cast<const char*>(&SessionRecord),
                      static_cast<qsizetype>(SessionRecordSize));
}

QString FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

struct FolderLook {
    QString path;
    std::optional<FolderIdentity> folder;
    // The session is missing from a plain folder that holds no session at all: the
    // empty folder a share's mount point becomes when the share drops, seen by a
    // program that has not seen the share yet.
    bool emptyStandIn = false;
    // A plain folder of another file system than the share it was.
    bool changedFileSystem = false;
    SessionLockResult seat;
    SessionFileRead file;
};

// `known`: the file system the folder was last seen on, when it was.
FolderLook LookForSession(const QString& path, bool takeLock,
                          const std::optional<FolderIdentity>& known) {
    FolderLook look;
    look.path = path;
    look.folder = IdentifyFolder(FolderOf(path));
    if (!look.folder)
        return look;
    // Nothing is written (not even a lock) into a folder that is not the share.
    look.changedFileSystem = known && !(*known == *look.folder) && !look.folder->mountRoot;
    look.emptyStandIn = !look.folder->mountRoot && LookAt(path).kind == FolderEntry::Missing &&
                        NamesIn(FolderOf(path), QString(), QStringLiteral(".qvs")).isEmpty() &&
                        ReadSessionFileOrAside(path).read.status == FolderRead::Missing;
    if (look.changedFileSystem || look.emptyStandIn)
        return look;
    if (takeLock) {
        look.seat = TakeSessionLock(path);
        if (look.seat.outcome == SessionLockResult::Unreachable)
            return look;
        if (look.seat.outcome == SessionLockResult::Taken) {
            SettleUnfinishedSaves(path);
            look.file = ReadSessionFile(path);
            return look;
        }
    }
    // Another seat's save may have the file aside for a moment (or, stopped, for long):
    // the login is still told apart, and refused by that seat's lock.
    look.file = ReadSessionFileOrAside(path);
    return look;
}

bool Unreachable(const FolderLook& look) {
    return !look.folder || look.seat.outcome == SessionLockResult::Unreachable ||
           look.file.read.status == FolderRead::Failed || look.emptyStandIn ||
           look.changedFileSystem;
}

// Takes the record when the file holds a complete, plausible one.
bool TakeRecord(const QString& path, const FolderLook& look) {
    const FolderRead& read = look.file.read;
    // A short or damaged file must never be mixed into the record that is in memory (it
    // may hold another student's work).
    if (read.status != FolderRead::Done ||
        read.bytes.size() < static_cast<qsizetype>(SessionRecordSize))
        return false;
    auto image = std::make_unique<TSessionRecord>();
    std::memcpy(static_cast<void*>(image.get()), read.bytes.constData(), SessionRecordSize);
    if (!IsPlausibleSessionRecord(*image))
        return false;
    std::memcpy(static_cast<void*>(&SessionRecord), image.get(), SessionRecordSize);
    openSessionFile = OpenSessionFile{QFileInfo(path).absoluteFilePath(), *look.folder,
                                      {look.file.digest}};
    knownFolders.insert(FolderOf(path), *look.folder);
    return true;
}

SessionOpening Open(const QString& reference, bool takeLock) {
    SessionOpening opening;
    const std::optional<QString> path = SessionFilePathFor(ToRecordString(reference), ".qvs");
    if (!path)
        return opening;
    const std::optional<FolderLook> look =
        OnFolder<FolderLook>([path = *path, takeLock, known = KnownFolder(FolderOf(*path))] {
            return LookForSession(path, takeLock, known);
        });
    if (!look || Unreachable(*look)) {
        // A lock taken by a look given up on, or on a folder that is not the share, is
        // given back as soon as the folder answers.
        if (takeLock)
            PostToFolderWorker([] { ReleaseSessionLock(); });
        opening.unreachable = true;
        return opening;
    }
    KeepSessionLockFresh();
    opening.seat = look->seat;
    opening.loaded = TakeRecord(*path, *look);
    return opening;
}

void Tell(SaveOutcome outcome) {
    switch (outcome) {
    case SaveOutcome::Saved:
        return;
    case SaveOutcome::Repaired:
        InfoBox(ScreenForm::tr(
            "Another computer that had lost this session wrote an older copy of it over "
            "your work.\r\nYour work has been put back, and this step is saved."));
        return;
    case SaveOutcome::Unreachable:
        InfoBox(ScreenForm::tr(
            "File creation failed.\r\nThe folder of the session files cannot be reached. "
            "Nothing was written, and your work is kept here: try this step again later."));
        return;
    case SaveOutcome::Failed:
        InfoBox(ScreenForm::tr("File creation failed."));
        return;
    case SaveOutcome::Superseded:
        InfoBox(ScreenForm::tr(
            "This session has been opened on another computer since this one last saved "
            "it.\r\nThis step was not saved, so that the work done there is kept.\r\n"
            "Log Out here and go on where the session is open."));
        return;
    }
}

// A session this program did not open (a new one of the supervisor's, or a record the
// tests wrote): written whole over whatever stands at the name.
SaveResult SaveNewFile(const QString& path) {
    struct Written {
        std::optional<FolderIdentity> folder;
        bool written = false;
    };
    const QByteArray image = RecordImage();
    const std::optional<Written> done = OnFolder<Written>([path, image] {
        Written result;
        result.written = ReplaceFolderFile(path, image, FileSharing::Group).has_value();
        if (result.written)
            RemoveStoppedWrites(path);
        result.folder = IdentifyFolder(FolderOf(path));
        return result;
    });
    if (!done || !done->written || !done->folder) {
        Tell(SaveOutcome::Failed);
        return SaveResult::Failed;
    }
    openSessionFile =
        OpenSessionFile{QFileInfo(path).absoluteFilePath(), *done->folder, {DigestOf(image)}};
    return SaveResult::Saved;
}

}  // namespace

bool LoadSession(const QString& reference) {
    return Open(reference, false).loaded;
}

SessionOpening OpenSession(const QString& reference) {
    return Open(reference, true);
}

void GiveSessionBack() {
    RunOnFolder<bool>(
        [] {
            ReleaseSessionLock();
            return true;
        },
        std::chrono::seconds(5));
    KeepSessionLockFresh();
}

void ForgetLoadedSession() {
    openSessionFile.reset();
}

SaveResult SaveSessionResult() {
    const std::optional<QString> path =
        SessionFilePathFor(SessionRecord.SessionReference.str(), ".qvs");
    if (!path) {
        Tell(SaveOutcome::Failed);
        return SaveResult::Failed;
    }
    if (!openSessionFile || openSessionFile->path != QFileInfo(*path).absoluteFilePath())
        return SaveNewFile(*path);
    const QByteArray image = RecordImage();
    // A save given up on may still reach the file: what it wrote is this seat's own.
    openSessionFile->accepted.push_back(DigestOf(image));
    struct Saving {
        SaveOutcome outcome = SaveOutcome::Failed;
        OpenSessionFile file;
    };
    const std::optional<Saving> saving =
        OnFolder<Saving>([file = *openSessionFile, image]() mutable {
            const SaveOutcome outcome =
                SaveOverSession(file, image, [] { return CheckSessionLock(); });
            return Saving{outcome, std::move(file)};
        });
    const SaveOutcome outcome = saving ? saving->outcome : SaveOutcome::Failed;
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Repaired)
        openSessionFile = saving->file;
    Tell(outcome);
    switch (outcome) {
    case SaveOutcome::Saved:
    case SaveOutcome::Repaired:
        return SaveResult::Saved;
    case SaveOutcome::Superseded:
        return SaveResult::Superseded;
    case SaveOutcome::Unreachable:
    case SaveOutcome::Failed:
        break;
    }
    return SaveResult::Failed;
}

bool SaveSession() {
    return SaveSessionResult() == SaveResult::Saved;
}

}  // namespace pelmora
