#include "app/settings/folder_findings.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "app/sessions_folder/folder_files.h"
#include "app/settings/system_file_trust.h"

namespace pelmora {
namespace {

const QString SessionSuffix = QStringLiteral(".qvs");
const QString LockSuffix = QStringLiteral(".qvs.lock");

QString GroupName(gid_t gid) {
    if (const group* entry = getgrgid(gid))
        return QString::fromLocal8Bit(entry->gr_name);
    return QString::number(gid);
}

QString OwnerName(uid_t uid) {
    if (const passwd* entry = getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

QString Shown(const QString& path) {
    return TerminalSafe(path);
}

QString Mode(mode_t mode) {
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

// The accounts other than root that belong to a group: its members, and the accounts
// whose own group it is (which /etc/group does not list as members).
std::set<QString> AccountsOfGroup(gid_t gid) {
    std::set<QString> names;
    if (const group* entry = getgrgid(gid))
        for (char** member = entry->gr_mem; member != nullptr && *member != nullptr; ++member)
            names.insert(QString::fromLocal8Bit(*member));
    setpwent();
    while (const passwd* entry = getpwent())
        if (entry->pw_gid == gid && entry->pw_uid != 0)
            names.insert(QString::fromLocal8Bit(entry->pw_name));
    endpwent();
    names.erase(QStringLiteral("root"));
    return names;
}

// Whether a seat of the lab can have made a file of this owner: an account of the
// folder's group other than root. Root's files and other accounts' may be anything
// (a file moved or linked there), and giving them to the group could open them to all.
bool IsAccountOfGroup(uid_t uid, gid_t gid) {
    if (uid == 0)
        return false;
    const passwd* entry = getpwuid(uid);
    if (entry == nullptr)
        return false;
    if (entry->pw_gid == gid)
        return true;
    return AccountsOfGroup(gid).count(QString::fromLocal8Bit(entry->pw_name)) > 0;
}

QString KindOf(mode_t mode) {
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    return QStringLiteral("a special file");
}

// The folder at the top of the file system that holds `path`: the other names of a
// file with several links are somewhere below it.
QString FileSystemTop(const QString& path) {
    QString top = QFileInfo(path).absolutePath();
    struct stat here {};
    if (stat(QFile::encodeName(top).constData(), &here) != 0)
        return top;
    while (top != QStringLiteral("/")) {
        const QString above = QFileInfo(top).absolutePath();
        struct stat info {};
        if (stat(QFile::encodeName(above).constData(), &info) != 0 || info.st_dev != here.st_dev)
            break;
        top = above;
    }
    return top;
}

// Something that is not a regular file at a session's or a lock's name.
QString NotAFile(const QString& path, mode_t mode, bool lock) {
    if (!lock)
        return QStringLiteral(
                   "%1 is %2, not a session file; the program does not open it. Put "
                   "the session file there.")
            .arg(Shown(path), KindOf(mode));
    if (S_ISDIR(mode))
        return QStringLiteral(
                   "%1 is a folder at the name of a session's lock: the program removes it only "
                   "when it is empty, and until then the session is opened without a lock, so "
                   "that two computers may open it at once. Look at what it holds, then remove "
                   "it with: rm -r -- %2")
            .arg(Shown(path), ShellWords({path}));
    return QStringLiteral(
               "%1 is %2 at the name of a session's lock; the program never follows it "
               "and clears it away when the session is next opened.")
        .arg(Shown(path), KindOf(mode));
}

// A session or lock file that the group cannot read and write, and what to do. chgrp
// and chmod are offered only for a file that has no other name (they would change the
// file under every name: an administrator's file linked here would be opened to the
// group) and that an account of the group owns.
QString Unusable(const QString& path, const struct stat& info, const struct stat& folderInfo) {
    const QString groupName = GroupName(folderInfo.st_gid);
    const QString state = QStringLiteral(
                              "the group %1 cannot read and write %2 (owner %3, group "
                              "%4, mode %5)")
                              .arg(groupName, Shown(path), OwnerName(info.st_uid),
                                   GroupName(info.st_gid), Mode(info.st_mode));
    if (info.st_nlink > 1)
        return QStringLiteral(
                   "%1, and it has %2 links: changing its group or mode would change the file "
                   "under its other names too. Find them with: find %3 -xdev -samefile %4; "
                   "the safe repair is to copy it to a new file.")
            .arg(state)
            .arg(info.st_nlink)
            .arg(ShellWords({FileSystemTop(path)}), ShellWords({path}));
    if (!IsAccountOfGroup(info.st_uid, folderInfo.st_gid))
        return QStringLiteral(
                   "%1, and its owner is not an account of the group %2, so it may be a file "
                   "that is not the lab's: look at what it holds before you give it to the "
                   "group, or copy it to a new file.")
            .arg(state, groupName);
    QStringList fixes;
    if (info.st_gid != folderInfo.st_gid)
        fixes << QStringLiteral("chgrp %1 %2").arg(ShellWords({groupName}), ShellWords({path}));
    if ((info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        fixes << QStringLiteral("chmod g+rw %1").arg(ShellWords({path}));
    return QStringLiteral("%1; fix it with: %2").arg(state, fixes.join(QStringLiteral(" && ")));
}

// Every account of the folder's group (the lab's group, which the set-group-ID bit
// gives new files) must be able to read and replace each session and lock file. Looked
// at with lstat alone: a link at a session's name is reported, never followed.
void LookAtSessionFiles(const QString& folder, const struct stat& folderInfo, bool modesKept,
                        FolderFindings& findings) {
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const bool lock = name.endsWith(LockSuffix);
        if (!lock && !name.endsWith(SessionSuffix))
            continue;
        const QString path = QDir(folder).filePath(name);
        struct stat info {};
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        if (!S_ISREG(info.st_mode)) {
            findings.warnings << NotAFile(path, info.st_mode, lock);
            // A link or pipe at a lock's name is cleared by the program itself.
            if (!lock || S_ISDIR(info.st_mode))
                ++findings.unusable;
            continue;
        }
        // On a share that sets modes itself, chgrp and chmod change nothing: what its
        // server grants is told once, by the caller.
        if (!modesKept)
            continue;
        const bool otherGroup = info.st_gid != folderInfo.st_gid;
        const bool closed = (info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP);
        if (!otherGroup && !closed)
            continue;
        findings.warnings << Unusable(path, info, folderInfo);
        ++findings.unusable;
    }
}

// In one folder for every account, each account of its group can read every session
// file with other programs than this one: the password and the hidden values in it too.
void LookAtWhoReads(const QString& folder, const struct stat& folderInfo,
                    FolderFindings& findings) {
    if ((folderInfo.st_mode & S_IXGRP) == 0)
        return;
    const std::size_t accounts = AccountsOfGroup(folderInfo.st_gid).size();
    if (accounts <= 2)
        return;
    findings.warnings << QStringLiteral(
                             "every account of the group %1 (%2 accounts besides root) can read "
                             "every session file in %3 with other programs, and a session file "
                             "holds its student's password and the hidden percentages. For "
                             "assessed work, give each account a sessions folder of its own: see "
                             "\"Setting up a lab\" in the README.")
                             .arg(GroupName(folderInfo.st_gid))
                             .arg(accounts)
                             .arg(Shown(folder));
}

// A program killed while it saved a session leaves its temporary file, which nothing
// else shows. The program removes those of a session at its next save.
void LookAtStoppedSaves(const QString& folder, FolderFindings& findings) {
    for (const StoppedWrite& stopped : StoppedWritesIn(folder)) {
        if (!stopped.writtenFor.endsWith(SessionSuffix))
            continue;
        const QString changed =
            QDateTime::fromSecsSinceEpoch(stopped.entry.identity.modifiedSeconds)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        findings.warnings << QStringLiteral(
                                 "%1 is what a save of %2 that stopped left behind (%3 bytes, last "
                                 "changed %4); nothing reads it. Remove it with: rm -f -- %5")
                                 .arg(Shown(stopped.path), Shown(stopped.writtenFor))
                                 .arg(stopped.entry.identity.size)
                                 .arg(changed, ShellWords({stopped.path}));
        ++findings.leftovers;
    }
}

}  // namespace

FolderFindings LookAtFolderFiles(const QString& folder, bool modesKept, bool shared) {
    FolderFindings findings;
    struct stat folderInfo {};
    if (stat(QFile::encodeName(folder).constData(), &folderInfo) != 0)
        return findings;
    if (shared)
        LookAtWhoReads(folder, folderInfo, findings);
    LookAtSessionFiles(folder, folderInfo, modesKept, findings);
    LookAtStoppedSaves(folder, findings);
    return findings;
}

}  // namespace pelmora
