// A class roster for creating many sessions at once: reading it, the random values
// for what it leaves empty, every row checked by the supervisor screen's own rules,
// and the answer key of what was stored.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/csv.h"
#include "model/session_creation.h"
#include "model/session_record.h"
#include "model/sheet_cells.h"

namespace pelmora {

// The column names of the four label percentages, in the supervisor screen's order.
inline constexpr std::array<std::string_view, 4> LabelColumns = {"amma1", "ace2", "amma3", "ace3"};

// One student as the roster gives it, in UTF-8; an empty text is left to be drawn.
struct RosterRow {
    int line = 0;
    std::string reference;
    std::string password;
    std::string name;
    std::string account;  // the login name whose folder gets the session; may be empty
    std::array<std::string, 4> percent;
};

struct Roster {
    std::vector<RosterRow> rows;
    std::vector<LineProblem> problems;
    // Header names of the columns that are not the roster's, lower case, each once, in
    // their order; for IgnoredColumnsNote.
    std::vector<std::string> ignoredColumns;
    int headerLine = 1;
};

// A header row naming reference, password and name, and any of account and the four
// percentage columns, in any order, separated as ReadCsv reads them; other columns are
// ignored. Rows missing one of the roster's fields, or holding text that is not UTF-8,
// are problems rather than rows.
Roster ReadRoster(std::string_view csvText);

// A login name as POSIX systems accept it portably: letters, digits, ".", "_" and "-",
// not "-" first, not digits only, at most 32 characters, an optional "$" at the end.
constexpr std::size_t MaxLoginNameLength = 32;
bool IsLoginName(std::string_view name);

// The characters of a drawn password: letters and digits without the look-alikes
// 0, O, 1, l and I.
inline constexpr std::string_view PasswordAlphabet =
    "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
constexpr int DrawnPasswordLength = 8;

// The random values of a roster. Every row takes the same number of draws whether it
// uses them or not, so filling in one row's value leaves the others' as they were.
class SessionDraws {
public:
    explicit SessionDraws(std::uint64_t seed) : generator_(seed) {}
    // The text of a percentage from 0.10 to 3.00 in steps of 0.01, as if typed.
    std::string Percent();
    std::string Password();

private:
    std::uint64_t Below(std::uint64_t bound);
    std::mt19937_64 generator_;
};

// One session to create: the texts as if typed on the supervisor screen.
struct PlannedSession {
    int line = 0;
    SessionTexts texts;
    std::string account;  // a login name, or empty
};

struct RosterPlan {
    std::vector<PlannedSession> sessions;
    std::vector<LineProblem> problems;  // sorted by line
    // A text longer than a session holds is cut to what the record stores and said
    // here, by line; the session is still made, with the texts as stored.
    std::vector<LineProblem> notes;
};

// Checks every row and fills its empty percentages and password from `draws`. The
// texts of a planned session are those its record will hold (cut to 32 bytes), so
// that the key, the slips and the summary show what the student will see. The
// references must already be in capitals, as the reference edit makes them. A
// percentage may have a decimal comma, as spreadsheets of many regions write it.
RosterPlan PlanSessions(const std::vector<RosterRow>& rows, SessionDraws& draws);

// A stored percentage in the fewest digits that read back as the same float.
std::string StoredPercentText(float value);

// The answer key's column names, and one session's line, as stored in its record. The
// last column, account, names the account whose folder holds the session when each
// account has a folder of its own, and is empty otherwise; keys of earlier versions
// end before it.
std::string AnswerKeyHeader();
std::string AnswerKeyLine(const TSessionRecord& record, std::string_view account = {});
// The key's rows, the header first, as a sheet: the percentages as numbers.
SheetRows AnswerKeySheet(const std::vector<std::vector<std::string>>& rows);

}  // namespace pelmora
