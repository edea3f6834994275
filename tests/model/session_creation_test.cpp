// The supervisor screen's computations: reading and showing label percentages, the
// session text record byte for byte, and the header of a new session file.
#include "model/session_creation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace pelmora {
namespace {

// A text is checked and stored as the nearest float, then shown with two decimals, right-aligned
// in six characters. "2.345" is shown as 2.35 because its float lies slightly above 2.345.
TEST(LabelPercent, AcceptedTextsAreStoredAsFloatAndShownInSixCharacters) {
    struct Case {
        const char* text;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        {"0.1", 0.1F, "  0.10"},  // the float nearest 0.1 lies just above it
        {"3", 3.0F, "  3.00"},
        {"3.0", 3.0F, "  3.00"},
        {" 2.5", 2.5F, "  2.50"},   // leading blank
        {"\t1.5", 1.5F, "  1.50"},  // leading tab
        {"1e0", 1.0F, "  1.00"},
        {"+1.25E-0", 1.25F, "  1.25"},
        {"2.345", 2.345F, "  2.35"},
        {".5", 0.5F, "  0.50"},
        {"3.0000001", 3.0F, "  3.00"},     // rounds to the float 3.0
        {"0.0999999999", 0.1F, "  0.10"},  // rounds to the float nearest 0.1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<float> value = ParseLabelPercent(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.stored);
        EXPECT_EQ(FormatLabelPercent(*value), c.shown);
    }
}

TEST(LabelPercent, RefusedTexts) {
    // The limits apply to the float, not to the digits typed. Near 3 the floats are about
    // 0.00000024 apart, so 3.0000001 becomes 3.0 and passes, while 3.0000002 becomes the next
    // float up and is refused. Blanks may lead but not follow, and a decimal comma is refused at
    // this level.
    for (const char* text :
         {"", " ", "0.09", "0.09999999", "3.01", "3.0000002", "2,5", "2.5 ", "-1", "0", "abc", ".",
          "1e", "1e999", "-1e999", "inf", "nan", "1.0.0", "0x1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseLabelPercent(text).has_value());
    }
}

TEST(SessionTextRecord, ThirteenUtf8LinesAfterAByteOrderMark) {
    SessionTextRecordFields fields;
    fields.reference = "GROUP7";
    fields.password = "Tulip";
    fields.studentName = "Nguy\xE1\xBB\x85n V\xC4\x83n An";  // Nguyễn Văn An, as stored
    // The percentages arrive already formatted to six characters. The record writes them as they
    // are, which explains the three blanks after each colon below.
    fields.percent = {"  1.00", "  0.10", "  2.35", "  3.00"};
    const std::string expected =
        "\xEF\xBB\xBF"
        "Quarv - Software Development Template\r\n"
        "\r\n"
        "Session reference : GROUP7\r\n"
        "Password          : Tulip\r\n"
        "Student names     : Nguy\xE1\xBB\x85n V\xC4\x83n An\r\n"
        "\r\n"
        "Percentage values:\r\n"
        "\r\n"
        "Copolymer 1 - Percentage by weight AMMA :   1.00\r\n"
        "Copolymer 2 - Percentage by weight ACE  :   0.10\r\n"
        "Copolymer 3 - Percentage by weight AMMA :   2.35\r\n"
        "Copolymer 3 - Percentage by weight ACE  :   3.00\r\n"
        "\r\n";
    EXPECT_EQ(SessionTextRecord(fields), expected);
}

TEST(SessionTextRecord, ASessionStoredInWindows1252IsWrittenInUtf8) {
    SessionTextRecordFields fields;
    // No field set here names the encoding; the bytes themselves must show it. 0xD6 opens a
    // two-byte UTF-8 character but nothing follows it, so the text cannot be UTF-8 and is
    // converted. Byte 0x80 is the euro sign in Windows-1252 and takes three bytes in UTF-8.
    fields.reference = "Z\xD6";
    fields.studentName = "Ann \xC5str\xF6m \x80";  // an older file's bytes
    fields.percent = {"  1.00", "  1.00", "  1.00", "  1.00"};
    const std::string text = SessionTextRecord(fields);
    EXPECT_NE(text.find("\r\nSession reference : Z\xC3\x96\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nStudent names     : Ann \xC3\x85str\xC3\xB6m \xE2\x82\xAC\r\n"),
              std::string::npos);
}

// Empty fields keep their lines, and the blank after the colon stays, so the layout does not
// depend on what was filled in.
TEST(SessionTextRecord, EmptyPasswordAndNameEndRightAfterTheColon) {
    SessionTextRecordFields fields;
    fields.reference = "A";
    fields.percent = {"  1.00", "  1.00", "  1.00", "  1.00"};
    const std::string text = SessionTextRecord(fields);
    EXPECT_NE(text.find("\r\nPassword          : \r\nStudent names     : \r\n"), std::string::npos);
}

TEST(SessionHeader, CarriesLayoutVersionProgramVersionAndNames) {
    auto header = std::make_unique<THeaderBlock>();
    // The header starts full of 0x77, so a byte that FillSessionHeader leaves alone cannot pass
    // for a zero.
    std::memset(header.get(), 0x77, sizeof(THeaderBlock));
    FillSessionHeader(*header, "0.12.3");
    EXPECT_EQ(header->Words[0], 1);
    EXPECT_EQ(header->Words[1], 0);
    EXPECT_EQ(header->Words[2], 12);
    EXPECT_EQ(header->Words[3], 3);
    EXPECT_EQ(header->Title.str(), "Quarv Pelmora session file");
    EXPECT_EQ(header->Creator.str(), "Pelmora 0.12.3");
    // The same program writes the same header bytes every time, padding included.
    const auto bytes = reinterpret_cast<const unsigned char*>(header.get());
    // This is the first byte behind the title's text: 16 bytes of words, one length byte, then the
    // 26 characters of the title.
    EXPECT_EQ(bytes[16 + 1 + 26], 0);
    EXPECT_EQ(bytes[113], 0);

    // "Pelmora " takes 8 of the creator's 32 bytes, which leaves 24 for the version. A version
    // that does not start with a number is accepted and gives 0 as its first part.
    FillSessionHeader(*header, "a version string much longer than thirty-two bytes");
    EXPECT_EQ(header->Creator.str().size(), 32U);
    EXPECT_EQ(header->Words[1], 0);
}

TEST(StoreSessionTexts, TheReferenceIsCheckedAsItWillBeStored) {
    struct Case {
        std::string reference;
        SessionCreation::Outcome outcome;
    };
    const std::string cut(32, 'R');
    // The two slashes differ by one place. Behind 32 letters the slash is byte 33 and is cut off
    // before the check; behind 31 it is byte 32, would be stored, and makes the reference bad.
    const Case cases[] = {
        {cut + "/", SessionCreation::Outcome::Stored},  // the "/" is cut off
        {cut.substr(1) + "/", SessionCreation::Outcome::BadReference},
        {"", SessionCreation::Outcome::BadReference},
        {"C:X", SessionCreation::Outcome::BadReference},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        auto record = NewSessionRecord();
        SessionTexts texts{c.reference, "p", "n", {"1", "1", "1", "1"}};
        EXPECT_EQ(StoreSessionTexts(*record, texts, "1.0.0").outcome, c.outcome);
        if (c.outcome == SessionCreation::Outcome::Stored)
            EXPECT_EQ(record->SessionReference.str(), cut);
        else
            EXPECT_EQ(record->SessionReference.length, 0) << "nothing stored";
        EXPECT_EQ(record->HeaderBlock.Words[0], 1) << "the header comes before any check";
    }
}

TEST(StoreSessionTexts, StopsAtTheFirstBadPercentageAndClearsWhatWasThereBefore) {
    auto record = NewSessionRecord();
    // A longer session held before: its bytes must not show through the new one's.
    record->SessionPassword.assign("an old and long password");
    record->Gap1[1] = 0x55;
    // -7 is outside the valid range, so an entry still holding it afterwards was not written.
    for (int n = 1; n <= 4; ++n)
        record->LabelPercent[n] = -7.0F;
    // The third percentage is above 3.0, so storing stops there with two stored. The "2" behind it
    // is valid but not reached. The texts count from 0 and the record from 1: " 1.5" is entry 1
    // here and LabelPercent[2] there.
    const SessionTexts texts{"NEW", "pw", "Kim", {"0.5", " 1.5", "3.5", "2"}};
    const SessionCreation result = StoreSessionTexts(*record, texts, "1.0.0");
    EXPECT_EQ(result.outcome, SessionCreation::Outcome::BadPercent);
    EXPECT_EQ(result.percentsStored, 2);
    EXPECT_EQ(record->LabelPercent[2], 1.5F);
    EXPECT_EQ(record->LabelPercent[3], -7.0F);
    // The password was stored although the percentages failed, so a caller that gets BadPercent
    // holds a partly filled record.
    EXPECT_EQ(record->SessionPassword.str(), "pw");
    // The two letters of "pw" leave 30 of the 32 bytes, and these must be zero, not the rest of
    // the old password.
    const std::string_view behind(record->SessionPassword.chars + 2, 30);
    EXPECT_EQ(behind, std::string(30, '\0'));
    EXPECT_EQ(record->Gap1[1], 0);

    const SessionTextRecordFields fields = TextRecordFieldsOf(*record);
    EXPECT_EQ(fields.reference, "NEW");
    EXPECT_EQ(fields.percent[1], "  1.50");
}

}  // namespace
}  // namespace pelmora
