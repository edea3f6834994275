#include "app/sessions_folder/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelmora {
namespace {

constexpr mode_t GroupReadWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
constexpr mode_t OwnerReadWrite = S_IRUSR | S_IWUSR;

FolderCallHook& CallHook() {
    static FolderCallHook hook;
    return hook;
}

void BeforeCall(const char* call, const QString& path) {
    if (CallHook())
        CallHook()(call, path);
}

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

void SetError(QString* error, int errorNumber) {
    if (error != nullptr)
        *error = ErrorText(errorNumber);
}

mode_t ModeFor(FileSharing sharing) {
    return sharing == FileSharing::Group ? GroupReadWrite : OwnerReadWrite;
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

// Reads up to `limit` bytes (all when negative) from the start of an open file.
bool ReadUpTo(int fd, qint64 limit, QByteArray& bytes) {
    char buffer[65536];
    while (limit < 0 || bytes.size() < limit) {
        const qint64 room =
            limit < 0 ? qint64(sizeof buffer) : qMin<qint64>(sizeof buffer, limit - bytes.size());
        const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
    return true;
}

// Sets the new file's permissions and writes it whole to the disk. A file server that
// keeps modes of its own (SMB) accepts the call and ignores it.
bool FillNewFile(int fd, const QByteArray& contents, FileSharing sharing) {
    return ::fchmod(fd, ModeFor(sharing)) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
}

// File systems without hard links say so in one of these ways.
bool NoHardLinks(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP ||
           error == EMLINK || error == EXDEV || error == EACCES;
}

}  // namespace

ContentDigest DigestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

FolderEntry LookAt(const QString& path, QString* error) {
    FolderEntry entry;
    struct stat st {};
    BeforeCall("lstat", path);
    if (::lstat(Encoded(path).constData(), &st) != 0) {
        if (errno != ENOENT)
            SetError(error, errno);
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
    BeforeCall("open", path);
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
    BeforeCall("read", path);
    if (!ReadUpTo(fd, limit, result.bytes)) {
        result.error = ErrorText(errno);
        result.bytes.clear();
        return result;
    }
    result.status = FolderRead::Done;
    result.identity = IdentityOf(st);
    return result;
}

std::optional<FolderIdentity> IdentifyFolder(const QString& folder, QString* error) {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    struct statfs fs {};
    struct stat here {};
    struct stat above {};
    BeforeCall("statfs", absolute);
    if (::statfs(Encoded(absolute).constData(), &fs) != 0 ||
        ::stat(Encoded(absolute).constData(), &here) != 0) {
        SetError(error, errno);
        return std::nullopt;
    }
    if (!S_ISDIR(here.st_mode)) {
        SetError(error, ENOTDIR);
        return std::nullopt;
    }
    // The parent of "/" is "/" itself: the root counts as a mount root.
    const QString parent = absolute == QStringLiteral("/") ? absolute : absolute + "/..";
    const bool parentSeen = ::stat(Encoded(parent).constData(), &above) == 0;
    FolderIdentity identity;
    identity.fileSystemType = static_cast<std::uint64_t>(fs.f_type);
    identity.mountRoot = !parentSeen || above.st_dev != here.st_dev || above.st_ino == here.st_ino;
    return identity;
}

std::optional<FileIdentity> ReplaceFolderFile(const QString& path, const QByteArray& contents,
                                              FileSharing sharing, QString* error,
                                              const std::optional<FileOwner>& owner) {
    const QFileInfo target(path);
    const QByteArray finalName = Encoded(target.absoluteFilePath());
    // mkstemp makes a name nobody can have taken before, owner-only: the contents are
    // never open to others before the permissions below are set.
    QByteArray temporaryName =
        Encoded(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + target.fileName() +
                QStringLiteral(".XXXXXX"));
    BeforeCall("mkstemp", path);
    const int fd = ::mkstemp(temporaryName.data());
    if (fd < 0) {
        SetError(error, errno);
        return std::nullopt;
    }
    Descriptor file(fd);
    const auto fail = [&](int errorNumber) -> std::optional<FileIdentity> {
        ::unlink(temporaryName.constData());
        SetError(error, errorNumber);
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
    // Given away through the descriptor of the file just made: never a name that someone
    // could have swapped for a link meanwhile.
    if (owner && ::fchown(fd, static_cast<uid_t>(owner->uid), static_cast<gid_t>(owner->gid)) != 0)
        return fail(errno);
    BeforeCall("write", path);
    if (!FillNewFile(fd, contents, sharing))
        return fail(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return fail(errno);
    if (!file.Close())
        return fail(errno);
    // rename replaces the name itself: a link standing there is replaced, not followed.
    BeforeCall("rename", path);
    if (std::rename(temporaryName.constData(), finalName.constData()) != 0)
        return fail(errno);
    return IdentityOf(written);
}

namespace {

// `keepOnFailure`: a file that could not be filled stays (another program may already
// have put something else at the name, which must not be removed by mistake).
Creation MakeExclusive(const QString& path, const QByteArray& contents, FileSharing sharing,
                       QString* error, bool keepOnFailure) {
    const QByteArray name = Encoded(path);
    // O_EXCL makes nothing where anything stands, a link or a pipe included.
    BeforeCall("create", path);
    const int fd = ::open(name.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          OwnerReadWrite);
    if (fd < 0) {
        const int errorNumber = errno;
        SetError(error, errorNumber);
        // An SSH share answers a create refused for an existing name with EPERM.
        struct stat st {};
        const bool exists = errorNumber == EEXIST ||
                            ((errorNumber == EPERM || errorNumber == EACCES) &&
                             ::lstat(name.constData(), &st) == 0);
        return exists ? Creation::Exists : Creation::Failed;
    }
    Descriptor file(fd);
    BeforeCall("write", path);
    const bool filled = FillNewFile(fd, contents, sharing);
    const int errorNumber = errno;
    if (!file.Close() || !filled) {
        SetError(error, filled ? errno : errorNumber);
        if (!keepOnFailure)
            ::unlink(name.constData());
        return Creation::Failed;
    }
    return Creation::Created;
}

}  // namespace

Creation CreateExclusive(const QString& path, const QByteArray& contents, FileSharing sharing,
                         QString* error) {
    return MakeExclusive(path, contents, sharing, error, false);
}

Creation PublishFile(const QString& path, const QByteArray& contents, FileSharing sharing,
                     QString* error) {
    const QFileInfo target(path);
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                              QLatin1Char('.') + RandomTag() + QStringLiteral(".new");
    const Creation made = CreateExclusive(temporary, contents, sharing, error);
    if (made != Creation::Created)
        return Creation::Failed;
    BeforeCall("link", path);
    const bool linked =
        ::link(Encoded(temporary).constData(), Encoded(target.absoluteFilePath()).constData()) == 0;
    const int linkError = errno;
    BeforeCall("unlink", temporary);
    ::unlink(Encoded(temporary).constData());
    if (linked)
        return Creation::Created;
    if (linkError == EEXIST) {
        SetError(error, linkError);
        return Creation::Exists;
    }
    if (!NoHardLinks(linkError)) {
        SetError(error, linkError);
        return Creation::Failed;
    }
    return MakeExclusive(path, contents, sharing, error, true);
}

bool RenameEntry(const QString& from, const QString& to, int* errorNumber) {
    BeforeCall("rename", from);
    const bool renamed = std::rename(Encoded(from).constData(), Encoded(to).constData()) == 0;
    if (errorNumber != nullptr)
        *errorNumber = renamed ? 0 : errno;
    return renamed;
}

bool OutOfReach(int errorNumber) {
    switch (errorNumber) {
    case EIO:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ESTALE:
    case ENODEV:
    case ENXIO:
    case EAGAIN:
    case EINTR:
        return true;
    default:
        return false;
    }
}

bool RemoveFile(const QString& path) {
    BeforeCall("unlink", path);
    return ::unlink(Encoded(path).constData()) == 0 || errno == ENOENT;
}

bool RewriteInPlace(const QString& path, const std::function<bool(const QByteArray&)>& stillMine,
                    const QByteArray& contents, QString* error) {
    struct stat st {};
    BeforeCall("open", path);
    const int fd = OpenRegular(Encoded(path), O_RDWR, st);
    if (fd < 0) {
        if (errno != ENOENT && errno != ELOOP && errno != EINVAL)
            SetError(error, errno);
        return false;
    }
    Descriptor file(fd);
    QByteArray now;
    BeforeCall("read", path);
    if (!ReadUpTo(fd, 4096, now)) {
        SetError(error, errno);
        return false;
    }
    if (!stillMine(now))
        return false;
    BeforeCall("write", path);
    if (::pwrite(fd, contents.constData(), static_cast<std::size_t>(contents.size()), 0) !=
            static_cast<ssize_t>(contents.size()) ||
        ::ftruncate(fd, static_cast<off_t>(contents.size())) != 0) {
        SetError(error, errno);
        return false;
    }
    return file.Close();
}

std::optional<QStringList> ListFolder(const QString& folder, QString* error) {
    BeforeCall("readdir", folder);
    DIR* dir = ::opendir(Encoded(folder).constData());
    if (dir == nullptr) {
        SetError(error, errno);
        return std::nullopt;
    }
    QStringList names;
    errno = 0;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QFile::decodeName(entry->d_name);
        errno = 0;
    }
    const int failed = errno;
    ::closedir(dir);
    if (failed != 0) {
        SetError(error, failed);
        return std::nullopt;
    }
    names.sort();
    return names;
}

QStringList NamesIn(const QString& folder, const QString& prefix, const QString& suffix) {
    BeforeCall("readdir", folder);
    QStringList names;
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (name.startsWith(prefix) && name.endsWith(suffix) &&
            name.size() > prefix.size() + suffix.size())
            names << name;
    return names;
}

QString TemporaryFileFor(const QString& name) {
    // mkstemp's six letters and digits; RandomTag's 32 hexadecimal digits.
    static const QRegularExpression temporary(
        QStringLiteral("^\\.(.+)\\.(?:[A-Za-z0-9]{6}|[0-9a-f]{32}\\.new)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = temporary.match(name);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::vector<StoppedWrite> StoppedWritesIn(const QString& folder, const QString& writtenFor) {
    const qint64 before = QDateTime::currentSecsSinceEpoch() - StoppedWriteAge.count();
    const QString prefix = QLatin1Char('.') + writtenFor;
    std::vector<StoppedWrite> found;
    for (const QString& name : NamesIn(folder, prefix, QString())) {
        const QString target = TemporaryFileFor(name);
        if (target.isEmpty() || (!writtenFor.isEmpty() && target != writtenFor))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const FolderEntry entry = LookAt(path);
        if (entry.kind == FolderEntry::Regular && entry.identity.modifiedSeconds < before)
            found.push_back({path, target, entry});
    }
    return found;
}

bool ClearNonRegular(const QString& path) {
    const QByteArray name = Encoded(path);
    struct stat st {};
    BeforeCall("lstat", path);
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISREG(st.st_mode))
        return true;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(name.constData()) == 0 || errno == ENOENT;
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

std::optional<bool> FolderKeepsModes(const QString& folder) {
    const QString probe = QFileInfo(folder).absoluteFilePath() + QStringLiteral("/.modes.") +
                          RandomTag() + QStringLiteral(".probe");
    if (CreateExclusive(probe, QByteArray(), FileSharing::Group) != Creation::Created)
        return std::nullopt;
    const FolderEntry made = LookAt(probe);
    RemoveFile(probe);
    return made.kind == FolderEntry::Regular && made.mode == GroupReadWrite;
}

QString RandomTag() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

void SetFolderCallHook(FolderCallHook hook) {
    CallHook() = std::move(hook);
}

}  // namespace pelmora
