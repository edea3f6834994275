// The installation's settings live in two INI files: the system-wide one, which only
// root can write, and the per-user one (~/.config/Quarv/Pelmora.ini). The system-wide
// file is Quarv/Pelmora.ini in the folder fixed when Pelmora is built (/etc/xdg for an
// installation), never one that the environment names: any account can set
// XDG_CONFIG_DIRS, and a student must not bring a supervisor password of its own. It
// counts only while it and every folder above it belong to root and no one else can
// write them. Every setting is read through here, so the credentials and the sessions
// folder follow the same precedence: a group of settings set system-wide applies to
// every account and the per-user file is not consulted for it; otherwise the per-user
// group applies; otherwise the built-in defaults.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace pelmora {

// Where a setting's value comes from.
enum class SettingSource { BuiltIn, User, System };

// "built-in default", "per-user", "system-wide".
QString SourceName(SettingSource source);

// The file of a scope (User or System).
QString SettingsFilePath(SettingSource scope);
QString SettingsFilePath();  // the per-user file

// For tests: the per-user file at `userFile`, and the system-wide one in `systemFolder`
// (as Quarv/Pelmora.ini below it) or, while that is empty, none read at all. An empty
// `userFile` returns both to the installation's files.
void SetSettingsFilePath(const QString& userFile, const QString& systemFolder = QString());

// One scope's file, opened for reading or writing.
struct ScopeSettings {
    SettingSource scope = SettingSource::User;
    std::unique_ptr<QSettings> settings;  // null when the scope is not read at all
    QString path;
    QString error;        // set when the file exists but cannot be read, parsed or trusted
    bool trusted = true;  // false for a system-wide file that others than root could change

    bool holdsGroup(const QString& group) const;
};

// The scope's file as it is now, without the other scope's values behind it.
ScopeSettings OpenScope(SettingSource scope);

// The scope that decides `group`. `source` is BuiltIn (and `settings` null) when
// neither file holds any key of the group. A file that cannot be read, parsed or
// trusted, and that could decide the group, stops the search with `error` set: a
// damaged or planted system file must never let the per-user file or the built-in
// defaults apply in its place.
ScopeSettings ChooseScope(const QString& group);

// Why `group` cannot be set in the scope's file now, or empty when it can. For the
// system scope that is usually the lack of root rights, or a folder that others than
// root could change; for the per-user scope, a group set system-wide, which the
// per-user value could never override. An empty group checks the file alone.
QString WriteProblem(SettingSource scope, const QString& group);

// Makes an existing per-user file owner-only: it may hold the password's hash, also
// when a command refuses to change it.
void KeepUserFileOwnerOnly();

// Writes `values` (keys of `group`; a null value removes the key) into the scope's
// file, unless WriteProblem objects (removing a per-user value is always allowed), and
// gives it its permissions: owner-only for the per-user file, which is never readable
// by others even for a moment, and readable by all for the system-wide one, which every
// account's program must read. Refuses a file that exists but cannot be read or parsed
// (also for one line that is not key=value), before writing anything, rather than
// replace what an administrator wrote by hand.
// Returns the error, or empty when written.
QString WriteSettings(SettingSource scope, const QString& group,
                      const QList<std::pair<QString, QVariant>>& values);

}  // namespace pelmora
