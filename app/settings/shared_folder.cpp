#include "app/settings/shared_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelmora {
namespace {

constexpr mode_t GroupReadWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
constexpr mode_t OwnerReadWrite = S_IRUSR | S_IWUSR;

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::int64_t>(st.st_size);
    id.modifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    id.modifiedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return id;
}

// Closes on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens a regular file without following a link at its name and without waiting for
// the other end of a pipe; the descriptor, or -1 with errno set (ELOOP for a link,
// EINVAL for anything else that is not a regular file).
int OpenRegular(const QByteArray& path, int flags, struct stat& st) {
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISREG(st.st_mode) ? errno : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const QByteArray& contents) {
    const char* data = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

}  // namespace

FolderEntry LookAt(const QString& path, QString* error) {
    FolderEntry entry;
    struct stat st {};
    if (::lstat(Encoded(path).constData(), &st) != 0) {
        if (errno != ENOENT && error != nullptr)
            *error = ErrorText(errno);
        return entry;
    }
    entry.kind = S_ISREG(st.st_mode) ? FolderEntry::Regular : FolderEntry::Other;
    entry.identity = IdentityOf(st);
    entry.mode = static_cast<std::uint32_t>(st.st_mode & 07777);
    entry.owner = static_cast<std::uint32_t>(st.st_uid);
    entry.group = static_cast<std::uint32_t>(st.st_gid);
    return entry;
}

FolderRead ReadFolderFile(const QString& path, qint64 limit) {
    FolderRead result;
    struct stat st {};
    const int fd = OpenRegular(Encoded(path), O_RDONLY, st);
    if (fd < 0) {
        const int error = errno;
        result.status = error == ENOENT                      ? FolderRead::Missing
                        : error == ELOOP || error == EINVAL  ? FolderRead::NotRegular
                        : error == ENXIO || error == ENODEV  ? FolderRead::NotRegular
                                                             : FolderRead::Failed;
        result.error = result.status == FolderRead::NotRegular
                           ? QStringLiteral("not a regular file")
                           : ErrorText(error);
        return result;
    }
    Descriptor file(fd);
    const qint64 wanted = limit < 0 ? static_cast<qint64>(st.st_size) : limit;
    result.bytes.reserve(static_cast<qsizetype>(qMin<qint64>(wanted, st.st_size)));
    char buffer[65536];
    while (limit < 0 || result.bytes.size() < limit) {
        const qint64 room = limit < 0 ? qint64(sizeof buffer)
                                      : qMin<qint64>(sizeof buffer, limit - result.bytes.size());
        const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = ErrorText(errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        result.bytes.append(buffer, static_cast<qsizetype>(n));
    }
    result.status = FolderRead::Done;
    result.identity = IdentityOf(st);
    return result;
}

std::optional<FileIdentity> ReplaceFolderFile(const QString& path, const QByteArray& contents,
                                              FileSharing sharing, QString* error) {
    const QFileInfo target(path);
    const QByteArray finalName = Encoded(target.absoluteFilePath());
    // mkstemp makes a name nobody can have taken before, owner-only: the contents are
    // never open to others before the permissions below are set.
    QByteArray temporaryName =
        Encoded(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + target.fileName() +
                QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporaryName.data());
    if (fd < 0) {
        if (error != nullptr)
            *error = ErrorText(errno);
        return std::nullopt;
    }
    Descriptor file(fd);
    const auto fail = [&](int errorNumber) -> std::optional<FileIdentity> {
        ::unlink(temporaryName.constData());
        if (error != nullptr)
            *error = ErrorText(errorNumber);
        return std::nullopt;
    };
    // The group of the file being replaced: another account's seat made it for the
    // folder's group, and the new version must stay theirs too.
    struct stat old {};
    if (sharing == FileSharing::Group && ::lstat(finalName.constData(), &old) == 0 &&
        S_ISREG(old.st_mode)) {
        struct stat made {};
        if (::fstat(fd, &made) == 0 && made.st_gid != old.st_gid)
            static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), old.st_gid));
    }
    if (::fchmod(fd, sharing == FileSharing::Group ? GroupReadWrite : OwnerReadWrite) != 0)
        return fail(errno);
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0)
        return fail(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return fail(errno);
    if (!file.Close())
        return fail(errno);
    // rename replaces the name itself: a link standing there is replaced, not followed.
    if (std::rename(temporaryName.constData(), finalName.constData()) != 0)
        return fail(errno);
    return IdentityOf(written);
}

bool ClearNonRegular(const QString& path) {
    const QByteArray name = Encoded(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISREG(st.st_mode))
        return true;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(name.constData()) == 0 || errno == ENOENT;
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

std::optional<FileIdentity> ShareWithGroup(const QString& path) {
    struct stat st {};
    const int fd = OpenRegular(Encoded(path), O_RDONLY, st);
    if (fd < 0)
        return std::nullopt;
    Descriptor file(fd);
    if (st.st_uid != ::geteuid())
        return std::nullopt;
    if ((st.st_mode & 0777) != GroupReadWrite && ::fchmod(fd, GroupReadWrite) != 0)
        return std::nullopt;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return IdentityOf(st);
}

std::optional<FileIdentity> TouchIfSame(const QString& path, const FileIdentity& expected) {
    struct stat st {};
    const int fd = OpenRegular(Encoded(path), O_RDONLY, st);
    if (fd < 0)
        return std::nullopt;
    Descriptor file(fd);
    if (!IdentityOf(st).SameFile(expected) || ::futimens(fd, nullptr) != 0 ||
        ::fstat(fd, &st) != 0)
        return std::nullopt;
    return IdentityOf(st);
}

bool RemoveIfSame(const QString& path, const FileIdentity& expected) {
    const FolderEntry entry = LookAt(path);
    if (entry.kind != FolderEntry::Regular || !entry.identity.SameFile(expected))
        return false;
    return ::unlink(Encoded(path).constData()) == 0;
}

}  // namespace pelmora
