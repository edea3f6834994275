// Session strings: UTF-8 stored as typed, older Windows-1252 bytes still read, the
// record's 32-byte cut, and what a terminal is shown.
#include "model/record_text.h"

#include <gtest/gtest.h>

#include "model/session_creation.h"

namespace pelmora {
namespace {

TEST(SessionStrings, TextInAnyScriptIsStoredAsItsUtf8AndReadBackAsTyped) {
    for (const char* text :
         {"Nguy\xE1\xBB\x85n V\xC4\x83n An", "\xC5\x81ukasz W\xC3\xB3jcik",
          "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", "Zo\xC3\xAB \xF0\x9F\x98\x80", "plain", ""}) {
        SCOPED_TRACE(text);
        const std::optional<std::string> stored = RecordStringFromUtf8(text);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, text);
        EXPECT_EQ(Utf8FromRecordString(*stored), text);
    }
    for (const char* bad : {"\xE9t\xE9", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(RecordStringFromUtf8(bad).has_value()) << "not UTF-8: " << bad;
}

TEST(SessionStrings, BytesThatAreNotUtf8ReadAsWindows1252) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zo\xEB", "Zo\xC3\xAB"},                                              // Latin-1 letters
        {"\x80 5, \x8C\x9C\x9F", "\xE2\x82\xAC 5, \xC5\x92\xC5\x93\xC5\xB8"},  // € Œ œ Ÿ
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
        // One byte that is not UTF-8 makes the whole string Windows-1252.
        {"Jos\xE9 \xC3\xA9", "Jos\xC3\xA9 \xC3\x83\xC2\xA9"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Utf8FromRecordString(bytes), text) << bytes;
}

TEST(SessionStrings, TheRecordsCutNeverSplitsACharacter) {
    const std::string a30(30, 'a');
    const std::string a31(31, 'a');
    struct Case {
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        {a30 + "\xC5\x82", a30 + "\xC5\x82"},  // ł ends at byte 32
        {a31 + "\xC5\x82", a31},               // ł would straddle it
        {a30 + "\xE1\xBB\x85x", a30},          // ễ, three bytes
        {a30 + "\xF0\x9F\x98\x80", a30},       // four bytes
        {a31 + "e\xCC\x81", a31},              // e and its accent typed after it
        {a30.substr(1) + "e\xCC\x81z", a30.substr(1) + "e\xCC\x81"},  // both fit: kept
        {std::string(40, '\xE9'), std::string(32, '\xE9')},           // not UTF-8: the bytes
        {std::string(40, 'R'), std::string(32, 'R')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CutToSessionText(c.text), c.stored);
    }
}

TEST(SessionStrings, ATerminalIsShownNoControlCharacters) {
    // A name a student or a file name chose reaches the teacher's terminal: nothing in it
    // may move the cursor, colour the screen, start a line or reverse one, and what was
    // escaped still shows which character it was.
    const std::pair<const char*, const char*> escaped[] = {
        {"a\x1B[2Jb", "a\\x1b[2Jb"},
        {"OK\nall files OK\r", "OK\\nall files OK\\r"},
        {"a\tb\x7F", "a\\tb\\x7f"},
        {"x\xC2\x9B"
         "2Jy",
         "x\\u009b2Jy"},  // the one-character escape of UTF-8 terminals
        {"abc\xE2\x80\xAE"
         "fed",
         "abc\\u202efed"},                                   // right-to-left override
        {"a\xE2\x81\xA6z\xE2\x80\x8F", "a\\u2066z\\u200f"},  // isolate, right-to-left mark
        {"line\xE2\x80\xA8two", "line\\u2028two"},
        {"gr\xFCn\xFF", "gr\\xfcn\\xff"},  // not UTF-8: a file name's bytes
        {"Nguy\xE1\xBB\x85n \\ \"x\"", "Nguy\xE1\xBB\x85n \\ \"x\""},
    };
    for (const auto& [text, shown] : escaped)
        EXPECT_EQ(EscapedForTerminal(text), shown) << text;

    // Stored bytes are read as the screens read them first: Windows-1252 where they are
    // not UTF-8, so 0x85 is an ellipsis there, not a control.
    const std::pair<const char*, const char*> stored[] = {
        {"a\x1B[2Jb\x85", "a\\x1b[2Jb\xE2\x80\xA6"},
        {"x\xC2\x9B"
         "2Jy",
         "x\\u009b2Jy"},
    };
    for (const auto& [bytes, shown] : stored)
        EXPECT_EQ(PrintableUtf8FromRecordString(bytes), shown) << bytes;
}

}  // namespace
}  // namespace pelmora
