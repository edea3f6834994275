// What the class window shows of the sessions folder, read without writing anything
// there: every session file of the class with its progress, and the seat's lock beside
// it. A scan looks at each file's size and time first and reads again only the files
// that changed since the last scan, so that a class refreshes as fast as its folder
// can be listed. Where the folder keeps whole seconds only (an SSH share, a server whose
// disk keeps no finer times), a second save within the second of a read shows the same
// numbers: such a file is read again until a read came after its second was over.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

#include "app/class_folder/class_folder.h"
#include "app/sessions_folder/folder_files.h"
#include "model/session_summary.h"

namespace pelmora {

// Held while the class's folders are read (the window's scans, on a thread of their own)
// and while New Class writes them. Run as root, the writing takes each student's
// identity in turn, and an identity is the whole process's: a read made meanwhile would
// be refused by the other accounts' folders, and their rows shown as unreadable.
QMutex& ClassFoldersInUse();

// One session file of the class as the last scan saw it.
struct ClassRow {
    QString path;  // the row's identity
    ProgressEntry entry;
    std::int64_t modifiedSeconds = 0;  // of the session file, by the folder's clock
    // The version of the session file the row was read from: a view of the file reads it
    // again when this changes.
    FileIdentity identity;
    // The computer whose seat has the session open, from the lock beside the file (the
    // lock is read, never taken); empty when no lock stands there.
    QString lockHost;
    // The lock has stood unchanged for the seats' stale time by this program's clock:
    // its seat stopped without letting go (a crash, a computer switched off). A running
    // seat counts a refresh into its lock every minute.
    bool lockLeftBehind = false;
    // Another session file of the same reference, elsewhere in the class's folders, is
    // locked by another computer (see ClassScan::Refresh).
    bool openTwice = false;
    // When this program first saw the session file as it is now (steady clock).
    std::chrono::milliseconds unchangedSince{};

    bool open() const { return !lockHost.isEmpty() && !lockLeftBehind; }
};

class ClassScan {
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    // `clock` times how long a lock or a file stays unchanged; empty: the steady clock.
    explicit ClassScan(Clock clock = {});

    // Looks at the class's folders again. The rows come sorted by reference, then
    // account. A folder that cannot be listed now (a share that stalls or drops for a
    // while) keeps its rows as last seen, and error() says so. Once `stop` is set (by
    // another thread: a window that closes), the scan goes no further than the file it
    // is at, and its rows are left incomplete.
    void Refresh(const std::atomic<bool>* stop = nullptr);

    const std::vector<ClassRow>& rows() const { return rows_; }
    // Why the class's folders could not be found or read; empty when all were read.
    const QString& error() const { return error_; }
    // The folders the last scan read (for watching them).
    const std::vector<ClassFolder>& folders() const { return folders_; }
    // How many session files the last scan read, the others being unchanged.
    int filesRead() const { return filesRead_; }

private:
    struct Known {
        QString folder;
        FileIdentity session;
        // When the row's version of the file was first read, and when it was read last.
        std::chrono::milliseconds versionRead{};
        std::chrono::milliseconds lastRead{};
        FileIdentity lock;
        QByteArray lockBytes;
        std::chrono::milliseconds lockSince{};
        ClassRow row;
    };

    std::chrono::milliseconds Now() const;
    ClassRow Look(const ClassFolder& folder, const QString& name, bool lockListed,
                  QHash<QString, Known>& seen);
    void ReadLock(const QString& lockPath, bool listed, Known& known);
    void MarkOpenTwice();

    Clock clock_;
    QHash<QString, Known> known_;
    std::vector<ClassRow> rows_;
    std::vector<ClassFolder> folders_;
    QString error_;
    int filesRead_ = 0;
};

}  // namespace pelmora
