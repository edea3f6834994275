// The name of a session's files in a folder, one rule for the screens and pelmora-admin:
// a file that pelmora-admin writes for a reference is the very file the login looks for.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace pelmora {

// `folder` + "/" + the reference's text + `extension`. The reference is the record's
// bytes, read as the screens read them (UTF-8, or Windows-1252 for older files); the
// folder is a path as Qt holds it. Nothing when the reference could name a file outside
// the folder (a path separator, a drive colon or a control character).
std::optional<QString> SessionFilePathInFolder(const QString& folder,
                                               std::string_view storedReference,
                                               std::string_view extension);

}  // namespace pelmora
