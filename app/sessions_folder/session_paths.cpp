#include "app/sessions_folder/session_paths.h"

#include "model/record_text.h"
#include "model/session_files.h"

namespace pelmora {

std::optional<QString> SessionFilePathInFolder(const QString& folder,
                                               std::string_view storedReference,
                                               std::string_view extension) {
    // The model's rule decides which references may name a file at all.
    if (!SessionFilePathIn("", storedReference, extension))
        return std::nullopt;
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const std::string name = Utf8FromRecordString(storedReference);
    return path + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
           QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
}

}  // namespace pelmora
