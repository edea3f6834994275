/*
 * Checks that a session record has the byte layout of the session file, and that the functions
 * working on it respect that layout. Records are first filled with a recognisable byte pattern,
 * then a call is made, and the bytes or fields are compared with what they should hold. Numeric
 * offsets are written out here on purpose, so a moved or resized field fails a test instead of
 * quietly changing the file format. The last tests cover the range check on selections, the
 * fixed-capacity string and the building of file names from a session reference.
 */
#include "model/session_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "model/session_files.h"

namespace pelmora {
namespace {

// Subtracts addresses as char pointers, so the result is in bytes whatever the field's type. The
// field must lie inside r.
std::ptrdiff_t OffsetOf(const TSessionRecord& r, const void* field) {
    return static_cast<const char*>(field) - reinterpret_cast<const char*>(&r);
}

TEST(SessionRecordLayout, ElementPositionsMatchTheFileFormat) {
    auto r = std::make_unique<TSessionRecord>();
    struct Case {
        const void* field;
        std::ptrdiff_t offset;
    };
    // The arrays are indexed from 1 and stored row by row. SavedAbsorbance starts at byte 2232 and
    // one curve takes 1201 x 4 = 4804 bytes, so [2][3] has 12 curves before it: 2232 + 12 x 4804 =
    // 59880.
    const Case cases[] = {
        {&r->SavedAbsorbance[2][3][0], 59880},
        {&r->SavedTransmittance[1][1][0], 242432},
        {&r->ScanSpeed[5][10], 2028},
        {&r->SolutionPrepared[5][10], 258 + 49},
        {&r->SpectrumMeasured[2][1], 308 + 10},
        {&r->DilutionFactor[2][10], 632 + 19 * 4},
        {&r->PolymerWeight[3][1], 712},
        {&r->PolymerConcentration[5][10], 1312 + 29 * 4},
        {&r->LabelPercent[4], 216 + 12},
        {&r->CurrentMeasurement[5], 236 + 16},
        {&r->SavedTransmittance[5][10][1200], 482628},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OffsetOf(*r, c.field), c.offset);
}

// One index is too high for a material, one too low (polymer rows start at 3) and one is just past
// the last curve point, 1200. The empty pattern accepts whatever the dying process prints.
TEST(SessionRecordLayout, IndexOutsideAFieldStopsTheProgram) {
    auto r = std::make_unique<TSessionRecord>();
    EXPECT_DEATH(r->StockWeight[3] = 1.0F, "");
    EXPECT_DEATH(r->PolymerFlask[2][1] = 1, "");
    EXPECT_DEATH(r->SavedAbsorbance[1][1][1201] = 1.0F, "");
}

TEST(ResetSessionRecord, SetsTheWorkToStartValuesAndKeepsIdentityAndGaps) {
    auto r = std::make_unique<TSessionRecord>();
    // A non-zero pattern makes a field that the reset forgets stand out; a zeroed record would
    // hide a missed zero.
    std::memset(r.get(), 0xA5, sizeof(TSessionRecord));
    r->SessionReference.assign("REF");
    r->LabelPercent[3] = 2.5F;
    // The copy is taken after the reference and label are set, so the byte comparison below covers
    // these values too.
    const auto before = std::make_unique<TSessionRecord>(*r);

    ResetSessionRecord(*r);

    // Everything before CurrentMaterial, and both gaps, stay byte for byte.
    EXPECT_EQ(std::memcmp(r.get(), before.get(), 232), 0);
    EXPECT_EQ(std::memcmp(r->Gap2, before->Gap2, 2), 0);
    EXPECT_EQ(r->CurrentMaterial, 1);
    for (int m = 1; m <= 5; ++m) {
        EXPECT_EQ(r->CurrentMeasurement[m], 1);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(r->SolutionPrepared[m][k], 0);
            EXPECT_EQ(r->SpectrumMeasured[m][k], 0);
            EXPECT_EQ(r->ScanStart[m][k], 200);
            EXPECT_EQ(r->ScanEnd[m][k], 800);
            EXPECT_EQ(r->ScanSpeed[m][k], 1);
            EXPECT_EQ(r->MeasurementMode[m][k], 1);
            // Absorbance 0 and transmittance 1 describe the same blank curve, since A = -log10(T).
            // ASSERT ends the test at the first wrong point instead of reporting up to 120100 of
            // them.
            for (int i = 0; i <= 1200; ++i) {
                ASSERT_EQ(r->SavedAbsorbance[m][k][i], 0.0F);
                ASSERT_EQ(r->SavedTransmittance[m][k][i], 1.0F);
            }
        }
    }
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(r->StockPrepared[m], 0);
        EXPECT_EQ(r->StockWeight[m], 0.0F);
        EXPECT_EQ(r->StockFlask[m], 0);
        EXPECT_EQ(r->DilutionPipette[m][10], 0);
        EXPECT_EQ(r->DilutionFactor[m][10], 0.0F);
    }
    EXPECT_EQ(r->PolymerWait[5][10], 0);
    EXPECT_EQ(r->PolymerConcentration[3][1], 0.0F);
    EXPECT_EQ(r->SessionReference.str(), "REF");
    EXPECT_EQ(r->LabelPercent[3], 2.5F);
}

// The whole record after a reset, built from the file layout's offsets: every field
// from CurrentMaterial on gets its start value, and no other byte changes.
TEST(ResetSessionRecord, ChangesEveryWorkFieldAndNoOtherByte) {
    auto r = std::make_unique<TSessionRecord>();
    std::memset(r.get(), 0x5A, sizeof(TSessionRecord));
    std::vector<unsigned char> expected(sizeof(TSessionRecord), 0x5A);
    // Writes value repeatedly over the half-open byte range [from, to). The step is the size of
    // the value's type, so the literal's type must match the field width: 232 to 256 with int32
    // gives six elements.
    const auto fill = [&expected](std::size_t from, std::size_t to, auto value) {
        for (std::size_t at = from; at < to; at += sizeof value)
            std::memcpy(expected.data() + at, &value, sizeof value);
    };
    fill(232, 256, std::int32_t{1});   // CurrentMaterial, CurrentMeasurement[1..5]
    // 2 + 50 + 50 single-byte flags end at 358. Bytes 358 and 359 are left out of the fills, so
    // they must still hold the 0x5A pattern.
    fill(256, 358, std::uint8_t{0});   // StockPrepared, SolutionPrepared, SpectrumMeasured
    // Integer zero also serves the float fields in this range, because 0.0F has all bits clear.
    fill(360, 1432, std::int32_t{0});  // stock, dilution and polymer fields
    fill(1432, 1632, std::int32_t{200});
    fill(1632, 1832, std::int32_t{800});
    fill(1832, 2232, std::int32_t{1});  // ScanSpeed, MeasurementMode
    fill(2232, 242432, 0.0F);
    fill(242432, 482632, 1.0F);

    ResetSessionRecord(*r);

    const auto* actual = reinterpret_cast<const unsigned char*>(r.get());
    // Stops at the first differing byte, whose position in the failure message can be looked up in
    // the ranges above.
    const auto first = std::mismatch(expected.begin(), expected.end(), actual).first;
    EXPECT_EQ(first, expected.end()) << "first difference at byte " << (first - expected.begin());
}

TEST(IsPlausibleSessionRecord, AcceptsOnlySelectionsInRange) {
    auto r = std::make_unique<TSessionRecord>();
    ResetSessionRecord(*r);
    EXPECT_TRUE(IsPlausibleSessionRecord(*r));
    for (int material : {0, 6, -1}) {
        r->CurrentMaterial = material;
        EXPECT_FALSE(IsPlausibleSessionRecord(*r)) << material;
    }
    // Puts the material back in range; otherwise the checks below would be refused because of the
    // material and prove nothing about the measurement.
    r->CurrentMaterial = 5;
    for (int measurement : {0, 11}) {
        // Slot 4 is not the selected material 5, so this also shows that a bad measurement is
        // caught in a slot that is not in use.
        r->CurrentMeasurement[4] = measurement;
        EXPECT_FALSE(IsPlausibleSessionRecord(*r)) << measurement;
    }
}

TEST(ShortString, KeepsAtMostItsCapacityAndTheBytesBehind) {
    ShortString<32> s{};
    // Fills the characters with a known letter, so that leftovers from before an assign can be
    // told from what it wrote.
    std::memset(s.chars, 'x', sizeof s.chars);
    s.assign(std::string(40, 'A'));
    EXPECT_EQ(s.length, 32);
    EXPECT_EQ(s.str(), std::string(32, 'A'));
    s.assign("BC");
    EXPECT_EQ(s.str(), "BC");
    EXPECT_EQ(s.chars[2], 'A');  // not significant, but kept as it was
    s.length = 200;              // a damaged length byte reads no further than 32
    EXPECT_EQ(s.str().size(), 32U);
}

TEST(SessionFileName, StaysInsideTheSessionsFolder) {
    EXPECT_EQ(SessionFileName("ABC"), "Sessions/ABC.qvs");
    EXPECT_EQ(SessionTextRecordName("ABC"), "Sessions/ABC.txt");
    EXPECT_EQ(SessionFileName(""), "Sessions/.qvs");
    // Two dots are harmless as part of a longer name: with the extension added they name a file,
    // not the parent folder.
    EXPECT_EQ(SessionFileName(".."), "Sessions/...qvs");
    // Separators, the drive colon and control characters give an empty optional instead of a
    // cleaned-up name.
    for (const char* refused : {"A/B", "..\\X", "C:X", "A\tB", "A\nB", "\x7F"})
        EXPECT_FALSE(SessionFileName(refused).has_value()) << refused;
}

}  // namespace
}  // namespace pelmora
