// The rules for files in the sessions folder, which every account of a lab shares and
// any of them may have tampered with. Everything the program and pelmora-admin write
// into it or read from it goes through here:
//
// - a write replaces whatever stands at the name in one step, never through a link;
// - what is written there is readable and writable by the folder's group whatever the
//   umask (another student's seat must replace it), unless it is meant for its owner;
// - a read never follows a link and never waits on a pipe or a device: anything but a
//   regular file counts as unusable;
// - the identity of what was read or written is kept, so that a later save can tell
//   that someone else has replaced the file since.
//
// The POSIX calls live here and nowhere else.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace pelmora {

// One version of one file: another save, by anyone, changes at least one of these.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
    // The same file, whatever has been written into it since.
    bool SameFile(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// What stands at a name, looked at without following a link.
struct FolderEntry {
    enum Kind { Missing, Regular, Other };  // Other: a link, folder, pipe, device, socket
    Kind kind = Missing;
    FileIdentity identity;
    std::uint32_t mode = 0;  // permission bits
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
};
// `error` (when given) is set when the name could not be looked at (a folder that is
// gone, a share that dropped): that is not the same as Missing.
FolderEntry LookAt(const QString& path, QString* error = nullptr);

struct FolderRead {
    enum Status { Done, Missing, NotRegular, Failed };
    Status status = Failed;
    QByteArray bytes;
    FileIdentity identity;  // Done: the file the bytes came from
    QString error;          // anything but Done: why, for a message
};
// The file's bytes, or its first `limit` bytes.
FolderRead ReadFolderFile(const QString& path, qint64 limit = -1);

enum class FileSharing {
    Group,     // session and lock files: every account of the folder's group
    OwnerOnly  // text records, answer keys: they hold the answers
};
// Writes `contents` to a new file beside `path` and renames it over whatever stands at
// `path`. A replaced regular file's group is kept. The identity of the file now at
// `path`, or nothing (with `error` set) when anything failed; the old file is then
// untouched.
std::optional<FileIdentity> ReplaceFolderFile(const QString& path, const QByteArray& contents,
                                              FileSharing sharing, QString* error = nullptr);

// Removes a link, pipe, device, socket or empty folder standing at `path`, so that a
// file can be made there; a regular file is left alone. True when no such thing is left.
bool ClearNonRegular(const QString& path);

// For a file that another part of Qt created (a lock file): gives it the group's read
// and write and returns its identity, when `path` is a regular file this account owns.
std::optional<FileIdentity> ShareWithGroup(const QString& path);

// Sets the modification time of `path` to now, when it is still the file `expected`
// (a lock kept fresh); the new identity, or nothing.
std::optional<FileIdentity> TouchIfSame(const QString& path, const FileIdentity& expected);

// Removes `path` when it is still the file `expected`; false when something else stands
// there now (then it is left alone) or the removal failed.
bool RemoveIfSame(const QString& path, const FileIdentity& expected);

}  // namespace pelmora
