#include "session_files.h"

namespace pelmora {

std::optional<std::string> SessionFilePath(std::string_view reference,
                                           std::string_view extension) {
    for (char c : reference) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F)
            return std::nullopt;
    }
    std::string path = "Sessions/";
    path.append(reference);
    path.append(extension);
    return path;
}

}  // namespace pelmora
