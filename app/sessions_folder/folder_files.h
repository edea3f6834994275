// The rules for files in the sessions folder, which every account of a lab shares and
// any of them may have tampered with, and which is often a network share (SMB through
// a Windows or Samba server, sometimes SSH). Everything the program and pelmora-admin
// write into it or read from it goes through here:
//
// - a write replaces whatever stands at the name, never through a link;
// - what is written there is readable and writable by the folder's group whatever the
//   umask (another student's seat must replace it), unless it is meant for its owner;
// - a read never follows a link and never waits on a pipe or a device: anything but a
//   regular file counts as unusable;
// - a version of a file is known by what it holds (a digest of its bytes): on a share
//   the inode, device and time numbers change without anyone writing;
// - a folder is known by the file system it lives on, so that the empty local folder a
//   vanished mount leaves behind is never taken for the share.
//
// The POSIX calls live here and nowhere else.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelmora {

// How the file system numbers one version of a file. On a local disk another save
// changes at least one of these, but on a share they also change when nobody wrote (a
// write time set at close, a new inode after a reconnect): use them to tell files
// apart in one look, and ContentDigest to tell versions apart over time.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// What a file holds: SHA-256 of its bytes.
using ContentDigest = QByteArray;
ContentDigest DigestOf(const QByteArray& bytes);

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

// The file system a folder is on. A share's mount point left empty when the share went
// away is a folder of the local disk: another file system, and no longer a mount root.
struct FolderIdentity {
    std::uint64_t fileSystemType = 0;
    bool mountRoot = false;
    bool operator==(const FolderIdentity&) const = default;
};
// Nothing, with `error` set, when the folder cannot be reached at all.
std::optional<FolderIdentity> IdentifyFolder(const QString& folder, QString* error = nullptr);

enum class FileSharing {
    Group,     // session and lock files: every account of the folder's group
    OwnerOnly  // text records, answer keys: they hold the answers
};
// The account a file is made for when root writes it for someone else.
struct FileOwner {
    std::uint32_t uid = 0;
    std::uint32_t gid = 0;
};

// Writes `contents` to a new file beside `path` and renames it over whatever stands at
// `path`. A replaced regular file's group is kept. With `owner`, the new file is given
// to that account before anything is written into it or it takes the name (root only).
// The identity of the file now at `path`, or nothing (with `error` set) when anything
// failed; the old file is then untouched.
std::optional<FileIdentity> ReplaceFolderFile(const QString& path, const QByteArray& contents,
                                              FileSharing sharing, QString* error = nullptr,
                                              const std::optional<FileOwner>& owner = {});

// Makes a file at `path` holding `contents`, only where nothing stands at that name, in
// one step that no other computer can interleave with (also on SMB shares).
enum class Creation { Created, Exists, Failed };
Creation CreateExclusive(const QString& path, const QByteArray& contents, FileSharing sharing,
                         QString* error = nullptr);

// Puts a file holding `contents` at `path` where nothing stands: whole at once through a
// hard link where the file system has them, else written into a file made exclusively.
// Exists when something stands at `path` (it is left alone).
Creation PublishFile(const QString& path, const QByteArray& contents, FileSharing sharing,
                     QString* error = nullptr);

// Renames `from` to `to`, replacing what stands at `to`. `errorNumber` (when given) is
// set to why it failed.
bool RenameEntry(const QString& from, const QString& to, int* errorNumber = nullptr);
// Whether a call failed because the folder does not answer (a share that stalled or
// dropped), rather than because of what stands there or who may write.
bool OutOfReach(int errorNumber);
// Removes the regular file at `path`; true when it is gone (or was never there).
bool RemoveFile(const QString& path);

// Rewrites the regular file at `path` in place with `contents` when `stillMine` accepts
// what it holds now (at most 4 KiB are looked at). False when it does not, when the
// file is gone, or (with `error` set) when it could not be reached.
bool RewriteInPlace(const QString& path, const std::function<bool(const QByteArray&)>& stillMine,
                    const QByteArray& contents, QString* error = nullptr);

// Every name in `folder`, hidden ones too, sorted; nothing (with `error` set) when the
// folder could not be listed to its end. A share that stalls or drops fails a listing
// part-way: that is not an empty folder.
std::optional<QStringList> ListFolder(const QString& folder, QString* error = nullptr);

// The names in `folder` that begin with `prefix` and end with `suffix`, hidden ones too.
QStringList NamesIn(const QString& folder, const QString& prefix, const QString& suffix);

// The name of the file a temporary file was being written for, when `name` is one that
// ReplaceFolderFile (".NAME.XXXXXX") or PublishFile (".NAME.<tag>.new") makes beside
// it; empty for any other name. A program stopped while it writes leaves one behind.
QString TemporaryFileFor(const QString& name);

// A write that has changed nothing in a minute is not under way any more: what it left
// is only in the way.
inline constexpr std::chrono::seconds StoppedWriteAge{60};

// The temporary files in `folder` that writes which stopped left behind: regular files
// (a link or anything else at such a name is no write's) that TemporaryFileFor names
// and that did not change for longer than StoppedWriteAge. `writtenFor`: those of that
// file name alone.
struct StoppedWrite {
    QString path;
    QString writtenFor;  // the file name it was written for
    FolderEntry entry;
};
std::vector<StoppedWrite> StoppedWritesIn(const QString& folder, const QString& writtenFor = {});

// Removes a link, pipe, device, socket or empty folder standing at `path`, so that a
// file can be made there; a regular file is left alone. True when no such thing is left.
bool ClearNonRegular(const QString& path);

// Whether files made in `folder` keep the modes they are given: a network share (SMB)
// sets every file's mode and owner itself. Nothing when no file can be made there.
std::optional<bool> FolderKeepsModes(const QString& folder);

// Sixteen random bytes in hexadecimal, for names nobody can guess or plant beforehand.
QString RandomTag();

// Called before every system call here that reads or changes the folder, with its name
// ("rename", "link", ...) and the path: tests stop a program at one of them. Empty: none.
using FolderCallHook = std::function<void(const char* call, const QString& path)>;
void SetFolderCallHook(FolderCallHook hook);

}  // namespace pelmora
