#include "session_files.h"

namespace pelmora {
namespace {

const std::string DefaultSessionsFolder = "Sessions";

std::string& Folder() {
    static std::string folder = DefaultSessionsFolder;
    return folder;
}

}  // namespace

const std::string& SessionsFolder() {
    return Folder();
}

void SetSessionsFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    Folder() = folder.empty() ? DefaultSessionsFolder : std::move(folder);
}

std::optional<std::string> SessionFilePathIn(std::string_view folder, std::string_view reference,
                                             std::string_view extension) {
    for (char c : reference) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F)
            return std::nullopt;
    }
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    path.append(reference);
    path.append(extension);
    return path;
}

}  // namespace pelmora
