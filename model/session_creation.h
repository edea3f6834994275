// What the supervisor screen computes without a widget: the header of a new session
// file, reading and showing a label percentage, and the session's text record.
#pragma once

#include <array>
#include <memory>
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

// Whether a stored 32-bit percentage is one the supervisor screen can store: within
// 0.1..3.0 inclusive on that float, and a number (a damaged file may hold NaN).
bool IsLabelPercent(float value);

// A label percentage typed by the supervisor: a real number in the program's grammar,
// rounded to the stored 32-bit float, within 0.1..3.0 inclusive on that float.
std::optional<float> ParseLabelPercent(std::string_view text);

// How an accepted percentage is shown and written: two decimals, six characters.
std::string FormatLabelPercent(float value);

// The texts of the supervisor screen's edits, as session strings (record_text.h).
struct SessionTextRecordFields {
    std::string reference;
    std::string password;
    std::string studentName;
    std::array<std::string, 4> percent;  // the four percentage edits, in screen order
};

// The thirteen lines of a session's text record in UTF-8, after a byte-order mark, each
// ended by CR LF.
std::string SessionTextRecord(const SessionTextRecordFields& fields);

// What a supervisor types for one session, as session strings; the reference
// already in capitals, as the reference edit makes it. Both the screen and
// pelmora-admin create sessions from these, through the functions below.
struct SessionTexts {
    std::string reference;
    std::string password;
    std::string studentName;
    std::array<std::string, 4> percent;  // in screen order: AMMA 1, ACE 2, AMMA 3, ACE 3
};

// The record keeps at most 32 bytes of each text, never part of a character.
constexpr std::size_t SessionTextLength = 32;
std::string CutToSessionText(std::string_view bytes);

// A reference as it will be stored names both of the session's files: it must not be
// empty and must keep them inside the sessions folder.
bool IsValidSessionReference(std::string_view storedReference);

struct SessionCreation {
    enum class Outcome { Stored, BadReference, BadPercent };
    Outcome outcome = Outcome::Stored;
    // Percentages 1..percentsStored hold their new values; on BadPercent the next one
    // is the one refused.
    int percentsStored = 0;
};

// Generating a session file, up to the save: fills the header, checks the reference
// as it will be stored, stores the three texts cut to 32 bytes, then reads and stores
// each percentage in turn. Stops at the first failing check, leaving what was done
// before it, as the screen shows it. The strings' unused bytes and the gaps are
// cleared, so that nothing of a session held before ends up in the new file.
SessionCreation StoreSessionTexts(TSessionRecord& record, const SessionTexts& texts,
                                  std::string_view programVersion);

// A record as a new session starts it: every work field at its start value and every
// other byte zero, ready for StoreSessionTexts. On the heap: it is nearly half a megabyte.
std::unique_ptr<TSessionRecord> NewSessionRecord();

// The text record of a session whose texts were stored: the stored strings and the
// percentages as the screen shows them.
SessionTextRecordFields TextRecordFieldsOf(const TSessionRecord& record);

}  // namespace pelmora
