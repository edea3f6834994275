// The accounts of a lab where each student has one: who they are, the folder of each
// one's sessions, and writing into it as that account. Root creates the sessions; a
// file root made would not be the student's, and the student could not open it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "app/sessions_folder/folder_files.h"

namespace pelmora::admin {

struct Account {
    QString name;
    std::uint32_t uid = 0;
    std::uint32_t gid = 0;
};

// The account of that login name on this computer.
std::optional<Account> FindAccount(const std::string& name);

// The login name of the account this program runs as.
QString RunningAccountName();
bool RunningAsRoot();

// Makes `folder` for `account`: owned by it, in the group of the folder above it (the
// teachers'), mode 2770, so that only the student and the teachers enter it. Root
// only. Returns the error, or empty.
QString CreateAccountFolder(const QString& folder, const Account& account);

// While it lives, this program reads and writes files as `account` in `group`, so
// that what it makes belongs to the student and nothing else is reachable by mistake.
// Does nothing unless the program runs as root.
class ActingAs {
public:
    ActingAs(const Account& account, std::uint32_t group);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    bool ok() const { return ok_; }

private:
    bool switched_ = false;
    bool ok_ = true;
};

// Whose the teacher's own files (the answer key, text records, handouts) are when root
// writes them into `folder`: the account that ran this program through sudo (SUDO_UID
// and SUDO_GID, when they name an account and a group of this computer), else the
// owner of the folder. Nothing when this program does not run as root, or when the
// files are root's anyway: a teacher must be able to read what was made for them.
std::optional<FileOwner> TeachersFilesOwner(const QString& folder);

// The group owning `folder`, when it can be looked at.
std::optional<std::uint32_t> FolderGroup(const QString& folder);

}  // namespace pelmora::admin
