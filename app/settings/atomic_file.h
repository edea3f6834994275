// Replacing a file in one step, for the program and pelmora-admin alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/sessions_folder/folder_files.h"

namespace pelmora {

// Writes `contents` to `path` through a temporary file that replaces the old file in
// one step; the old file stays untouched when anything fails.
bool WriteFileAtomically(const QString& path, const QByteArray& contents);

// The same for a file that only its owner may read. The temporary file is created
// readable by the owner alone, so its contents are never open to others, not even
// for a moment; a file it replaces loses its old permissions.
// With `owner` (root only), the file is that account's from the moment it is made.
bool WritePrivateFileAtomically(const QString& path, const QByteArray& contents,
                                const std::optional<FileOwner>& owner = {});

}  // namespace pelmora
