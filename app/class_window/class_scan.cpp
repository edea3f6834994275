#include "app/class_window/class_scan.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <map>
#include <tuple>

#include "app/sessions_folder/session_lock.h"
#include "model/record_text.h"

namespace pelmora {

QMutex& ClassFoldersInUse() {
    static QMutex inUse;
    return inUse;
}
namespace {

using std::chrono::milliseconds;

constexpr qint64 LockReadLimit = 4096;
// The coarsest time a file server's disk keeps: two seconds (FAT).
constexpr milliseconds CoarseTimeGrain{2000};
const QString LockSuffix = QStringLiteral(".lock");

}  // namespace

ClassScan::ClassScan(Clock clock) : clock_(std::move(clock)) {}

milliseconds ClassScan::Now() const {
    if (clock_)
        return clock_();
    return std::chrono::duration_cast<milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void ClassScan::Refresh(const std::atomic<bool>* stop) {
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };
    filesRead_ = 0;
    // The window only reads: it makes no folder, not even the data location's.
    ClassFoldersFound found = FindClassFolders(FolderCreation::DoNotCreate);
    error_ = found.error;
    folders_ = std::move(found.folders);
    QHash<QString, Known> seen;
    rows_.clear();
    for (const ClassFolder& folder : folders_) {
        if (stopped())
            return;
        // One listing gives the session files and their locks alike.
        const std::optional<QStringList> names = ListFolder(folder.path);
        if (!names) {
            error_ = QStringLiteral("cannot read the folder %1.")
                         .arg(QDir::toNativeSeparators(folder.path));
            // Its class has not gone: the rows stay as last seen, their times with them.
            for (auto known = known_.cbegin(); known != known_.cend(); ++known)
                if (known->folder == folder.path) {
                    rows_.push_back(known->row);
                    seen.insert(known.key(), *known);
                }
            continue;
        }
        const QSet<QString> listed(names->begin(), names->end());
        for (const QString& name : *names) {
            // A share that stalls holds each look for long: a closing window waits for
            // one, not for the class.
            if (stopped())
                return;
            if (IsSessionFileName(name))
                rows_.push_back(Look(folder, name, listed.contains(name + LockSuffix), seen));
        }
    }
    // Files gone since the last scan are forgotten with their locks' sightings.
    known_ = std::move(seen);
    std::sort(rows_.begin(), rows_.end(), [](const ClassRow& a, const ClassRow& b) {
        return std::tie(a.entry.fileReference, a.entry.account) <
               std::tie(b.entry.fileReference, b.entry.account);
    });
    MarkOpenTwice();
}

ClassRow ClassScan::Look(const ClassFolder& folder, const QString& name, bool lockListed,
                         QHash<QString, Known>& seen) {
    const QString path = QDir(folder.path).filePath(name);
    Known known = known_.value(path);
    known.folder = folder.path;
    const FolderEntry now = LookAt(path);
    const bool sameNumbers =
        known_.contains(path) && now.kind == FolderEntry::Regular && now.identity == known.session;
    // A time in whole seconds does not tell a save made later in the second of the last
    // read: the numbers vouch for the file once a read came after that second.
    const bool wholeSeconds = now.identity.modifiedNanoseconds == 0;
    if (!sameNumbers || (wholeSeconds && known.lastRead - known.versionRead < CoarseTimeGrain)) {
        const milliseconds readAt = Now();
        ProgressEntry entry = ReadProgressEntry(folder, name);
        ++filesRead_;
        known.lastRead = readAt;
        if (!sameNumbers || entry != known.row.entry) {
            known.row.path = path;
            known.row.entry = std::move(entry);
            known.row.modifiedSeconds = now.identity.modifiedSeconds;
            known.row.identity = now.identity;
            known.row.unchangedSince = readAt;
            known.session = now.identity;
            known.versionRead = readAt;
        }
    }
    ReadLock(SessionLockPath(path), lockListed, known);
    seen.insert(path, known);
    return known.row;
}

void ClassScan::ReadLock(const QString& lockPath, bool listed, Known& known) {
    if (!listed) {
        known.lock = {};
        known.lockBytes.clear();
        known.row.lockHost.clear();
        known.row.lockLeftBehind = false;
        return;
    }
    const FolderEntry now = LookAt(lockPath);
    if (now.kind == FolderEntry::Regular && now.identity == known.lock &&
        !known.lockBytes.isEmpty()) {
        known.row.lockLeftBehind = Now() - known.lockSince >= SessionLockStaleTime;
        return;
    }
    const FolderRead read = ReadFolderFile(lockPath, LockReadLimit);
    if (read.status != FolderRead::Done) {
        // Anything but a file at a lock's name keeps no seat in: the program clears it.
        known.lock = {};
        known.lockBytes.clear();
        known.row.lockHost.clear();
        known.row.lockLeftBehind = false;
        return;
    }
    // What the lock says and its time, as the seats judge a lock left behind: a running
    // seat changes one or the other every minute.
    const QByteArray sighting = read.bytes + '\0' +
                                QByteArray::number(read.identity.modifiedSeconds) + '.' +
                                QByteArray::number(read.identity.modifiedNanoseconds);
    if (sighting != known.lockBytes) {
        known.lockBytes = sighting;
        known.lockSince = Now();
    }
    known.lock = read.identity;
    const LockNote note = ReadLockNote(read.bytes);
    // A lock that names no computer still keeps the session closed to every seat.
    known.row.lockHost = note.host.isEmpty() ? QStringLiteral("?") : note.host;
    known.row.lockLeftBehind = Now() - known.lockSince >= SessionLockStaleTime;
}

// One session file has one lock beside it, so a single file is never open on two
// computers at once. What can be is one session, by its reference, in two places of the
// class's folders: with a folder per account, a copy of a classmate's session in another
// account's folder (a stray file), each copy's seat holding its own lock. The student's
// work then splits between two files that both look alive. Locks left behind do not
// count: their seats are gone.
void ClassScan::MarkOpenTwice() {
    std::map<std::string, std::vector<ClassRow*>> byReference;
    for (ClassRow& row : rows_) {
        row.openTwice = false;
        if (row.open())
            byReference[Utf8FromRecordString(row.entry.fileReference)].push_back(&row);
    }
    for (auto& [reference, rows] : byReference) {
        QSet<QString> hosts;
        for (const ClassRow* row : rows)
            hosts.insert(row->lockHost);
        if (hosts.size() > 1)
            for (ClassRow* row : rows)
                row->openTwice = true;
    }
}

}  // namespace pelmora
