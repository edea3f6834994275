// A sessions folder setting may hold %u, the login name of the account that runs the
// program: each student's sessions then live in a folder of their own. pelmora-admin
// works on all of those folders at once.
//
// These two belong with app/settings/sessions_folder; until that module offers them,
// pelmora-admin reads the setting here.
#pragma once

#include <QString>
#include <optional>

namespace pelmora {

// The setting as written, when it holds %u.
std::optional<QString> SessionsFolderPattern();

// The folder of `account`'s sessions: the setting with %u replaced by `account`, or the
// one shared folder when the setting holds no %u.
QString SessionsFolderForAccount(const QString& account);

}  // namespace pelmora
