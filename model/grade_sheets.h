// The two sheets grading reads: the percentages the students reported, and the answer
// key that create-sessions wrote. Both are read as spreadsheets write them (ReadCsv).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/csv.h"

namespace pelmora {

// One student's reported percentages, as read from the results.
struct ReportedResult {
    int line = 0;
    std::string reference;  // UTF-8 as in the file
    // Nothing for a value left empty (not reported) or one that could not be read,
    // which is also a problem of the sheet.
    std::array<std::optional<double>, 4> reported;
};

struct ResultsSheet {
    std::vector<ReportedResult> results;
    std::vector<LineProblem> problems;
    std::vector<std::string> ignoredColumns;  // for IgnoredColumnsNote
    int headerLine = 1;
};

// A header naming "reference" and the four label columns (amma1, ace2, amma3, ace3),
// in any order; other columns are ignored. Each value is read on its own, with a
// decimal point or a decimal comma: a bad one (not a number, or not a percentage from 0
// to 100) is a problem on its line and the row's other values still count. A row without its
// reference is a problem.
ResultsSheet ReadResults(std::string_view csvText);

// One session of the answer key: what was stored when it was made.
struct KeyEntry {
    int line = 0;
    std::string reference;  // UTF-8 as in the file
    std::string name;       // UTF-8; empty when the key has no name column
    std::array<float, 4> percent{};
    // The login name whose sessions folder holds the session, when each account has a
    // folder of its own; empty otherwise, and in keys written before the column was.
    std::string account;
};

struct AnswerKey {
    std::vector<KeyEntry> entries;
    std::vector<LineProblem> problems;
    std::vector<std::string> ignoredColumns;  // for IgnoredColumnsNote
    int headerLine = 1;
};

// The key's header names "reference" and the four label columns, and may name "name",
// "password" and "account"; a row whose reference is empty or whose percentages are not stored
// percentages (0.1 to 3.0) is a problem rather than an entry.
AnswerKey ReadAnswerKey(std::string_view csvText);
// The same from the key's rows as read already (a workbook's sheet, its rows' numbers
// as lines).
AnswerKey ReadAnswerKey(CsvTable table);

}  // namespace pelmora
