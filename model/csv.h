// Comma-separated text as spreadsheets write and read it: a field in double quotes
// may hold separators, line breaks and doubled quotes.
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
    char separator = ',';
};

// Reads every record as spreadsheets of any region write them: the separator is a
// semicolon when the first row holds more semicolons than commas, else a comma; a
// UTF-8 byte-order mark at the start is skipped; lines may end in CR LF or LF; blanks
// and tabs around a field are dropped unless inside its quotes; and records whose
// fields are all empty (empty lines, rows of bare separators) are skipped. A quoted
// field that is never closed ends the reading. A field's guard against formulas is
// taken away (UnguardedCell).
CsvTable ReadCsv(std::string_view text);

// The text without the blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);
// A header field as a column name: trimmed, and ASCII letters in lower case.
std::string ColumnNameOf(std::string_view field);

// A spreadsheet opening a CSV file runs a cell that begins with "=", "+", "-" or "@"
// (or a tab or carriage return before one) as a formula: a student's name "=2+3" or
// "=HYPERLINK(...)" would compute or link in the teacher's sheet. Such a text is written
// with a leading apostrophe, the mark OWASP's "CSV Injection" page gives. LibreOffice
// Calc 7.4 imports "'=2+3" with default options as the text '=2+3, apostrophe shown,
// never as a formula (the tests convert a grade CSV with it and read the cell back).
// Excel takes a leading apostrophe as the mark of a text and does not evaluate it
// (MITRE's CWE-1236 names this very mitigation). A number ("-1.25", "+2.00") is left as
// it is, so that it stays a number, and so is a text that cannot start a formula.
bool NeedsFormulaGuard(std::string_view text);
// The text as written into a cell: with the apostrophe when NeedsFormulaGuard, or when
// the text itself begins with an apostrophe that a reader would otherwise take away.
std::string GuardedCell(std::string_view text);
// What GuardedCell undoes: the one leading apostrophe before "=", "+", "-", "@", a tab,
// a carriage return or another apostrophe is taken away. ReadCsv does this to every
// field, so every file written with CsvLine reads back as it was.
std::string_view UnguardedCell(std::string_view field);

// The field as one CSV field (GuardedCell): quoted when it holds a comma, a quote, a
// line break or blanks at either end.
std::string CsvField(std::string_view text);
// The fields joined by commas, without a line end.
std::string CsvLine(const std::vector<std::string>& fields);

// Every CSV file written for a spreadsheet is UTF-8 with a byte-order mark, so that
// Excel and LibreOffice open it with the right letters, and ends each line with CR LF.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view SpreadsheetLineEnd = "\r\n";
// The rows (UTF-8 fields) as such a file: the byte-order mark, then each row's
// CsvLine followed by CR LF.
std::string SpreadsheetCsv(const std::vector<std::vector<std::string>>& rows);

// A number as a spreadsheet of a region with a decimal comma writes it ("1,52"): its
// one comma becomes a point when it has no point. Any other text is returned as it is.
std::string WithDecimalPoint(std::string_view number);

// The note for the columns of a header that a reader ignores:
// note: ignored columns "notes", "colour"
std::string IgnoredColumnsNote(const std::vector<std::string>& columns);

}  // namespace pelmora
