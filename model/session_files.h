// Where session files and session text records live: the folder "Sessions" under
// the working directory, named after the session reference.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// "Sessions/" + reference + extension, or nothing when the reference could name a
// file outside that folder: path separators, a drive colon or control characters.
std::optional<std::string> SessionFilePath(std::string_view reference,
                                           std::string_view extension);

inline std::optional<std::string> SessionFileName(std::string_view reference) {
    return SessionFilePath(reference, ".qvs");
}
inline std::optional<std::string> SessionTextRecordName(std::string_view reference) {
    return SessionFilePath(reference, ".txt");
}

}  // namespace pelmora
