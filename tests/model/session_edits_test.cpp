// The three delete operations of the session control screen, checked byte by byte
// against the file layout's offsets: what must change changes to its start value,
// and nothing else in the 482,632 bytes moves.
#include "model/session_edits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelmora {
namespace {

using Image = std::vector<unsigned char>;

// Every byte 0x5A: no field starts at its start value, so a missed field shows.
std::unique_ptr<TSessionRecord> PatternRecord() {
    auto record = std::make_unique<TSessionRecord>();
    std::memset(record.get(), 0x5A, sizeof(TSessionRecord));
    return record;
}

// Copies the bytes, so the image keeps the state before an edit even when the record changes
// afterwards.
Image ImageOf(const TSessionRecord& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return Image(bytes, bytes + sizeof(TSessionRecord));
}

template <typename T>
void Put(Image& image, std::size_t offset, T value) {
    // memcpy writes the value at any byte offset, with no demand on alignment or on the type
    // stored there.
    std::memcpy(image.data() + offset, &value, sizeof(T));
}

// Offsets written out from the file layout, independently of the record struct.
std::size_t Cell(int m, int k) {
    return static_cast<std::size_t>((m - 1) * 10 + (k - 1));
}
// The same for tables that hold just materials 3 to 5, so (3,1) is 0 and (5,10) is 29. A smaller m
// would give a negative place, which wraps to a huge offset.
std::size_t PolymerCell(int m, int k) {
    return static_cast<std::size_t>((m - 3) * 10 + (k - 1));
}

void ExpectScanReset(Image& e, int m, int k, std::int32_t speedAndMode) {
    const std::size_t c = Cell(m, k);
    Put<std::int32_t>(e, 1432 + c * 4, 200);
    Put<std::int32_t>(e, 1632 + c * 4, 800);
    Put<std::int32_t>(e, 1832 + c * 4, speedAndMode);
    Put<std::int32_t>(e, 2032 + c * 4, speedAndMode);
    // Each of the 50 scans has 1201 floats, so one table takes 50 x 1201 x 4 = 240,200 bytes. That
    // is the distance from 2232 to 242432, and the second table ends at byte 482,632, the end of
    // the record.
    for (std::size_t i = 0; i < 1201; ++i) {
        Put<float>(e, 2232 + (c * 1201 + i) * 4, 0.0F);
        Put<float>(e, 242432 + (c * 1201 + i) * 4, 1.0F);
    }
}

void ExpectSpectrumDeleted(Image& e, int m, int k) {
    // Only the byte at 308 is cleared. The one at 258 belongs to the solution, which outlives its
    // spectrum.
    e[308 + Cell(m, k)] = 0;
    ExpectScanReset(e, m, k, 1);
}

void ExpectDilutionCleared(Image& e, int m, int k) {
    // These tables are 80 bytes apart, room for materials 1 and 2 alone. Four zero bytes mean 0
    // both as an integer and as a float, so one type serves for each field.
    for (std::size_t field : {392U, 472U, 552U, 632U})
        Put<std::int32_t>(e, field + Cell(m, k) * 4, 0);
}

void ExpectSolutionDeleted(Image& e, int m, int k) {
    e[258 + Cell(m, k)] = 0;
    e[308 + Cell(m, k)] = 0;
    // The last argument is 0 here but 1 when a spectrum or a stock is deleted; the three
    // operations do not leave the same start values.
    ExpectScanReset(e, m, k, 0);
    // The split keeps offsets inside their tables. For material 3 the first dilution table would
    // be addressed at 392 + 20 x 4 = 472, which is already the next one.
    if (m <= 2) {
        ExpectDilutionCleared(e, m, k);
        return;
    }
    for (std::size_t field : {712U, 832U, 952U, 1072U, 1192U, 1312U})
        Put<std::int32_t>(e, field + PolymerCell(m, k) * 4, 0);
}

void ExpectStockDeleted(Image& e, int m) {
    const auto s = static_cast<std::size_t>(m - 1);
    Put<std::int32_t>(e, 236 + s * 4, 1);
    e[256 + s] = 0;
    for (std::size_t field : {360U, 368U, 376U, 384U})
        Put<std::int32_t>(e, field + s * 4, 0);
    // A stock takes its ten solutions and their spectra with it, since they were diluted from it.
    for (int j = 1; j <= 10; ++j) {
        e[258 + Cell(m, j)] = 0;
        e[308 + Cell(m, j)] = 0;
        ExpectDilutionCleared(e, m, j);
        ExpectScanReset(e, m, j, 1);
    }
}

// Names the first differing byte, which can be looked up in the layout; comparing the images
// directly would print long lists of bytes. An empty text means they are equal. Both images must
// have the same size.
std::string FirstDifference(const Image& actual, const Image& expected) {
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return "first difference at byte " + std::to_string(i);
    return {};
}

struct Case {
    const char* name;
    std::function<void(TSessionRecord&)> edit;
    std::function<void(Image&)> expect;  // empty: the record must not change
};

TEST(SessionEdits, ChangeExactlyTheirFieldsAndNothingElse) {
    // The valid cases include the ends of the tables, such as 2/10, 3/1 and 5/10, where a wrong
    // index would reach into a neighbour. The last five have a material or solution out of range
    // and must do nothing.
    const Case cases[] = {
        {"stock of AMMP", [](auto& r) { DeleteStockSolution(r, 1); },
         [](Image& e) { ExpectStockDeleted(e, 1); }},
        {"stock of Acenaphthene", [](auto& r) { DeleteStockSolution(r, 2); },
         [](Image& e) { ExpectStockDeleted(e, 2); }},
        {"solution 1/3", [](auto& r) { DeleteSolution(r, 1, 3); },
         [](Image& e) { ExpectSolutionDeleted(e, 1, 3); }},
        {"solution 2/10", [](auto& r) { DeleteSolution(r, 2, 10); },
         [](Image& e) { ExpectSolutionDeleted(e, 2, 10); }},
        {"solution 3/1", [](auto& r) { DeleteSolution(r, 3, 1); },
         [](Image& e) { ExpectSolutionDeleted(e, 3, 1); }},
        {"solution 5/10", [](auto& r) { DeleteSolution(r, 5, 10); },
         [](Image& e) { ExpectSolutionDeleted(e, 5, 10); }},
        {"spectrum 1/1", [](auto& r) { DeleteSpectrum(r, 1, 1); },
         [](Image& e) { ExpectSpectrumDeleted(e, 1, 1); }},
        {"spectrum 4/7", [](auto& r) { DeleteSpectrum(r, 4, 7); },
         [](Image& e) { ExpectSpectrumDeleted(e, 4, 7); }},
        {"stock of a copolymer", [](auto& r) { DeleteStockSolution(r, 3); }, {}},
        {"stock of material 0", [](auto& r) { DeleteStockSolution(r, 0); }, {}},
        {"solution of material 6", [](auto& r) { DeleteSolution(r, 6, 1); }, {}},
        {"solution 11", [](auto& r) { DeleteSolution(r, 1, 11); }, {}},
        {"spectrum 0", [](auto& r) { DeleteSpectrum(r, 5, 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = PatternRecord();
        // The expected image is taken before the edit and changed by the offsets alone. With no
        // expect function it stays as it was, so the comparison then proves that the edit changed
        // nothing. Calling an empty std::function would throw, hence the test.
        Image expected = ImageOf(*record);
        if (c.expect)
            c.expect(expected);
        c.edit(*record);
        EXPECT_EQ(FirstDifference(ImageOf(*record), expected), "");
    }
}

TEST(SessionEdits, DeletingAStockKeepsTheOtherCompoundsMeasurementNumber) {
    auto record = PatternRecord();
    // Different numbers, neither of them 1, show both that the deleted stock's entry is reset and
    // that the other is left alone.
    record->CurrentMeasurement[1] = 7;
    record->CurrentMeasurement[2] = 4;
    DeleteStockSolution(*record, 2);
    EXPECT_EQ(record->CurrentMeasurement[1], 7);
    EXPECT_EQ(record->CurrentMeasurement[2], 1);
}

}  // namespace
}  // namespace pelmora
