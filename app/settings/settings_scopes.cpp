#include "app/settings/settings_scopes.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "app/settings/system_file_trust.h"

namespace pelmora {
namespace {

const QString Organization = QStringLiteral("Quarv");
const QString Application = QStringLiteral("Pelmora");

// Fixed when Pelmora is built, so that no account can move it.
const QString InstalledSystemFolder = QStringLiteral(PELMORA_SYSTEM_CONFIG_DIR);

// The files tests use instead (SetSettingsFilePath).
struct FileOverride {
    QString userFile;
    QString systemFolder;
};

FileOverride& Override() {
    static FileOverride files;
    return files;
}

bool IsScopeRead(SettingSource scope) {
    return scope == SettingSource::User || Override().userFile.isEmpty() ||
           !Override().systemFolder.isEmpty();
}

bool CanAccess(const QString& path, int mode) {
    return access(QFile::encodeName(path).constData(), mode) == 0;
}

// QSettings parses a file once per process and shares the result among its objects
// while the file's size and time stamp stay the same: only the object that parsed it
// reports a FormatError, every later one NoError. So every object is made here, and a
// file found unparsable is remembered with its size and time stamp, and stays
// unparsable until it changes.
struct FileStamp {
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

QHash<QString, FileStamp>& UnparsableFiles() {
    static QHash<QString, FileStamp> files;
    return files;
}

void NoteParse(const QString& path, QSettings::Status status) {
    const QFileInfo info(path);
    const FileStamp stamp{info.size(), info.lastModified()};
    const QString key = info.absoluteFilePath();
    if (status == QSettings::FormatError)
        UnparsableFiles().insert(key, stamp);
    else if (const auto known = UnparsableFiles().constFind(key);
             known != UnparsableFiles().constEnd() && !(*known == stamp))
        UnparsableFiles().erase(known);
}

bool IsUnparsable(const QString& path) {
    return UnparsableFiles().contains(QFileInfo(path).absoluteFilePath());
}

QString SystemFolder() {
    return Override().userFile.isEmpty() ? InstalledSystemFolder : Override().systemFolder;
}

// The per-user file, where QSettings keeps it. Learnt from an application name that
// no file has: an object for Quarv/Pelmora itself would parse our files (and the
// system scope's files too, where the environment says they are).
QString ScopeFilePath(SettingSource scope) {
    if (scope == SettingSource::System)
        return QDir::cleanPath(SystemFolder() + QLatin1Char('/') + Organization + QLatin1Char('/') +
                               Application + QStringLiteral(".ini"));
    if (!Override().userFile.isEmpty())
        return Override().userFile;
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, Organization,
                          QStringLiteral(".pelmora-path-probe"));
    return QFileInfo(probe.fileName()).absolutePath() + QLatin1Char('/') + Application +
           QStringLiteral(".ini");
}

// One file alone: an object made from a file name has no fallbacks to other files, so
// the precedence is decided in ChooseScope and nowhere else.
std::unique_ptr<QSettings> OpenFile(const QString& path) {
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // QSettings parses a section only when a key of it is first asked for, and finds a
    // line that is not key=value only then; a write would drop that line and report the
    // error after writing. Every section parsed now refuses such a file up front.
    settings->allKeys();
    NoteParse(path, settings->status());
    return settings;
}

// Anything at the path, also a link that leads nowhere.
bool IsThere(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString UntrustedSystemFile(const QString& path, const QString& problem) {
    return QStringLiteral("the system-wide settings file %1 is not trusted: %2").arg(path, problem);
}

QString ReadProblem(const QString& path, QSettings::Status status) {
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !CanAccess(path, R_OK)))
        return QStringLiteral("the settings file %1 cannot be read").arg(path);
    if (status == QSettings::FormatError || IsUnparsable(path))
        return QStringLiteral("the settings file %1 cannot be parsed").arg(path);
    if (status != QSettings::NoError)
        return QStringLiteral("the settings file %1 cannot be read").arg(path);
    return {};
}

// The missing folders of the system-wide file, made by root for every account to read
// and nobody else to write, whatever the umask: else the file would not be trusted.
void MakeSystemFolders(const QString& path) {
    QStringList missing;
    for (QFileInfo folder(QFileInfo(path).absolutePath()); !folder.exists();
         folder.setFile(folder.absolutePath())) {
        missing.prepend(folder.absoluteFilePath());
        if (folder.absolutePath() == folder.absoluteFilePath())
            break;
    }
    for (const QString& folder : missing) {
        QDir().mkdir(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
    }
}

// QSettings replaces the file through a new one beside it, so the folder (or the
// nearest one that exists, where the folder will be made) must be writable too.
bool CanWriteFile(const QString& path) {
    const QFileInfo file(path);
    if (file.exists() && (!file.isFile() || !CanAccess(path, W_OK)))
        return false;
    QFileInfo folder(file.absolutePath());
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath())
            return false;
        folder.setFile(parent);
    }
    return folder.isDir() && CanAccess(folder.absoluteFilePath(), W_OK | X_OK);
}

// The per-user file may hold the password's hash, so it is created owner-only before
// anything goes into it (QSettings keeps the permissions of the file it replaces).
void MakeOwnerOnly(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Every account's program reads the system file; an administrator's umask of 077 must
// not lock the students out of it.
void MakeReadableByAll(const QString& path) {
    const QFileDevice::Permissions readable =
        QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ReadUser;
    QFile::setPermissions(path, readable | QFile::WriteOwner | QFile::WriteUser);
    const QString folder = QFileInfo(path).absolutePath();
    QFile::setPermissions(folder, QFile::permissions(folder) | readable | QFile::ExeOwner |
                                      QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser);
}

}  // namespace

QString SourceName(SettingSource source) {
    switch (source) {
        case SettingSource::User:
            return QStringLiteral("per-user");
        case SettingSource::System:
            return QStringLiteral("system-wide");
        case SettingSource::BuiltIn:
            break;
    }
    return QStringLiteral("built-in default");
}

QString SettingsFilePath(SettingSource scope) {
    return ScopeFilePath(scope == SettingSource::System ? SettingSource::System
                                                        : SettingSource::User);
}

QString SettingsFilePath() {
    return SettingsFilePath(SettingSource::User);
}

void SetSettingsFilePath(const QString& userFile, const QString& systemFolder) {
    Override() = userFile.isEmpty() ? FileOverride{} : FileOverride{userFile, systemFolder};
}

bool ScopeSettings::holdsGroup(const QString& group) const {
    if (!settings)
        return false;
    const QString prefix = group + QLatin1Char('/');
    const QStringList keys = settings->allKeys();
    return std::any_of(keys.begin(), keys.end(),
                       [&](const QString& key) { return key.startsWith(prefix); });
}

ScopeSettings OpenScope(SettingSource scope) {
    ScopeSettings result;
    result.scope = scope;
    result.path = SettingsFilePath(scope);
    if (!IsScopeRead(scope))
        return result;
    if (scope == SettingSource::System && IsThere(result.path)) {
        if (const QString problem = TrustProblem(result.path); !problem.isEmpty()) {
            result.trusted = false;
            result.error = UntrustedSystemFile(result.path, problem);
            return result;
        }
    }
    result.settings = OpenFile(result.path);
    result.error = ReadProblem(result.path, result.settings->status());
    return result;
}

ScopeSettings ChooseScope(const QString& group) {
    for (const SettingSource scope : {SettingSource::System, SettingSource::User}) {
        ScopeSettings candidate = OpenScope(scope);
        if (!candidate.error.isEmpty() || candidate.holdsGroup(group))
            return candidate;
    }
    return ScopeSettings{SettingSource::BuiltIn, nullptr, {}, {}};
}

QString WriteProblem(SettingSource scope, const QString& group) {
    if (scope == SettingSource::User && !group.isEmpty()) {
        const ScopeSettings system = OpenScope(SettingSource::System);
        if (system.holdsGroup(group))
            return QStringLiteral(
                       "the [%1] settings are set system-wide in %2; a per-user "
                       "setting would be ignored")
                .arg(group, system.path);
    }
    const ScopeSettings target = OpenScope(scope);
    if (!target.trusted)
        return target.error;
    if (!target.error.isEmpty())
        return target.error + QStringLiteral("; correct or remove it first");
    if (!target.settings)
        return QStringLiteral("the system-wide settings are not in use");
    if (scope == SettingSource::System) {
        // Refused before writing: a file here would not count.
        if (const QString problem = TrustProblem(target.path); !problem.isEmpty())
            return QStringLiteral("the system-wide settings file %1 would not be trusted: %2")
                .arg(target.path, problem);
    }
    if (CanWriteFile(target.path))
        return {};
    if (scope == SettingSource::System && geteuid() != 0)
        return QStringLiteral("only root can write the system-wide settings (%1); run it with sudo")
            .arg(target.path);
    return QStringLiteral("cannot write %1").arg(target.path);
}

void KeepUserFileOwnerOnly() {
    const QString path = SettingsFilePath(SettingSource::User);
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QString WriteSettings(SettingSource scope, const QString& group,
                      const QList<std::pair<QString, QVariant>>& values) {
    const QString path = SettingsFilePath(scope);
    if (scope == SettingSource::User)
        KeepUserFileOwnerOnly();
    const bool removesOnly = std::all_of(values.begin(), values.end(),
                                         [](const auto& value) { return value.second.isNull(); });
    if (const QString problem = WriteProblem(scope, removesOnly ? QString() : group);
        !problem.isEmpty())
        return problem;
    if (scope == SettingSource::User)
        MakeOwnerOnly(path);
    else
        MakeSystemFolders(path);
    ScopeSettings target = OpenScope(scope);
    for (const auto& [key, value] : values) {
        if (value.isNull())
            target.settings->remove(key);
        else
            target.settings->setValue(key, value);
    }
    target.settings->sync();
    if (target.settings->status() != QSettings::NoError)
        return QStringLiteral("could not write %1").arg(path);
    if (scope == SettingSource::System)
        MakeReadableByAll(path);
    return {};
}

}  // namespace pelmora
