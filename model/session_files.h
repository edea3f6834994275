// Where session files and session text records live: one sessions folder, named after
// the session reference. The folder is "Sessions" under the working directory until the
// program chooses another at start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// The folder every session file name below starts with, without a trailing separator.
const std::string& SessionsFolder();
// An empty folder returns to "Sessions" under the working directory.
void SetSessionsFolder(std::string folder);

// `folder` + "/" + reference + extension, or nothing when the reference could name a
// file outside that folder: path separators, a drive colon or control characters.
std::optional<std::string> SessionFilePathIn(std::string_view folder, std::string_view reference,
                                             std::string_view extension);

// The same in the sessions folder in use.
inline std::optional<std::string> SessionFilePath(std::string_view reference,
                                                  std::string_view extension) {
    return SessionFilePathIn(SessionsFolder(), reference, extension);
}

inline std::optional<std::string> SessionFileName(std::string_view reference) {
    return SessionFilePath(reference, ".qvs");
}
inline std::optional<std::string> SessionTextRecordName(std::string_view reference) {
    return SessionFilePath(reference, ".txt");
}

}  // namespace pelmora
