#include "app/settings/sessions_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora {
namespace {

const QString Group = QStringLiteral("Sessions");
const QString FolderKey = QStringLiteral("Sessions/Folder");
const QString DefaultFolderName = QStringLiteral("Sessions");

// The session file names carry the folder as Latin-1 bytes (the code page of the
// session record's strings), so a folder name beyond Latin-1 would name another folder.
bool FileNamesCanCarry(const QString& path) {
    return QString::fromLatin1(path.toLatin1()) == path;
}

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
    if (!QFileInfo(choice.named).isDir())
        return Failed(choice,
                      QStringLiteral("the sessions folder %1 (%2 setting in %3) does not exist")
                          .arg(choice.named, SourceName(chosen.scope), chosen.path));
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
    choice = chosen.settings ? FromSetting(chosen) : BuiltIn(creation);
    if (choice.error.isEmpty() && !FileNamesCanCarry(choice.path))
        return Failed(choice,
                      QStringLiteral("the name of the sessions folder %1 has characters that "
                                     "session file names cannot carry")
                          .arg(choice.path));
    return choice;
}

std::string SessionsFolderForFileNames(const QString& path) {
    return path.toLatin1().toStdString();
}

QString WriteSessionsFolder(SettingSource scope, const QString& folder) {
    if (folder.isEmpty())
        return WriteSettings(scope, Group, {{FolderKey, QVariant()}});
    const QFileInfo info(folder);
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder; create it first").arg(folder);
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    if (!FileNamesCanCarry(absolute))
        return QStringLiteral("the name %1 has characters that session file names cannot carry")
            .arg(absolute);
    return WriteSettings(scope, Group, {{FolderKey, absolute}});
}

QString StoredSessionsFolder(SettingSource scope) {
    const ScopeSettings settings = OpenScope(scope);
    if (!settings.settings || !settings.error.isEmpty())
        return {};
    return settings.settings->value(FolderKey).toString();
}

QString SessionsFolderMessage(const SessionsFolderChoice& choice) {
    QString text = QStringLiteral("The session files cannot be reached: %1.").arg(choice.error);
    if (!choice.named.isEmpty())
        text += QStringLiteral(
            "\r\n\r\nNo session can be opened or saved until the folder is there. "
            "Please tell the person who looks after this computer.");
    else
        text += QStringLiteral(
            "\r\n\r\nPelmora cannot tell where the session files are and ends now. "
            "Please tell the person who looks after this computer.");
    return text;
}

}  // namespace pelmora
