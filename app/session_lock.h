// One seat per session: while a program has a student's session open, a lock file beside
// the session file keeps every other copy of the program out of it, so that two seats on
// one sessions folder never save their copies of the session over each other's work.
#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace pelmora {

// The program holding a lock touches it this often. A lock untouched for the stale time
// is taken to be left behind by a program that died on another computer; on this
// computer a lock whose program is gone is taken over at once.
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
};

// Lets go of any session this program holds, then locks the session `reference`.
SessionLockResult TakeSessionLock(const QString& reference);
// Safe to call at any time, with or without a lock held.
void ReleaseSessionLock();
// False only while this program holds a session's lock that another program has taken
// over since (this computer slept, or hung, past the stale time): a save then would
// write this seat's older copy over the other seat's work. A lock file that was
// removed by hand is taken again.
bool SessionLockStillHeld();
// Marks the lock as alive; a timer calls it every refresh interval while a lock is held.
void RefreshSessionLock();

// The session file's name + ".lock", or nothing when the reference names no session file.
std::optional<QString> SessionLockFileName(const QString& reference);

}  // namespace pelmora
