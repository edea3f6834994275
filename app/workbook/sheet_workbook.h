// The teacher's sheets (model/sheet_cells.h) as spreadsheet workbooks: written with the
// same library as the export's report, and read back (the answer key) with minizip and
// Qt's XML reader, as Debian ships no library that reads workbooks.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "model/csv.h"
#include "model/sheet_cells.h"

namespace pelmora {

// True when `path` names a workbook: its name ends in ".xlsx", in any case.
bool IsWorkbookPath(const QString& path);

// The rows as the bytes of a workbook with the one sheet `sheetName`: the first row in
// bold and kept in sight, number cells as numbers showing the decimals of their text,
// date cells as dates and times, every other cell as text (never a formula, whatever
// it begins with). A number or date cell whose text is no such value is a text. Nothing
// when the library cannot be opened or fails.
std::optional<QByteArray> SheetWorkbook(const std::string& sheetName, const SheetRows& rows);

// True when the bytes begin as a workbook's do (a zip archive), so that a file is read
// by what it holds whatever its name.
bool LooksLikeWorkbook(const QByteArray& bytes);

// The first sheet of the workbook `bytes` as a table: a record per row that holds
// anything, its line the row's number, a field per column up to its last cell. A text
// reads as it is, a number as the file stores it ("2.74"), a formula as its last value.
// Nothing, with `error` set, when the bytes are no workbook that can be read.
std::optional<CsvTable> ReadWorkbookSheet(const QByteArray& bytes, QString& error);

// A sheet that create-sessions wrote, as CSV or as a workbook, told by what the file
// holds rather than its name: its rows, or nothing with `error` set.
std::optional<CsvTable> ReadTeachersSheet(const QByteArray& bytes, QString& error);

}  // namespace pelmora
