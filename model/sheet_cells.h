// The teacher's sheets (grades, progress, the answer key) as typed cells: the CSV
// writes each cell's text, and a workbook writes the same text as the number or date
// it stands for, so that a spreadsheet of any region reads the values as values.
#pragma once

#include <string>
#include <vector>

namespace pelmora {

struct SheetCell {
    enum class Kind {
        Text,
        // A decimal with a point ("-2.13", "52.8", "7"): a number showing as many
        // decimals as the text has. An empty text is an empty cell.
        Number,
        // "yyyy-mm-dd hh:mm", local time.
        DateTime,
    };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8, exactly as the CSV holds it
};

using SheetRows = std::vector<std::vector<SheetCell>>;

inline SheetCell TextCell(std::string text) {
    return {SheetCell::Kind::Text, std::move(text)};
}
inline SheetCell NumberCell(std::string text) {
    return {SheetCell::Kind::Number, std::move(text)};
}
inline SheetCell DateTimeCell(std::string text) {
    return {SheetCell::Kind::DateTime, std::move(text)};
}

// Every cell a text cell.
std::vector<SheetCell> TextCells(const std::vector<std::string>& texts);

// The rows as a spreadsheet CSV file (SpreadsheetCsv) of the cells' texts.
std::string SheetCsv(const SheetRows& rows);

}  // namespace pelmora
