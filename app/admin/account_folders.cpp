#include "app/admin/account_folders.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <vector>

namespace pelmora::admin {
namespace {

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

std::optional<Account> FindAccount(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    errno = 0;
    const passwd* entry = ::getpwnam(name.c_str());
    if (entry == nullptr)
        return std::nullopt;
    return Account{QString::fromLocal8Bit(entry->pw_name),
                   static_cast<std::uint32_t>(entry->pw_uid),
                   static_cast<std::uint32_t>(entry->pw_gid)};
}

QString RunningAccountName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

std::optional<std::uint32_t> FolderGroup(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(st.st_gid);
}

namespace {

std::optional<std::uint32_t> IdFromEnvironment(const char* name) {
    bool ok = false;
    const uint id = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? std::optional<std::uint32_t>(id) : std::nullopt;
}

}  // namespace

std::optional<FileOwner> TeachersFilesOwner(const QString& folder) {
    if (!RunningAsRoot())
        return std::nullopt;
    if (const std::optional<std::uint32_t> uid = IdFromEnvironment("SUDO_UID")) {
        if (const passwd* account = ::getpwuid(static_cast<uid_t>(*uid))) {
            if (*uid == 0)
                return std::nullopt;
            const std::optional<std::uint32_t> gid = IdFromEnvironment("SUDO_GID");
            const bool groupExists = gid && ::getgrgid(static_cast<gid_t>(*gid)) != nullptr;
            return FileOwner{*uid, groupExists ? *gid : static_cast<std::uint32_t>(account->pw_gid)};
        }
    }
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || st.st_uid == 0)
        return std::nullopt;
    const passwd* owner = ::getpwuid(st.st_uid);
    return FileOwner{static_cast<std::uint32_t>(st.st_uid),
                     static_cast<std::uint32_t>(owner != nullptr ? owner->pw_gid : st.st_gid)};
}

QString CreateAccountFolder(const QString& folder, const Account& account) {
    const std::optional<std::uint32_t> group = FolderGroup(QFileInfo(folder).absolutePath());
    if (!group)
        return ErrorText(errno);
    const QByteArray name = QFile::encodeName(folder);
    // Made closed, and opened without following a link, so that the owner and mode are
    // given to this very folder and it is never open to others in between.
    if (::mkdir(name.constData(), 0700) != 0)
        return ErrorText(errno);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return ErrorText(errno);
    const bool done =
        ::fchown(fd, static_cast<uid_t>(account.uid), static_cast<gid_t>(*group)) == 0 &&
        ::fchmod(fd, S_ISGID | S_IRWXU | S_IRWXG) == 0;
    const int error = errno;
    ::close(fd);
    return done ? QString() : ErrorText(error);
}

namespace {

// The supplementary groups are dropped too: root's could reach what the student's
// account cannot.
struct SavedIdentity {
    gid_t egid = 0;
    std::vector<gid_t> groups;
};

SavedIdentity& Saved() {
    static SavedIdentity saved;
    return saved;
}

void Restore() {
    const SavedIdentity& saved = Saved();
    // The saved set-user-ID is still root's: going back cannot be refused.
    static_cast<void>(::seteuid(0));
    static_cast<void>(::setgroups(saved.groups.size(), saved.groups.data()));
    static_cast<void>(::setegid(saved.egid));
}

}  // namespace

ActingAs::ActingAs(const Account& account, std::uint32_t group) {
    if (::geteuid() != 0)
        return;
    SavedIdentity& saved = Saved();
    saved.egid = ::getegid();
    const int count = ::getgroups(0, nullptr);
    saved.groups.assign(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    if (count > 0 && ::getgroups(count, saved.groups.data()) < 0)
        saved.groups.clear();
    switched_ = true;
    ok_ = ::setgroups(0, nullptr) == 0 && ::setegid(static_cast<gid_t>(group)) == 0 &&
          ::seteuid(static_cast<uid_t>(account.uid)) == 0;
    if (!ok_) {
        Restore();
        switched_ = false;
    }
}

ActingAs::~ActingAs() {
    if (switched_)
        Restore();
}

}  // namespace pelmora::admin
