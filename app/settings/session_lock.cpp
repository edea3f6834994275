#include "app/settings/session_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "app/settings/shared_folder.h"

namespace pelmora {
namespace {

using std::chrono::milliseconds;

SessionLockClock& Clock() {
    static SessionLockClock clock;
    return clock;
}

milliseconds Now() {
    if (Clock())
        return Clock()();
    return std::chrono::duration_cast<milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// What a lock file is at one moment: the file, and what it says.
struct LockSnapshot {
    FileIdentity identity;
    QByteArray contents;
    bool operator==(const LockSnapshot&) const = default;
};

std::optional<LockSnapshot> Snapshot(const QString& path) {
    const FolderRead read = ReadFolderFile(path, 4096);
    if (read.status != FolderRead::Done)
        return std::nullopt;
    return LockSnapshot{read.identity, read.bytes};
}

// Qt's lock files say: process id, program, computer, one a line.
QString HostOf(const QByteArray& contents) {
    const QList<QByteArray> lines = contents.split('\n');
    return lines.size() > 2 ? QString::fromUtf8(lines[2]).trimmed() : QString();
}

// The lock this program holds. QLockFile made it; it is kept so that Qt's record of it
// stays open, and let go of only while the file is still this one.
struct HeldLock {
    std::unique_ptr<QLockFile> lock;
    QString path;
    LockSnapshot taken;  // identity of the file and the words Qt wrote into it
    bool lost = false;
};

std::optional<HeldLock>& Held() {
    static std::optional<HeldLock> held;
    return held;
}

// Locks of other programs that this program has been refused by: what each was when
// first seen, and when. A lock that stays exactly so for the stale time was left behind.
struct Sighting {
    LockSnapshot snapshot;
    milliseconds since{};
};

QHash<QString, Sighting>& Sightings() {
    static QHash<QString, Sighting> sightings;
    return sightings;
}

QTimer* RefreshTimer() {
    static QPointer<QTimer> timer;
    QCoreApplication* application = QCoreApplication::instance();
    if (timer == nullptr && application != nullptr) {
        timer = new QTimer(application);
        timer->setObjectName(QStringLiteral("SessionLockRefresh"));
        timer->setInterval(SessionLockRefreshInterval);
        QObject::connect(timer, &QTimer::timeout, timer, [] { RefreshSessionLock(); });
        QObject::connect(application, &QCoreApplication::aboutToQuit, timer,
                         [] { ReleaseSessionLock(); });
    }
    return timer;
}

// False once something else stands at the lock's name: another program's lock (taken
// over while this computer slept) or anything planted there. A lock that is merely gone
// (removed by hand, or with a share that dropped) tells nothing of other seats; the
// session file's own identity shows whether anyone saved since.
bool StillOurs(const HeldLock& held) {
    if (held.lost)
        return false;
    const std::optional<LockSnapshot> now = Snapshot(held.path);
    if (!now)
        return LookAt(held.path).kind == FolderEntry::Missing;
    return now->identity.SameFile(held.taken.identity) && now->contents == held.taken.contents;
}

// A new QLockFile that judges staleness by the life of a process on this computer
// only: Qt's own test of age compares two computers' clocks.
std::unique_ptr<QLockFile> NewLockFile(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(milliseconds::zero());
    return lock;
}

// Tries once; a link, folder or pipe at the lock's name is no lock and is cleared first,
// so that neither Qt nor anyone else reads through it.
bool TryLock(QLockFile& lock) {
    ClearNonRegular(lock.fileName());
    return lock.tryLock(milliseconds::zero());
}

// True when the refusing lock at `path` has stayed unchanged for the stale time; sets
// `staleIn` to what is left.
bool LeftBehind(const QString& path, const LockSnapshot& seen, std::chrono::seconds& staleIn) {
    const milliseconds now = Now();
    auto known = Sightings().find(path);
    if (known == Sightings().end() || !(known->snapshot == seen))
        known = Sightings().insert(path, Sighting{seen, now});
    const milliseconds left = SessionLockStaleTime - (now - known->since);
    staleIn = std::chrono::ceil<std::chrono::seconds>(std::max(left, milliseconds::zero()));
    return left <= milliseconds::zero();
}

}  // namespace

QString SessionLockPath(const QString& sessionPath) {
    // Absolute, so that the lock let go of is the one taken, wherever the working
    // directory has moved meanwhile.
    return QFileInfo(sessionPath).absoluteFilePath() + QStringLiteral(".lock");
}

SessionLockResult TakeSessionLock(const QString& sessionPath) {
    ReleaseSessionLock();
    const QString path = SessionLockPath(sessionPath);
    std::unique_ptr<QLockFile> lock = NewLockFile(path);
    // A second try covers an owner that let go between the attempt and the look at its
    // file, and a lock found left behind.
    SessionLockResult refused{SessionLockResult::HeldElsewhere, {}, SessionLockStaleTime};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (TryLock(*lock)) {
            const std::optional<FileIdentity> shared = ShareWithGroup(path);
            const std::optional<LockSnapshot> taken = Snapshot(path);
            if (!shared || !taken) {
                lock->unlock();
                return {};
            }
            Sightings().remove(path);
            Held() = HeldLock{std::move(lock), path, *taken, false};
            if (QTimer* timer = RefreshTimer())
                timer->start();
            return {SessionLockResult::Taken, {}, {}};
        }
        if (lock->error() != QLockFile::LockFailedError)
            return {};
        const std::optional<LockSnapshot> seen = Snapshot(path);
        // A folder with something in it cannot be cleared away: it is no lock, and a
        // session must not stay closed for good over it. The seat goes on without a
        // lock; its saves still check the session file itself.
        if (!seen && LookAt(path).kind == FolderEntry::Other)
            return {};
        if (!seen)
            continue;
        refused.host = HostOf(seen->contents);
        if (!LeftBehind(path, *seen, refused.staleIn))
            return refused;
        RemoveIfSame(path, seen->identity);
        Sightings().remove(path);
    }
    return refused;
}

void ReleaseSessionLock() {
    if (QTimer* timer = RefreshTimer())
        timer->stop();
    std::optional<HeldLock>& held = Held();
    if (!held)
        return;
    // QLockFile can only let go by removing the file at its name, and a lock taken over
    // is the new owner's file there: the object is then dropped without a word to it.
    if (!StillOurs(*held))
        static_cast<void>(held->lock.release());
    held.reset();
}

bool SessionLockStillHeld() {
    std::optional<HeldLock>& held = Held();
    if (!held)
        return true;
    if (!StillOurs(*held))
        held->lost = true;
    return !held->lost;
}

void RefreshSessionLock() {
    std::optional<HeldLock>& held = Held();
    // A lock taken over while this computer slept belongs to its new owner: keeping it
    // fresh would keep the session closed after that owner died.
    if (!held || !StillOurs(*held))
        return;
    if (const std::optional<FileIdentity> touched = TouchIfSame(held->path, held->taken.identity))
        held->taken.identity = *touched;
}

void SetSessionLockClock(SessionLockClock clock) {
    Clock() = std::move(clock);
}

struct SessionReplacementLock::Owned {
    std::unique_ptr<QLockFile> lock;
};

SessionReplacementLock::SessionReplacementLock(const QString& sessionPath) {
    const QString path = SessionLockPath(sessionPath);
    std::unique_ptr<QLockFile> lock = NewLockFile(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (TryLock(*lock)) {
            held_ = std::make_unique<Owned>(Owned{std::move(lock)});
            return;
        }
        // No lock can be made (a read-only folder): the file cannot be written either.
        if (lock->error() != QLockFile::LockFailedError)
            return;
        const std::optional<LockSnapshot> seen = Snapshot(path);
        if (!seen)
            continue;
        const QDateTime touched = QDateTime::fromSecsSinceEpoch(seen->identity.modifiedSeconds);
        const qint64 age = touched.secsTo(QDateTime::currentDateTimeUtc());
        const qint64 stale = std::chrono::seconds(SessionLockStaleTime).count();
        if (age <= stale) {
            open_ = true;
            host_ = HostOf(seen->contents);
            return;
        }
        RemoveIfSame(path, seen->identity);
    }
}

SessionReplacementLock::~SessionReplacementLock() {
    if (held_)
        held_->lock->unlock();
}

}  // namespace pelmora
