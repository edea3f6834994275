#include "model/grade_sheets.h"

#include <algorithm>
#include <cmath>

#include "model/numfmt.h"
#include "model/record_text.h"
#include "model/roster.h"
#include "model/session_creation.h"

namespace pelmora {
namespace {

constexpr std::size_t LabelCount = LabelColumns.size();
constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

// The columns a sheet reads: "reference", the four labels, then `optional` ones.
struct SheetColumns {
    std::vector<std::string_view> names;
    std::vector<std::size_t> at;  // NoColumn when absent
    std::size_t required = 1 + LabelCount;

    explicit SheetColumns(std::vector<std::string_view> optional) {
        names.push_back("reference");
        names.insert(names.end(), LabelColumns.begin(), LabelColumns.end());
        names.insert(names.end(), optional.begin(), optional.end());
        at.assign(names.size(), NoColumn);
    }
    std::size_t Reference() const { return at[0]; }
    std::size_t Label(std::size_t n) const { return at[1 + n]; }
    std::size_t Optional(std::size_t i) const { return at[required + i]; }
};

bool ReadHeader(const CsvRecord& record, SheetColumns& columns, std::vector<std::string>& ignored,
                std::vector<LineProblem>& problems) {
    const std::size_t before = problems.size();
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string name = ColumnNameOf(record.fields[i]);
        const auto known = std::find(columns.names.begin(), columns.names.end(), name);
        if (known == columns.names.end()) {
            if (!name.empty() && std::find(ignored.begin(), ignored.end(), name) == ignored.end())
                ignored.push_back(name);
            continue;
        }
        std::size_t& at = columns.at[static_cast<std::size_t>(known - columns.names.begin())];
        if (at != NoColumn)
            problems.push_back({record.line, "column \"" + name + "\" is there twice"});
        at = i;
    }
    for (std::size_t c = 0; c < columns.required; ++c)
        if (columns.at[c] == NoColumn)
            problems.push_back(
                {record.line, "no column \"" + std::string(columns.names[c]) + "\""});
    return problems.size() == before;
}

// A field of the record; an absent one reads as empty.
std::string_view Field(const CsvRecord& record, std::size_t at) {
    return at < record.fields.size() ? std::string_view(record.fields[at]) : std::string_view();
}

// The header's columns, or nothing after reporting why not.
template <typename Sheet>
std::optional<SheetColumns> HeaderOf(const CsvTable& table, std::string_view what,
                                     std::vector<std::string_view> optional, Sheet& sheet) {
    std::vector<LineProblem>& problems = sheet.problems;
    if (table.records.empty()) {
        if (problems.empty())
            problems.push_back({1, "no header row: the " + std::string(what) + " is empty"});
        return std::nullopt;
    }
    SheetColumns columns(std::move(optional));
    sheet.headerLine = table.records.front().line;
    if (!ReadHeader(table.records.front(), columns, sheet.ignoredColumns, problems))
        return std::nullopt;
    return columns;
}

}  // namespace

ResultsSheet ReadResults(std::string_view csvText) {
    CsvTable table = ReadCsv(csvText);
    ResultsSheet sheet;
    sheet.problems = std::move(table.problems);
    const std::optional<SheetColumns> columns = HeaderOf(table, "results sheet", {}, sheet);
    if (!columns)
        return sheet;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        ReportedResult result{record.line, std::string(Field(record, columns->Reference())), {}};
        if (result.reference.empty()) {
            sheet.problems.push_back({record.line, "empty reference"});
            continue;
        }
        if (!IsUtf8(result.reference)) {
            sheet.problems.push_back(
                {record.line, "a reference that is not UTF-8 (save the results as CSV UTF-8)"});
            continue;
        }
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::string_view text = Field(record, columns->Label(n));
            if (text.empty())
                continue;
            // A percentage by weight: anything else is a typing slip, and a huge one
            // would make an error no table can print.
            const std::optional<double> value = ParseReal(WithDecimalPoint(text));
            if (!value || !std::isfinite(*value))
                sheet.problems.push_back({record.line, std::string(LabelColumns[n]) + " " +
                                                           QuotedPrintable(text) +
                                                           " is not a number"});
            else if (*value < 0 || *value > 100)
                sheet.problems.push_back({record.line, std::string(LabelColumns[n]) + " " +
                                                           QuotedPrintable(text) +
                                                           " is not a percentage from 0 to 100"});
            else
                result.reported[n] = value;
        }
        sheet.results.push_back(std::move(result));
    }
    return sheet;
}

AnswerKey ReadAnswerKey(std::string_view csvText) {
    return ReadAnswerKey(ReadCsv(csvText));
}

AnswerKey ReadAnswerKey(CsvTable table) {
    AnswerKey key;
    key.problems = std::move(table.problems);
    const std::optional<SheetColumns> columns =
        HeaderOf(table, "answer key", {"name", "password", "account"}, key);
    if (!columns)
        return key;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        KeyEntry entry{record.line,
                       std::string(Field(record, columns->Reference())),
                       std::string(Field(record, columns->Optional(0))),
                       {},
                       std::string(Field(record, columns->Optional(2)))};
        const std::size_t before = key.problems.size();
        if (entry.reference.empty())
            key.problems.push_back({record.line, "empty reference"});
        else if (!IsUtf8(entry.reference) || !IsUtf8(entry.name) || !IsUtf8(entry.account))
            key.problems.push_back({record.line, "text that is not UTF-8"});
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::string_view text = Field(record, columns->Label(n));
            const std::optional<float> value = ParseLabelPercent(WithDecimalPoint(text));
            if (value)
                entry.percent[n] = *value;
            else
                key.problems.push_back({record.line, std::string(LabelColumns[n]) + " " +
                                                         QuotedPrintable(text) +
                                                         " is not a percentage from 0.1 to 3.0"});
        }
        if (key.problems.size() == before)
            key.entries.push_back(std::move(entry));
    }
    return key;
}

}  // namespace pelmora
