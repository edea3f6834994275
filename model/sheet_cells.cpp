#include "model/sheet_cells.h"

#include "model/csv.h"

namespace pelmora {

std::vector<SheetCell> TextCells(const std::vector<std::string>& texts) {
    std::vector<SheetCell> cells;
    cells.reserve(texts.size());
    for (const std::string& text : texts)
        cells.push_back(TextCell(text));
    return cells;
}

std::string SheetCsv(const SheetRows& rows) {
    std::vector<std::vector<std::string>> texts;
    texts.reserve(rows.size());
    for (const std::vector<SheetCell>& row : rows) {
        std::vector<std::string>& line = texts.emplace_back();
        line.reserve(row.size());
        for (const SheetCell& cell : row)
            line.push_back(cell.text);
    }
    return SpreadsheetCsv(texts);
}

}  // namespace pelmora
