// The session record's strings are single bytes (Latin-1); the files pelmora-admin
// reads and writes are UTF-8. These convert between the two as the screens do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// Each character of Latin-1 becomes its byte, any other character "?"; nothing when
// `utf8` is not valid UTF-8.
std::optional<std::string> RecordStringFromUtf8(std::string_view utf8);

std::string Utf8FromRecordString(std::string_view bytes);

// For a terminal: control characters (a damaged file may hold any byte) become "?".
std::string PrintableUtf8FromRecordString(std::string_view bytes);

// The number of characters, for lining up columns.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace pelmora
