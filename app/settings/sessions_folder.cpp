#include "app/settings/sessions_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace pelmora {
namespace {

const QString Group = QStringLiteral("Sessions");
const QString FolderKey = QStringLiteral("Sessions/Folder");
const QString DefaultFolderName = QStringLiteral("Sessions");

const QString AccountPlaceholder = QStringLiteral("%u");

// The account is looked up by the process's own user id: the environment's USER or
// LOGNAME are the caller's to set.
QString AccountName() {
    const struct passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Asked for the account the program runs as, which may differ from the one that
// started it.
bool MayEnter(const QString& folder) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), X_OK, AT_EACCESS) == 0 ||
           errno != EACCES;
}

// `above`: the folder on the way that stops this account, when it is not the folder
// itself.
QString NotEntered(const QString& above) {
    QString account = AccountName();
    if (account.isEmpty())
        account = QStringLiteral("the user id %1").arg(::geteuid());
    QString text = QStringLiteral("cannot be entered: permission denied for %1").arg(account);
    if (!above.isEmpty())
        text += QStringLiteral(" on %1, a folder above it").arg(above);
    return text;
}

}  // namespace

QString WhyNotAFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode))
            return QStringLiteral("is not a folder");
        // A folder this account may see but not search holds no file it can open.
        if (!MayEnter(path))
            return NotEntered(QString());
        return QString();
    }
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("does not exist");
    if (error == EACCES) {
        // Named by the first folder on the way that this account may not enter: the
        // folder itself may well be there, and only an administrator can tell.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        QString folder;
        for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            folder += QLatin1Char('/') + part;
            if (!MayEnter(folder))
                return NotEntered(folder == absolute ? QString() : folder);
        }
        return NotEntered(QString());
    }
    return QStringLiteral("cannot be reached (%1); a network share that is away?")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

namespace {

SessionsFolderChoice Failed(SessionsFolderChoice choice, const QString& error) {
    choice.path.clear();
    choice.error = error;
    return choice;
}

SessionsFolderChoice FromSetting(const ScopeSettings& chosen) {
    SessionsFolderChoice choice;
    choice.source = chosen.scope;
    choice.named = chosen.settings->value(FolderKey).toString();
    if (choice.named.isEmpty())
        return Failed(choice, QStringLiteral("the %1 setting of the sessions folder in %2 is empty")
                                  .arg(SourceName(chosen.scope), chosen.path));
    if (choice.named.contains(AccountPlaceholder)) {
        const QString account = AccountName();
        if (account.isEmpty())
            return Failed(choice, QStringLiteral("this account has no login name for the sessions "
                                                 "folder %1")
                                      .arg(choice.named));
        choice.named = ExpandAccount(choice.named, account);
    }
    const QString why = WhyNotAFolder(choice.named);
    if (!why.isEmpty())
        return Failed(choice, QStringLiteral("the sessions folder %1 (%2 setting in %3) %4")
                                  .arg(choice.named, SourceName(chosen.scope), chosen.path, why));
    choice.path = choice.named;
    return choice;
}

SessionsFolderChoice BuiltIn(FolderCreation creation) {
    SessionsFolderChoice choice;
    if (QFileInfo(DefaultFolderName).isDir()) {
        choice.path = DefaultFolderName;
        return choice;
    }
    choice.dataLocation = true;
    // Named here rather than by the process's application name, so the program and
    // pelmora-admin always agree on it.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return Failed(choice, QStringLiteral("this account has no data location for its sessions"));
    choice.path = data + QStringLiteral("/Quarv/Pelmora/") + DefaultFolderName;
    if (creation == FolderCreation::CreateDataLocation && !QDir().mkpath(choice.path))
        return Failed(choice,
                      QStringLiteral("could not create the sessions folder %1").arg(choice.path));
    return choice;
}

}  // namespace

SessionsFolderChoice ResolveSessionsFolder(FolderCreation creation) {
    const ScopeSettings chosen = ChooseScope(Group);
    SessionsFolderChoice choice;
    if (!chosen.error.isEmpty()) {
        choice.source = chosen.scope;
        return Failed(choice, chosen.error);
    }
    return chosen.settings ? FromSetting(chosen) : BuiltIn(creation);
}

QString ExpandAccount(const QString& folder, const QString& account) {
    return QString(folder).replace(AccountPlaceholder, account);
}

std::optional<QString> SessionsFolderPattern() {
    const ScopeSettings chosen = ChooseScope(Group);
    if (!chosen.error.isEmpty() || !chosen.settings)
        return std::nullopt;
    const QString named = chosen.settings->value(FolderKey).toString();
    if (!named.contains(AccountPlaceholder))
        return std::nullopt;
    return named;
}

QString SessionsFolderForAccount(const QString& account) {
    if (const std::optional<QString> pattern = SessionsFolderPattern())
        return ExpandAccount(*pattern, account);
    return ResolveSessionsFolder(FolderCreation::DoNotCreate).path;
}

std::string SessionsFolderForFileNames(const QString& path) {
    return path.toStdString();
}

QString WriteSessionsFolder(SettingSource scope, const QString& folder) {
    if (folder.isEmpty())
        return WriteSettings(scope, Group, {{FolderKey, QVariant()}});
    // A folder per account: the folder that holds them must exist; each account's own
    // is made when its sessions are created.
    const qsizetype placeholder = folder.indexOf(AccountPlaceholder);
    const QString existing =
        placeholder < 0 ? folder : folder.left(placeholder).section(QLatin1Char('/'), 0, -2);
    const QFileInfo info(existing.isEmpty() ? QStringLiteral("/") : existing);
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder; create it first").arg(info.filePath());
    if (placeholder >= 0 && QDir::isRelativePath(folder))
        return QStringLiteral("a folder per account (%1) must be given from the root: %2")
            .arg(AccountPlaceholder, folder);
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return WriteSettings(scope, Group, {{FolderKey, absolute}});
}

QString StoredSessionsFolder(SettingSource scope) {
    const ScopeSettings settings = OpenScope(scope);
    if (!settings.settings || !settings.error.isEmpty())
        return {};
    return settings.settings->value(FolderKey).toString();
}

}  // namespace pelmora
