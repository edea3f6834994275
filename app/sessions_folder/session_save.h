// Saving a session file that other seats, the supervisor and pelmora-admin may also
// write, on a folder that may be a network share, so that no save that was reported as
// done is lost, whatever stops, hangs or drops in between.
//
// A save goes in steps, each of which another program may come between:
//
// 1. It looks at the file now and goes on only when it holds what this program read
//    or last wrote there (by a digest of its bytes, not by the file's numbers).
// 2. It moves that file aside, to a name of its own that records the digest it expected
//    to move ("<name>.<tag>-<digest>.was", hidden). The move is one step on every file
//    system: whatever stood at the name at that instant is now in the aside file.
// 3. It puts the new file at the name, only where nothing stands there: a program that
//    put the session back meanwhile is never written over.
// 4. It looks again: when its lock is still its own and the aside file holds what it
//    expected, the save is done and the aside file is removed. Otherwise it moves the
//    aside file back to the name, so that what another seat saved stands again, and the
//    step is reported as not saved.
//
// A program stopped between any two steps for however long leaves an aside file behind.
// The seat holding the session (at its login or next save), the supervisor screen and
// pelmora-admin then settle it: a missing or incomplete session file is replaced by
// what was moved aside; an aside file that holds another digest than its name says was
// moved over another seat's work and goes back; one that holds what it says is an old
// version and is removed.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/session_lock.h"

namespace pelmora {

enum class SaveOutcome {
    Saved,
    Repaired,     // saved, after work that another program had written over was put back
    Unreachable,  // the folder is not the one the session came from, or does not answer
    Failed,       // nothing saved; the save can be tried again
    Superseded,   // another seat, the supervisor or pelmora-admin saved since: nothing saved
};

// What a seat knows of the session file it has open.
struct OpenSessionFile {
    QString path;  // absolute
    FolderIdentity folder;
    // What this program read or wrote there; also a save it stopped waiting for, which
    // may have reached the file after all.
    std::vector<ContentDigest> accepted;
    bool Accepts(const ContentDigest& digest) const;
};

// Replaces the session file by `image` as the steps above say. `lock` tells whose the
// session's lock is at each look. On Saved and Repaired `file.accepted` holds the new
// image's digest alone, and RemoveStoppedWrites has cleared what stopped writes of the
// session left.
SaveOutcome SaveOverSession(OpenSessionFile& file, const QByteArray& image,
                            const std::function<LockState()>& lock);

// Removes the temporary files that writes of the session which stopped (a program
// killed while it saved) left beside `sessionPath`: half a megabyte each, which nothing
// else shows. Regular files untouched for a minute alone (StoppedWritesIn); unlink
// removes a name and never follows a link.
void RemoveStoppedWrites(const QString& sessionPath);

// Settles what saves that never finished left beside `sessionPath`, for a program that
// holds the session's lock. True when a file was put back at the session's name.
bool SettleUnfinishedSaves(const QString& sessionPath);

// Makes a new session file where none stands. Exists when one stands there.
Creation CreateSessionFile(const QString& sessionPath, const QByteArray& image,
                           QString* error = nullptr);

// Reads a session file whole (up to one byte more than a session holds), for a save to
// compare with later.
struct SessionFileRead {
    FolderRead read;
    ContentDigest digest;  // when read
};
SessionFileRead ReadSessionFile(const QString& sessionPath);
// The same; but while a save of another program is under way (or stopped half-way),
// the session file may be missing for a while: what that save moved aside is read then.
SessionFileRead ReadSessionFileOrAside(const QString& sessionPath);

// Replacing a whole session file, for the supervisor screen and pelmora-admin: the
// session's lock is taken, unfinished saves are settled and the file is read when made;
// Write checks the lock and the file again, so that a question answered after a seat
// took the session over writes nothing. The lock is let go of when it ends.
class SessionReplacement {
public:
    explicit SessionReplacement(const QString& sessionPath);
    ~SessionReplacement();
    SessionReplacement(const SessionReplacement&) = delete;
    SessionReplacement& operator=(const SessionReplacement&) = delete;

    bool openElsewhere() const { return lock_.openElsewhere(); }
    bool unreachable() const;
    const QString& host() const { return lock_.host(); }
    // What stood at the name when it was looked at.
    const SessionFileRead& existing() const { return existing_; }

    enum class Written {
        Written,
        Changed,      // the lock or the file changed since the look: nothing written
        Failed,       // nothing written
        Unreachable,  // the folder does not answer: nothing written
    };
    Written Write(const QByteArray& image);

private:
    QString path_;
    SessionReplacementLock lock_;
    std::optional<FolderIdentity> folder_;
    SessionFileRead existing_;
};

}  // namespace pelmora
