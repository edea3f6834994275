#include "app/settings/settings_status.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/folder_worker.h"
#include "app/settings/folder_findings.h"
#include "app/settings/language_setting.h"
#include "app/settings/sessions_folder.h"
#include "app/settings/supervisor_settings.h"
#include "app/settings/system_file_trust.h"

namespace pelmora {
namespace {

// Every value may hold a name from a settings file or the folder.
QString Row(const QString& name, const QString& value) {
    return QStringLiteral("  %1%2\n").arg(name.leftJustified(24), TerminalSafe(value));
}

QString FileState(SettingSource scope) {
    const ScopeSettings file = OpenScope(scope);
    if (!file.trusted)
        return QStringLiteral("NOT TRUSTED");
    if (!file.error.isEmpty())
        return QFileInfo(file.path).isReadable() ? QStringLiteral("cannot be parsed")
                                                 : QStringLiteral("cannot be read");
    if (!file.settings)
        return QStringLiteral("not read");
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

void LookAtSessionsFolder(SettingsStatus& status, QString& text) {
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
                           TerminalSafe(absolute).toStdString() + ".\n";
        status.usable = false;
    }
    bool modesKept = true;
    if (IsWritableFolder(choice.path) && FolderKeepsModes(absolute) == false) {
        modesKept = false;
        text += Row(QString(), QStringLiteral("a network share that sets the files' modes itself"));
        status.warnings +=
            "note: the file server of " + TerminalSafe(absolute).toStdString() +
            " sets each file's owner and mode itself (an SMB share): chmod and chgrp change "
            "nothing there. Every account of the lab must be able to read, write, create and "
            "delete files in the share; on a Samba server: 'valid users' with the lab's group, "
            "'force group' to that group, 'create mask = 0660' and 'directory mask = 2770'.\n";
    }
    if (!QFileInfo(choice.path).isDir())
        return;
    const FolderFindings findings =
        LookAtFolderFiles(absolute, modesKept, !SessionsFolderPattern().has_value());
    for (const QString& warning : findings.warnings)
        status.warnings += "warning: " + warning.toStdString() + '\n';
    if (findings.unusable > 0)
        text += Row(QString(), QStringLiteral("%1 session file(s) the group cannot use: see the "
                                              "warnings")
                                   .arg(findings.unusable));
    if (findings.leftovers > 0)
        text += Row(QString(), QStringLiteral("%1 file(s) left by saves that stopped: see the "
                                              "warnings")
                                   .arg(findings.leftovers));
}

// A share that stalls holds every look at it up (with no end, on some): the folder is
// looked at on a thread of its own, for a while at most.
void DescribeSessionsFolder(SettingsStatus& status, QString& text) {
    struct Described {
        SettingsStatus status;
        QString text;
    };
    const std::optional<Described> described = RunOnFolder<Described>([] {
        Described result;
        LookAtSessionsFolder(result.status, result.text);
        return result;
    });
    if (!described) {
        text += Row(QStringLiteral("Sessions folder"),
                    QStringLiteral("unusable: it does not answer within %1 seconds (a network "
                                   "share that stalled or dropped?)")
                        .arg(FolderTimeLimit.count()));
        status.usable = false;
        return;
    }
    text += described->text;
    status.warnings += described->status.warnings;
    status.usable = status.usable && described->status.usable;
}

// A language setting that cannot be read costs nothing worse than the desktop's
// language: reported, but the installation stays usable.
void DescribeLanguage(QString& text) {
    const LanguageSettingChoice choice = ResolveLanguageSetting();
    if (!choice.error.isEmpty())
        text += Row(QStringLiteral("Language"),
                    QStringLiteral("the desktop's; the setting cannot be used: ") + choice.error);
    else if (choice.code.isEmpty())
        text += Row(QStringLiteral("Language"),
                    QStringLiteral("the desktop's (%1)").arg(SourceName(SettingSource::BuiltIn)));
    else
        text += Row(QStringLiteral("Language"),
                    QStringLiteral("%1 (%2)").arg(choice.code, Origin(choice.source, choice.path)));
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
    DescribeLanguage(text);
    status.report = text.toStdString();
    return status;
}

}  // namespace pelmora
