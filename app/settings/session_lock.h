// One seat per session: while a program has a student's session open, a lock file beside
// the session file keeps every other copy of the program out of it, so that two seats on
// one sessions folder never save their copies of the session over each other's work.
//
// A seat knows its lock by the lock file itself (its identity and what it says), not by
// the computer's name, which can change while the program runs. A lock that another
// program has taken over is gone for good: it is never taken again quietly, since the
// other seat may have saved work meanwhile.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace pelmora {

// The program holding a lock touches it this often. A lock of another computer counts
// as left behind once this program has seen it unchanged for the stale time, measured
// by this computer's own monotonic clock (the two computers' clocks may differ by any
// amount). On this computer a lock whose program is gone is taken over at once.
inline constexpr std::chrono::minutes SessionLockRefreshInterval{1};
inline constexpr std::chrono::minutes SessionLockStaleTime{5};

struct SessionLockResult {
    enum Outcome {
        Taken,          // this program holds the session now
        HeldElsewhere,  // a running program holds it
        NotLocked,      // no lock can be made here (a read-only folder): go on without one
    };
    Outcome outcome = NotLocked;
    QString host;  // HeldElsewhere: the computer that has the session open, when known
    // HeldElsewhere: how long the lock must stay unchanged before it is taken over.
    std::chrono::seconds staleIn = SessionLockStaleTime;
};

// The lock file of the session file `sessionPath`.
QString SessionLockPath(const QString& sessionPath);

// Lets go of any session this program holds, then locks the session file `sessionPath`.
SessionLockResult TakeSessionLock(const QString& sessionPath);
// Safe to call at any time, with or without a lock held; a lock that is no longer this
// program's is left to its owner.
void ReleaseSessionLock();
// False once another lock stands where this program's was (taken over while this
// computer slept or hung): a save then could write this seat's older copy over another
// seat's work. A lock that is only gone is not taken again, and not counted as lost.
// True while no lock is held at all.
bool SessionLockStillHeld();
// Marks the lock as alive; a timer calls it every refresh interval while a lock is held.
void RefreshSessionLock();

// The monotonic clock that times stale locks; tests set one of their own (empty: the
// steady clock).
using SessionLockClock = std::function<std::chrono::milliseconds()>;
void SetSessionLockClock(SessionLockClock clock);

// For the writers that replace a whole session file (the supervisor screen,
// pelmora-admin): holds the session's lock while the file is replaced, so that no seat
// opens it half-way, and tells whether a running seat has it open. A lock of another
// computer counts as open while it has been touched within the stale time, or carries a
// time ahead of this computer's clock.
class SessionReplacementLock {
public:
    explicit SessionReplacementLock(const QString& sessionPath);
    ~SessionReplacementLock();
    SessionReplacementLock(const SessionReplacementLock&) = delete;
    SessionReplacementLock& operator=(const SessionReplacementLock&) = delete;

    bool openElsewhere() const { return open_; }
    const QString& host() const { return host_; }  // when open elsewhere and known

private:
    struct Owned;
    std::unique_ptr<Owned> held_;
    bool open_ = false;
    QString host_;
};

}  // namespace pelmora
