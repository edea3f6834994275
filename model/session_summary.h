// What a teacher needs to know of a session file without loading it whole: whose it
// is, how far the student got with each material, and the hidden label percentages.
// Everything comes from the record's leading bytes, before the saved spectra.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/session_record.h"
#include "model/sheet_cells.h"

namespace pelmora {

// The bytes of a session file a summary reads: everything before the saved spectra.
constexpr std::size_t SessionSummaryBytes = offsetof(TSessionRecord, SavedAbsorbance);

struct MaterialProgress {
    bool stock = false;  // materials 1 and 2 only
    int solutions = 0;   // of 10
    int spectra = 0;     // of 10

    bool operator==(const MaterialProgress&) const = default;
};

enum class SessionFileState {
    Session,     // a plausible session of the reference its file is named after
    WrongSize,   // shorter or longer than a session record
    Damaged,     // a selection or a string length no screen could have written
    Foreign,     // a session, but of another reference than its name says
    Unreadable,  // the file could not be read at all
    NotRegular,  // a link, folder or special file stands at the name: never opened
};

struct SessionSummary {
    SessionFileState state = SessionFileState::WrongSize;
    std::string reference;    // as stored (record_text.h)
    std::string studentName;  // as stored (record_text.h)
    std::array<MaterialProgress, MaterialCount> materials{};
    std::array<float, 4> labelPercent{};

    bool operator==(const SessionSummary&) const = default;
};

// `leading` holds the first bytes of the file (at most SessionSummaryBytes are read),
// `fileSize` its whole size, `fileReference` the file's name without ".qvs".
SessionSummary SummariseSession(std::string_view leading, std::uint64_t fileSize,
                                std::string_view fileReference);

// Whether the student has done any step: a stock solution, a solution or a spectrum.
bool HoldsWork(const SessionSummary& summary);

// A few words for a file that is not a plausible session ("damaged", ...).
std::string DescribeState(const SessionSummary& summary, std::uint64_t fileSize);
// The same words before the values are put in: the English text, with %1 and %2 where
// the values go, as the catalogues hold it under StateWordsContext (a window shows the
// words in its language, the commands in English).
struct StateWords {
    const char* text;
    std::vector<std::string> values;
};
inline constexpr const char* StateWordsContext = "pelmora::SessionFileState";
StateWords DescribeStateWords(const SessionSummary& summary, std::uint64_t fileSize);

// One line of the class's progress: the summary, and when the file last changed.
struct ProgressEntry {
    std::string fileReference;  // the file's name without ".qvs", as stored
    std::uint64_t fileSize = 0;
    std::string lastChange;  // already formatted
    SessionSummary summary;
    std::string account = {};  // the account whose folder holds it, when each has one
    // The account the answer key gives this session to, when that is another one: the
    // file is a stray, listed as such and never as the student's work.
    std::string keyAccount = {};

    bool operator==(const ProgressEntry&) const = default;
};

// Why the entry cannot be shown as the student's work (a stray file, a file that is not
// a plausible session), in the list's words; empty for one that can.
std::string ProgressEntryProblem(const ProgressEntry& entry);
// Material `m`'s cell of the list: the stock made ("+ ") or not ("- ") for materials 1
// and 2, then solutions prepared / spectra measured ("+ 3/2").
std::string ProgressMaterialCell(const SessionSummary& summary, int m);

// Sorted by reference; a table for the terminal, or a sheet with a header row (the last
// change a date, the counts numbers), or that sheet as a spreadsheet CSV (SheetCsv). An
// account column comes after the reference when any entry has one.
std::string ProgressTable(std::vector<ProgressEntry> entries);
SheetRows ProgressSheet(std::vector<ProgressEntry> entries);
std::string ProgressCsv(std::vector<ProgressEntry> entries);

}  // namespace pelmora
