// A session file summed up from its leading bytes: progress per material, and the
// files that are not plausible sessions.
#include "model/session_summary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/session_creation.h"

namespace pelmora {
namespace {

// Starts from a new record and sets the two strings that the summary reports or compares, so a
// test needs to set just the fields it is about.
std::unique_ptr<TSessionRecord> Session(const char* reference, const char* name) {
    auto record = NewSessionRecord();
    record->SessionReference.assign(reference);
    record->StudentName.assign(name);
    return record;
}

// Views the record's own memory without copying, so the record must outlive the view and later
// changes to it show through. The default count stops at the part that a summary needs.
std::string_view Bytes(const TSessionRecord& record, std::size_t count = SessionSummaryBytes) {
    return {reinterpret_cast<const char*>(&record), count};
}

TEST(SessionSummary, CountsWhatEachMaterialHas) {
    auto r = Session("G1", "Ann");
    r->StockPrepared[2] = 1;
    // Measurements 1 and 10 are the two ends of the row, so a count that starts or stops one short
    // gives 1 instead of 2.
    r->SolutionPrepared[2][1] = r->SolutionPrepared[2][10] = 1;
    r->SpectrumMeasured[2][10] = 7;  // any non-zero byte is set
    r->SolutionPrepared[5][3] = r->SpectrumMeasured[5][3] = 1;
    r->LabelPercent[4] = 2.5F;
    // Only the leading bytes are given: the spectra are not needed.
    const SessionSummary s = SummariseSession(Bytes(*r), SessionRecordSize, "G1");
    EXPECT_EQ(s.state, SessionFileState::Session);
    EXPECT_EQ(s.studentName, "Ann");
    // The summary's arrays count from 0 while the record counts from 1: materials[1] reports the
    // record's material 2, and labelPercent[3] its LabelPercent[4].
    EXPECT_FALSE(s.materials[0].stock);
    EXPECT_TRUE(s.materials[1].stock);
    EXPECT_EQ(s.materials[1].solutions, 2);
    EXPECT_EQ(s.materials[1].spectra, 1);
    EXPECT_EQ(s.materials[4].solutions, 1);
    EXPECT_EQ(s.materials[4].spectra, 1);
    // Counts are not negative, so a zero sum shows that both are zero.
    EXPECT_EQ(s.materials[0].solutions + s.materials[2].spectra, 0);
    EXPECT_EQ(s.labelPercent[3], 2.5F);
}

TEST(SessionSummary, FilesThatAreNotPlausibleSessions) {
    auto good = Session("G1", "Ann");
    auto outOfRange = Session("G1", "Ann");
    outOfRange->CurrentMeasurement[3] = 11;
    auto longString = Session("G1", "Ann");
    // One more than the 32 characters the string can hold. The summary reports such a file as
    // damaged, although str() on its own would cut the length down.
    longString->StudentName.length = 33;
    auto olderVersion = Session("Z\xD6", "Ann");  // the reference in Windows-1252
    // The views point into the records created above, which therefore have to stay alive until the
    // loop has run. The size is given separately from the leading bytes, which is how a file one
    // byte too long can have perfectly good leading bytes and still be refused.
    struct Case {
        const char* name;
        std::string_view leading;
        std::uint64_t size;
        const char* fileReference;
        SessionFileState state;
    };
    const Case cases[] = {
        {"short", Bytes(*good, 1000), 1000, "G1", SessionFileState::WrongSize},
        {"one byte too long", Bytes(*good), SessionRecordSize + 1, "G1",
         SessionFileState::WrongSize},
        {"empty", {}, 0, "G1", SessionFileState::WrongSize},
        {"selection out of range", Bytes(*outOfRange), SessionRecordSize, "G1",
         SessionFileState::Damaged},
        {"string too long", Bytes(*longString), SessionRecordSize, "G1", SessionFileState::Damaged},
        {"renamed", Bytes(*good), SessionRecordSize, "G2", SessionFileState::Foreign},
        // File names are UTF-8.
        {"older version", Bytes(*olderVersion), SessionRecordSize, "Z\xC3\x96",
         SessionFileState::Session},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure, since the states alone would not tell which row went
        // wrong.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SummariseSession(c.leading, c.size, c.fileReference).state, c.state);
    }
}

TEST(SessionSummary, TheListIsSortedAndNamesDamagedFiles) {
    // The quotes and the comma force CSV quoting: the field is wrapped in quotes and each inner
    // quote is doubled. The text table further down shows the same name unchanged.
    auto worked = Session("B", "Bo \"B\", Lee");
    worked->StockPrepared[1] = 1;
    worked->SolutionPrepared[1][2] = worked->SpectrumMeasured[1][2] = 1;
    std::vector<ProgressEntry> entries;
    // C is added before B, so B coming first in the output shows that the list is sorted and not
    // kept in the order given.
    entries.push_back({"C", 10, "2024-05-02 09:00", SummariseSession({}, 10, "C")});
    entries.push_back({"B", SessionRecordSize, "2024-05-01 10:22",
                       SummariseSession(Bytes(*worked), SessionRecordSize, "B")});
    // The whole text is compared, including the UTF-8 byte order mark and the CRLF line ends. The
    // row for C keeps its twelve progress columns as empty fields, so it has 16 columns like the
    // header; its state is quoted because the message contains a comma.
    EXPECT_EQ(ProgressCsv(entries),
              "\xEF\xBB\xBFreference,name,last_change,state,ammp_stock,ammp_solutions,ammp_spectra,"
              "acenaphthene_stock,acenaphthene_solutions,acenaphthene_spectra,"
              "copolymer1_solutions,copolymer1_spectra,copolymer2_solutions,copolymer2_spectra,"
              "copolymer3_solutions,copolymer3_spectra\r\n"
              "B,\"Bo \"\"B\"\", Lee\",2024-05-01 10:22,session,yes,1,1,no,0,0,0,0,0,0,0,0\r\n"
              "C,,2024-05-02 09:00,\"not a session file: 10 bytes, not 482632\",,,,,,,,,,,,\r\n");
    // The table is searched for fragments instead of compared whole. A leading newline in the
    // pattern ties the reference to the start of a line.
    const std::string table = ProgressTable(entries);
    EXPECT_NE(table.find("\nB          Bo \"B\", Lee    "), std::string::npos) << table;
    EXPECT_NE(table.find("  2024-05-01 10:22  + 1/1  - 0/0         0/0"), std::string::npos)
        << table;
    // A file that is not a session shows its reason in brackets where the name would stand.
    EXPECT_NE(table.find("\nC          (not a session file"), std::string::npos) << table;
}

}  // namespace
}  // namespace pelmora
