// What the supervisor screen computes without a widget: the header of a new session
// file, reading and showing a label percentage, and the session's text record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/session_record.h"

namespace pelmora {

// Marks a session file as made by this program: layout version 1 and the program's
// version in the four words, a title, and the program name with its version.
// Nothing reads the header back; it helps someone who finds a stray file.
void FillSessionHeader(THeaderBlock& header, std::string_view programVersion);

constexpr double LowestLabelPercent = 0.1;
constexpr double HighestLabelPercent = 3.0;

// A label percentage typed by the supervisor: a real number in the program's grammar,
// rounded to the stored 32-bit float, within 0.1..3.0 inclusive on that float.
std::optional<float> ParseLabelPercent(std::string_view text);

// How an accepted percentage is shown and written: two decimals, six characters.
std::string FormatLabelPercent(float value);

// The texts of the supervisor screen's edits, as single-byte strings.
struct SessionTextRecordFields {
    std::string reference;
    std::string password;
    std::string studentName;
    std::array<std::string, 4> percent;  // the four percentage edits, in screen order
};

// The thirteen lines of a session's text record, each ended by CR LF, no byte-order mark.
std::string SessionTextRecord(const SessionTextRecordFields& fields);

}  // namespace pelmora
