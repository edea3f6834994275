// Comma-separated text as spreadsheets write and read it: a field in double quotes
// may hold commas, line breaks and doubled quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

struct CsvRecord {
    int line = 0;  // the line of the file the record starts on, from 1
    std::vector<std::string> fields;
};

// Something wrong on a line of an input file, said in a few words.
struct LineProblem {
    int line = 0;
    std::string reason;
};

// Sorts problems by line, keeping the order of those on one line.
void SortProblems(std::vector<LineProblem>& problems);

struct CsvTable {
    std::vector<CsvRecord> records;
    std::vector<LineProblem> problems;  // records that could not be read are left out
};

// Reads every record; a UTF-8 byte-order mark at the start is skipped, lines may end
// in CR LF or LF, and empty lines are skipped. A quoted field that is never closed
// ends the reading.
CsvTable ReadCsv(std::string_view text);

// The text without the blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);
// A header field as a column name: trimmed, and ASCII letters in lower case.
std::string ColumnNameOf(std::string_view field);

// The field as one CSV field: quoted when it holds a comma, a quote, a line break or
// blanks at either end.
std::string CsvField(std::string_view text);
// The fields joined by commas, without a line end.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace pelmora
