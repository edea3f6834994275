// Session strings are bytes in the session file and Unicode in the program. This one
// pair converts them, for every screen, writer and pelmora-admin: the program stores
// UTF-8, and reads bytes that are not valid UTF-8 as Windows-1252, the code page of the
// files older versions and other programs made. Text in the program is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// The bytes to store for a text: its UTF-8, unchanged. Nothing when `utf8` is not
// valid UTF-8 (a file in another code page), so that a caller can say so.
std::optional<std::string> RecordStringFromUtf8(std::string_view utf8);

// The text of stored bytes: the bytes themselves when they are valid UTF-8, otherwise
// each byte read as Windows-1252.
std::string Utf8FromRecordString(std::string_view bytes);

// True when `bytes` is valid UTF-8: no malformed, overlong or surrogate sequence.
bool IsUtf8(std::string_view bytes);

// A text for a terminal, with nothing in it that a terminal would act on rather than
// show: control characters become "\n", "\r", "\t" or "\x1b", the C1 controls, line
// separators and the marks that reorder a line "\u0085" or "\u202e", and bytes that are
// not UTF-8 (a file name may hold any) "\xff". Any other text is returned unchanged, so
// a name reads as typed and an escaped one still shows which file it is.
std::string EscapedForTerminal(std::string_view utf8);
// True for the characters EscapedForTerminal escapes: control characters, and the marks
// that reorder or break a line.
bool NeedsTerminalEscape(char32_t codePoint);

// The text of stored bytes for a terminal: the text of the bytes (as
// Utf8FromRecordString reads them), escaped as EscapedForTerminal does.
std::string PrintableUtf8FromRecordString(std::string_view bytes);
// The same in double quotes, as messages name a reference or a value: "AB12".
std::string QuotedPrintable(std::string_view bytes);

// The number of characters, for lining up columns.
std::size_t Utf8Length(std::string_view utf8);

// The longest start of `bytes` of at most `limit` bytes that ends between two
// characters: a UTF-8 text is never cut inside a letter's bytes, nor between a letter
// and the accents typed after it. Bytes that are not UTF-8 are cut at `limit`.
std::string_view CutAtCharacter(std::string_view bytes, std::size_t limit);

}  // namespace pelmora
