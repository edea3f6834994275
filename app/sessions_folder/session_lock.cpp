#include "app/sessions_folder/session_lock.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <mutex>
#include <optional>

#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/folder_worker.h"

namespace pelmora {
namespace {

using std::chrono::milliseconds;

constexpr qint64 LockReadLimit = 4096;
constexpr qsizetype LockFileLength = 512;

// The seat's lock and the sightings are used from the folder worker and from tests on
// the main thread.
std::recursive_mutex& Guard() {
    static std::recursive_mutex guard;
    return guard;
}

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

QByteArray ThisProgram() {
    QFile comm(QStringLiteral("/proc/self/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return comm.readAll().trimmed();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

// The program running as `pid` on this computer, empty when none is.
QByteArray ProgramOf(qint64 pid) {
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return {};
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("?");  // running, though its name cannot be read
    return comm.readAll().trimmed();
}

// Provably gone: the lock was made on this computer since its last start, and no
// process of that program runs under its number any more; or on this computer before
// a restart.
bool OwnerIsGone(const LockNote& note) {
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (note.machineId.isEmpty() || machine.isEmpty() || note.machineId != machine)
        return false;
    if (note.bootId != QSysInfo::bootUniqueId())
        return true;
    const QByteArray running = ProgramOf(note.pid);
    if (running.isEmpty())
        return true;
    // The kernel keeps 15 characters of a program's name; older lock files name the
    // program as it calls itself ("Pelmora").
    return running != QByteArrayLiteral("?") && !note.program.isEmpty() &&
           running.toLower() != note.program.toUtf8().left(15).toLower();
}

// Locks of other programs that this program has been refused by: what each said and
// its write time when first seen so, and when. A lock that stays exactly the same for
// the stale time was left behind: its owner counts each refresh into it (and older
// versions of the program touch it). A write time that changes on a share without
// anyone writing only makes the wait longer.
struct Sighting {
    QByteArray contents;
    milliseconds since{};
};

QByteArray SightingOf(const FolderRead& read) {
    return read.bytes + '\0' + QByteArray::number(read.identity.modifiedSeconds) + '.' +
           QByteArray::number(read.identity.modifiedNanoseconds);
}

QHash<QString, Sighting>& Sightings() {
    static QHash<QString, Sighting> sightings;
    return sightings;
}

// True when the lock at `path` has said `contents` for the stale time; sets `staleIn`
// to what is left.
bool LeftBehind(const QString& path, const QByteArray& contents, std::chrono::seconds& staleIn) {
    const milliseconds now = Now();
    auto known = Sightings().find(path);
    if (known == Sightings().end() || known->contents != contents)
        known = Sightings().insert(path, Sighting{contents, now});
    const milliseconds left = SessionLockStaleTime - (now - known->since);
    staleIn = std::chrono::ceil<std::chrono::seconds>(std::max(left, milliseconds::zero()));
    return left <= milliseconds::zero();
}

// A name beside `path` that only this call uses.
QString AsideName(const QString& path, const char* why) {
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           RandomTag() + QLatin1Char('.') + QLatin1String(why);
}

// Removes what was moved aside. A file server may refuse for a moment while another
// computer reads it; what stays is only a hidden leftover, never a lock.
void RemoveAside(const QString& aside) {
    for (int attempt = 0; attempt < 5 && !RemoveFile(aside); ++attempt)
        QThread::msleep(100);
}

// Moves the lock at `path` aside when it still says `expected`, and removes it. What
// another program wrote there meanwhile is put back. True when `expected` is gone.
bool RemoveLockSaying(const QString& path, const QByteArray& expected) {
    const QString aside = AsideName(path, "out");
    int error = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (RenameEntry(path, aside, &error) || error == ENOENT)
            break;
        QThread::msleep(100);
    }
    if (error == ENOENT)
        return true;
    const FolderRead moved = ReadFolderFile(aside, LockReadLimit);
    if (moved.status == FolderRead::Missing)
        return false;  // it was never moved
    if (moved.status != FolderRead::Done || moved.bytes != expected) {
        // Another program's lock: back where it stood, unless a newer one stands there.
        CreateExclusive(path, moved.bytes, FileSharing::Group);
        RemoveAside(aside);
        return false;
    }
    RemoveAside(aside);
    return true;
}

}  // namespace

LockNote ReadLockNote(const QByteArray& contents) {
    const QList<QByteArray> lines = contents.split('\n');
    LockNote note;
    note.pid = lines.value(0).trimmed().toLongLong();
    note.program = QString::fromUtf8(lines.value(1)).trimmed();
    note.host = QString::fromUtf8(lines.value(2)).trimmed();
    note.machineId = lines.value(3).trimmed();
    note.bootId = lines.value(4).trimmed();
    note.token = lines.value(5).trimmed();
    return note;
}

QString SessionLockPath(const QString& sessionPath) {
    // Absolute, so that the lock let go of is the one taken, wherever the working
    // directory has moved meanwhile.
    return QFileInfo(sessionPath).absoluteFilePath() + QStringLiteral(".lock");
}

SessionLock::SessionLock(QString path, QByteArray token)
    : path_(std::move(path)), token_(std::move(token)) {}

SessionLock::~SessionLock() {
    Release();
}

QByteArray SessionLock::Contents() const {
    // Process, program and computer first, as other lock files have them. Every lock
    // file has the same length, so that a refresh rewrites it in place, and a share
    // whose client still knows the length of an earlier lock at the name does not cut
    // a read of this one short.
    QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                      ThisProgram() + '\n' + QSysInfo::machineHostName().toUtf8().left(128) +
                      '\n' + QSysInfo::machineUniqueId().left(64) + '\n' +
                      QSysInfo::bootUniqueId().left(64) + '\n' + token_ + '\n' +
                      QByteArray::number(refreshes_).rightJustified(12, '0') + '\n';
    return text.leftJustified(LockFileLength - 1, ' ') + '\n';
}

SessionLockResult SessionLock::Take(const QString& sessionPath, std::unique_ptr<SessionLock>& lock) {
    const std::lock_guard<std::recursive_mutex> guard(Guard());
    const QString path = SessionLockPath(sessionPath);
    std::unique_ptr<SessionLock> made(new SessionLock(path, RandomTag().toLatin1()));
    SessionLockResult refused{SessionLockResult::HeldElsewhere, {}, SessionLockStaleTime};
    // Further tries cover an owner that let go between the attempt and the look at its
    // file, and a lock found left behind and taken over.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Creation created = CreateExclusive(path, made->Contents(), FileSharing::Group);
        if (created == Creation::Created) {
            // On an SMB share two computers creating the file in the same instant may
            // both succeed, the later one's words standing: the lock is the program's
            // whose token it holds.
            const FolderRead written = ReadFolderFile(path, LockReadLimit);
            if (written.status == FolderRead::Done && ReadLockNote(written.bytes).token != made->token_) {
                refused.host = ReadLockNote(written.bytes).host;
                return refused;
            }
            Sightings().remove(path);
            lock = std::move(made);
            return {SessionLockResult::Taken, {}, {}};
        }
        if (created == Creation::Failed) {
            // A folder nobody may write to (read-only, no rights) takes no lock; a share
            // that does not answer is out of reach.
            QString lookError;
            const FolderEntry folder = LookAt(QFileInfo(path).absolutePath(), &lookError);
            const bool reachable = lookError.isEmpty() && folder.kind != FolderEntry::Missing;
            return {reachable ? SessionLockResult::NotLocked : SessionLockResult::Unreachable,
                    {}, {}};
        }
        // Anything but a regular file at the lock's name is no lock: cleared away. A
        // folder with something in it cannot be: the seat goes on without a lock, and
        // its saves still check the session file itself.
        const FolderRead seen = ReadFolderFile(path, LockReadLimit);
        if (seen.status == FolderRead::Missing)
            continue;
        if (seen.status == FolderRead::Failed)
            return {SessionLockResult::Unreachable, {}, {}};
        if (seen.status == FolderRead::NotRegular) {
            if (!ClearNonRegular(path))
                return {SessionLockResult::NotLocked, {}, {}};
            continue;
        }
        const LockNote note = ReadLockNote(seen.bytes);
        refused.host = note.host;
        const bool gone = OwnerIsGone(note);
        if (!gone && !LeftBehind(path, SightingOf(seen), refused.staleIn))
            return refused;
        RemoveLockSaying(path, seen.bytes);
        Sightings().remove(path);
    }
    return refused;
}

LockState SessionLock::Check() const {
    if (released_)
        return LockState::None;
    const FolderRead now = ReadFolderFile(path_, LockReadLimit);
    switch (now.status) {
    case FolderRead::Missing:
        return LockState::Gone;
    case FolderRead::Failed:
        return LockState::Unreachable;
    case FolderRead::NotRegular:
        return LockState::Another;
    case FolderRead::Done:
        break;
    }
    return ReadLockNote(now.bytes).token == token_ ? LockState::Ours : LockState::Another;
}

LockState SessionLock::Refresh() {
    if (released_)
        return LockState::None;
    ++refreshes_;
    QString error;
    const QByteArray token = token_;
    if (RewriteInPlace(
            path_, [&token](const QByteArray& now) { return ReadLockNote(now).token == token; },
            Contents(), &error))
        return LockState::Ours;
    return error.isEmpty() ? Check() : LockState::Unreachable;
}

void SessionLock::Release() {
    if (released_)
        return;
    released_ = true;
    const FolderRead now = ReadFolderFile(path_, LockReadLimit);
    if (now.status == FolderRead::Done && ReadLockNote(now.bytes).token == token_)
        RemoveLockSaying(path_, now.bytes);
}

// --- The seat's lock ------------------------------------------------------------------

namespace {

struct SeatLock {
    std::unique_ptr<SessionLock> lock;
    bool lost = false;
};

std::optional<SeatLock>& Seat() {
    static std::optional<SeatLock> seat;
    return seat;
}

QTimer* RefreshTimer() {
    static QPointer<QTimer> timer;
    QCoreApplication* application = QCoreApplication::instance();
    if (timer == nullptr && application != nullptr) {
        timer = new QTimer(application);
        timer->setObjectName(QStringLiteral("SessionLockRefresh"));
        timer->setInterval(SessionLockRefreshInterval);
        // The refresh waits for the folder off the screen's thread; nobody waits for it.
        QObject::connect(timer, &QTimer::timeout, timer,
                         [] { PostToFolderWorker([] { RefreshSessionLock(); }); });
    }
    return timer;
}

bool OnMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

}  // namespace

SessionLockResult TakeSessionLock(const QString& sessionPath) {
    const std::lock_guard<std::recursive_mutex> guard(Guard());
    ReleaseSessionLock();
    std::unique_ptr<SessionLock> lock;
    const SessionLockResult result = SessionLock::Take(sessionPath, lock);
    if (result.outcome == SessionLockResult::Taken)
        Seat() = SeatLock{std::move(lock), false};
    KeepSessionLockFresh();
    return result;
}

void ReleaseSessionLock() {
    const std::lock_guard<std::recursive_mutex> guard(Guard());
    std::optional<SeatLock>& seat = Seat();
    if (seat) {
        // A lock taken over is the new owner's file: left alone by Release.
        seat->lock->Release();
        seat.reset();
    }
    KeepSessionLockFresh();
}

void KeepSessionLockFresh() {
    // The timer belongs to the main thread; from the folder's thread the main thread is
    // asked to set it, and waiters call this again once back.
    if (!OnMainThread()) {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [] { KeepSessionLockFresh(); });
        return;
    }
    bool held = false;
    {
        const std::lock_guard<std::recursive_mutex> guard(Guard());
        held = Seat().has_value();
    }
    if (QTimer* timer = RefreshTimer()) {
        if (held && !timer->isActive())
            timer->start();
        else if (!held)
            timer->stop();
    }
}

LockState CheckSessionLock() {
    const std::lock_guard<std::recursive_mutex> guard(Guard());
    std::optional<SeatLock>& seat = Seat();
    if (!seat)
        return LockState::None;
    if (seat->lost)
        return LockState::Another;
    const LockState state = seat->lock->Check();
    seat->lost = state == LockState::Another;
    return state;
}

void RefreshSessionLock() {
    const std::lock_guard<std::recursive_mutex> guard(Guard());
    std::optional<SeatLock>& seat = Seat();
    // A lock taken over while this computer slept belongs to its new owner: keeping it
    // fresh would keep the session closed after that owner died.
    if (!seat || seat->lost)
        return;
    seat->lost = seat->lock->Refresh() == LockState::Another;
}

void SetSessionLockClock(SessionLockClock clock) {
    const std::lock_guard<std::recursive_mutex> guard(Guard());
    Clock() = std::move(clock);
}

SessionReplacementLock::SessionReplacementLock(const QString& sessionPath)
    : result_(SessionLock::Take(sessionPath, lock_)) {}

SessionReplacementLock::~SessionReplacementLock() = default;

LockState SessionReplacementLock::Check() const {
    return lock_ ? lock_->Check() : LockState::None;
}

}  // namespace pelmora
