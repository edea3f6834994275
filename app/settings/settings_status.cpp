#include "app/settings/settings_status.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "app/settings/sessions_folder.h"
#include "app/settings/supervisor_settings.h"

namespace pelmora {
namespace {

QString Row(const QString& name, const QString& value) {
    return QStringLiteral("  %1%2\n").arg(name.leftJustified(24), value);
}

QString FileState(SettingSource scope) {
    const ScopeSettings file = OpenScope(scope);
    if (!file.settings)
        return QStringLiteral("not read");
    if (!file.error.isEmpty())
        return QFileInfo(file.path).isReadable() ? QStringLiteral("cannot be parsed")
                                                 : QStringLiteral("cannot be read");
    return QFileInfo::exists(file.path) ? QStringLiteral("present") : QStringLiteral("not present");
}

QString Origin(SettingSource source, const QString& path) {
    return source == SettingSource::BuiltIn
               ? SourceName(source)
               : QStringLiteral("%1, %2").arg(SourceName(source), path);
}

bool IsWritableFolder(const QString& path) {
    return QFileInfo(path).isDir() && access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

void DescribeCredentials(SettingsStatus& status, QString& text) {
    const SupervisorCredentialState state = SupervisorCredentialsInForce();
    if (!state.error.isEmpty()) {
        text += Row(QStringLiteral("Supervisor login"),
                    QStringLiteral("nobody gets in: ") + state.error);
        status.usable = false;
        return;
    }
    const QString origin = Origin(state.source, state.path);
    text += Row(QStringLiteral("Supervisor user name"),
                QStringLiteral("%1 (%2)").arg(state.userName, origin));
    if (state.builtInPassword) {
        text += Row(QStringLiteral("Supervisor password"), SourceName(SettingSource::BuiltIn));
        status.warnings +=
            "warning: the built-in supervisor password is in force; anyone who knows it can "
            "log in as the supervisor. Set one with 'sudo pelmora-admin set-supervisor "
            "--system'.\n";
    } else if (state.damagedPassword) {
        text += Row(QStringLiteral("Supervisor password"),
                    QStringLiteral("damaged, nobody gets in (%1)").arg(origin));
        status.usable = false;
    } else {
        text += Row(QStringLiteral("Supervisor password"),
                    QStringLiteral("stored as a salted hash (%1)").arg(origin));
    }
}

void DescribeSessionsFolder(SettingsStatus& status, QString& text) {
    const SessionsFolderChoice choice = ResolveSessionsFolder(FolderCreation::DoNotCreate);
    if (!choice.error.isEmpty()) {
        text += Row(QStringLiteral("Sessions folder"), QStringLiteral("unusable: ") + choice.error);
        status.usable = false;
        return;
    }
    QString origin = Origin(choice.source, SettingsFilePath(choice.source));
    if (choice.source == SettingSource::BuiltIn)
        origin += choice.dataLocation ? QStringLiteral(": the user's data location")
                                      : QStringLiteral(": \"Sessions\" in the working folder");
    const QString absolute = QFileInfo(choice.path).absoluteFilePath();
    text += Row(QStringLiteral("Sessions folder"), QStringLiteral("%1 (%2)").arg(absolute, origin));
    if (!QFileInfo::exists(choice.path)) {
        text += Row(QString(), QStringLiteral("not there yet; the program creates it"));
    } else if (IsWritableFolder(choice.path)) {
        text += Row(QString(), QStringLiteral("writable by this account"));
    } else {
        text += Row(QString(), QStringLiteral("NOT writable by this account"));
        status.warnings += "warning: this account cannot create or replace session files in " +
                           absolute.toStdString() + ".\n";
        status.usable = false;
    }
}

}  // namespace

SettingsStatus DescribeSettings() {
    SettingsStatus status;
    QString text = QStringLiteral("Settings files\n");
    for (const SettingSource scope : {SettingSource::System, SettingSource::User})
        text += Row(SourceName(scope),
                    QStringLiteral("%1 (%2)").arg(SettingsFilePath(scope), FileState(scope)));
    text += QStringLiteral("In force\n");
    DescribeCredentials(status, text);
    DescribeSessionsFolder(status, text);
    status.report = text.toStdString();
    return status;
}

}  // namespace pelmora
