#include "app/settings/sessions_folder.h"

namespace pelmora {

SessionsFolderChoice ResolveSessionsFolder() {
    return {QStringLiteral("Sessions"), SettingSource::BuiltIn, {}};
}

}  // namespace pelmora
