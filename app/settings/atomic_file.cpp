#include "app/settings/atomic_file.h"

#include <QSaveFile>

#include "app/sessions_folder/folder_files.h"

namespace pelmora {

bool WriteFileAtomically(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WritePrivateFileAtomically(const QString& path, const QByteArray& contents,
                                const std::optional<FileOwner>& owner) {
    return ReplaceFolderFile(path, contents, FileSharing::OwnerOnly, nullptr, owner).has_value();
}

}  // namespace pelmora
