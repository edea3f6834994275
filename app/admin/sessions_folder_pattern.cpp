#include "app/admin/sessions_folder_pattern.h"

#include "app/settings/sessions_folder.h"
#include "app/settings/settings_scopes.h"

namespace pelmora {

std::optional<QString> SessionsFolderPattern() {
    const ScopeSettings chosen = ChooseScope(QStringLiteral("Sessions"));
    if (!chosen.error.isEmpty() || !chosen.settings)
        return std::nullopt;
    const QString named = chosen.settings->value(QStringLiteral("Sessions/Folder")).toString();
    if (!named.contains(QStringLiteral("%u")))
        return std::nullopt;
    return named;
}

QString SessionsFolderForAccount(const QString& account) {
    if (const std::optional<QString> pattern = SessionsFolderPattern())
        return QString(*pattern).replace(QStringLiteral("%u"), account);
    return ResolveSessionsFolder(FolderCreation::DoNotCreate).path;
}

}  // namespace pelmora
