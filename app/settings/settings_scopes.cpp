#include "app/settings/settings_scopes.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace pelmora {
namespace {

const QString Organization = QStringLiteral("Quarv");
const QString Application = QStringLiteral("Pelmora");

QString& FilePathOverride() {
    static QString path;
    return path;
}

QSettings::Scope QtScope(SettingSource scope) {
    return scope == SettingSource::System ? QSettings::SystemScope : QSettings::UserScope;
}

bool IsScopeRead(SettingSource scope) {
    return scope == SettingSource::User || FilePathOverride().isEmpty();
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

// The scope's file, where QSettings keeps it (QSettings::setPath moves it). Learnt from
// an application name that no file has: an object for Quarv/Pelmora itself would parse
// our files (and both scopes' files at once, its status blaming neither one).
QString ScopeFilePath(SettingSource scope) {
    if (scope == SettingSource::User && !FilePathOverride().isEmpty())
        return FilePathOverride();
    const QSettings probe(QSettings::IniFormat, QtScope(scope), Organization,
                          QStringLiteral(".pelmora-path-probe"));
    return QFileInfo(probe.fileName()).absolutePath() + QLatin1Char('/') + Application +
           QStringLiteral(".ini");
}

// One file alone: an object made from a file name has no fallbacks to other files, so
// the precedence is decided in ChooseScope and nowhere else.
std::unique_ptr<QSettings> OpenFile(const QString& path) {
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    NoteParse(path, settings->status());
    return settings;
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

void SetSettingsFilePath(const QString& path) {
    FilePathOverride() = path;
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
    if (!target.settings)
        return QStringLiteral("the system-wide settings are not in use");
    if (!target.error.isEmpty())
        return target.error + QStringLiteral("; correct or remove it first");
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
