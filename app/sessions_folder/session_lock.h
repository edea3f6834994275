// One seat per session: while a program has a student's session open, a lock file beside
// the session file keeps every other copy of the program out of it, so that two seats on
// one sessions folder never save their copies of the session over each other's work.
//
// The lock file is made in one step where nothing stands (never through a link, never
// by opening what another account planted), holds the program's process, program,
// computer, that computer's machine and boot ids, a random token and a count of its
// refreshes, and is never kept open: a file server that refuses to delete an open file
// (SMB) must let the next owner take it. A program knows its lock by the token in it.
// A lock is let go of, or taken over, by first renaming it to a name of the program's
// own and looking at what was moved: what another program wrote meanwhile is put back.
//
// A lock is left behind when its process is gone (on this computer), or when this
// program has seen it unchanged for the stale time by its own monotonic clock; the
// lock's time stamps and the computers' clocks are never compared. A lock that is not
// provably left behind is held.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace pelmora {

// The program holding a lock refreshes it this often. A lock of another computer counts
// as left behind once this program has seen it unchanged for the stale time.
inline constexpr std::chrono::minutes SessionLockRefreshInterval{1};
inline constexpr std::chrono::minutes SessionLockStaleTime{5};

// What a lock file says.
struct LockNote {
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machineId;
    QByteArray bootId;
    QByteArray token;
};
LockNote ReadLockNote(const QByteArray& contents);

// A lock as its holder sees it at one moment.
enum class LockState {
    Ours,         // the lock file holds this program's token
    Gone,         // nothing stands at its name
    Another,      // another program's lock (or anything else) stands there
    Unreachable,  // the folder could not be read
    None,         // no lock is held (none could be made: a read-only folder)
};

struct SessionLockResult {
    enum Outcome {
        Taken,          // this program holds the session now
        HeldElsewhere,  // a running program holds it
        NotLocked,      // no lock can be made here (a read-only folder): go on without one
        Unreachable,    // the sessions folder cannot be reached
    };
    Outcome outcome = NotLocked;
    QString host;  // HeldElsewhere: the computer that has the session open, when known
    // HeldElsewhere: how long the lock must stay unchanged before it is taken over.
    std::chrono::seconds staleIn = SessionLockStaleTime;
};

// The lock file of the session file `sessionPath`.
QString SessionLockPath(const QString& sessionPath);

// One lock file this program made.
class SessionLock {
public:
    // Takes the lock of `sessionPath` into `lock`, taking over one left behind.
    static SessionLockResult Take(const QString& sessionPath, std::unique_ptr<SessionLock>& lock);
    ~SessionLock();  // lets go, when still this program's
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    LockState Check() const;
    // Counts one refresh into the file, when it is still this program's.
    LockState Refresh();
    // Lets go of the lock, when it is still this program's; another program's is left.
    void Release();
    const QString& path() const { return path_; }

private:
    SessionLock(QString path, QByteArray token);
    QByteArray Contents() const;

    QString path_;
    QByteArray token_;
    quint64 refreshes_ = 0;
    bool released_ = false;
};

// --- The seat's lock: the one session this program has open ----------------------

// Lets go of any session this program holds, then locks the session file `sessionPath`.
SessionLockResult TakeSessionLock(const QString& sessionPath);
// Safe to call at any time, with or without a lock held; a lock that is no longer this
// program's is left to its owner.
void ReleaseSessionLock();
// The seat's lock now. Another once another lock stands where this program's was (taken
// over while this computer slept or hung): it stays lost, and is never taken again. None
// while no lock is held at all.
LockState CheckSessionLock();
// Marks the lock as alive; a timer calls it every refresh interval while a lock is held.
void RefreshSessionLock();
// Starts or stops that timer as the seat's lock needs it. Taking and letting go of the
// lock on another thread asks the main thread to do so; a caller that waited for such a
// thread may call it to have it done at once.
void KeepSessionLockFresh();

// The monotonic clock that times stale locks; tests set one of their own (empty: the
// steady clock).
using SessionLockClock = std::function<std::chrono::milliseconds()>;
void SetSessionLockClock(SessionLockClock clock);

// For the writers that replace a whole session file (the supervisor screen,
// pelmora-admin): holds the session's lock while the file is replaced, so that no seat
// opens it half-way, and tells whether a running seat has it open.
class SessionReplacementLock {
public:
    explicit SessionReplacementLock(const QString& sessionPath);
    ~SessionReplacementLock();
    SessionReplacementLock(const SessionReplacementLock&) = delete;
    SessionReplacementLock& operator=(const SessionReplacementLock&) = delete;

    bool openElsewhere() const { return result_.outcome == SessionLockResult::HeldElsewhere; }
    bool unreachable() const { return result_.outcome == SessionLockResult::Unreachable; }
    const QString& host() const { return result_.host; }  // when open elsewhere and known
    // Ours while the lock taken is still this program's; None when none could be made.
    LockState Check() const;

private:
    std::unique_ptr<SessionLock> lock_;
    SessionLockResult result_;
};

}  // namespace pelmora
