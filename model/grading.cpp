#include "model/grading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/numfmt.h"
#include "model/record_text.h"
#include "model/roster.h"
#include "model/text_table.h"

namespace pelmora {
namespace {

constexpr std::size_t LabelCount = LabelColumns.size();
constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

// Where "reference" and each label stand in the rows; other columns are ignored.
struct ResultsHeader {
    std::size_t reference = NoColumn;
    std::array<std::size_t, LabelCount> label{};
};

bool ReadHeader(const CsvRecord& record, ResultsHeader& header,
                std::vector<LineProblem>& problems) {
    header.label.fill(NoColumn);
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string name = ColumnNameOf(record.fields[i]);
        if (name == "reference")
            header.reference = i;
        for (std::size_t n = 0; n < LabelCount; ++n)
            if (name == LabelColumns[n])
                header.label[n] = i;
    }
    const std::size_t before = problems.size();
    if (header.reference == NoColumn)
        problems.push_back({record.line, "no column \"reference\""});
    for (std::size_t n = 0; n < LabelCount; ++n)
        if (header.label[n] == NoColumn)
            problems.push_back({record.line, "no column \"" + std::string(LabelColumns[n]) + "\""});
    return problems.size() == before;
}

std::string Number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string SignedPercent(double fraction) {
    const std::string digits = FormatFixed(fraction * 100.0, 0, 2);
    return (fraction >= 0 ? "+" : "") + digits + "%";
}

// The stored float as the decimal the teacher typed: 2.74 rather than 2.7400000095.
// A student who reports exactly that value has no error.
double HiddenValue(float stored) {
    const std::string text = StoredPercentText(stored);
    double value = stored;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

ResultsSheet ReadResults(std::string_view csvText) {
    CsvTable table = ReadCsv(csvText);
    ResultsSheet sheet;
    sheet.problems = std::move(table.problems);
    ResultsHeader header;
    if (table.records.empty()) {
        sheet.problems.push_back({1, "no header row: the results are empty"});
        return sheet;
    }
    if (!ReadHeader(table.records.front(), header, sheet.problems))
        return sheet;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        const auto field = [&record](std::size_t at) {
            return at < record.fields.size() ? std::string_view(record.fields[at])
                                             : std::string_view();
        };
        ReportedResult result{record.line, std::string(TrimBlanks(field(header.reference))), {}};
        bool good = true;
        if (result.reference.empty()) {
            sheet.problems.push_back({record.line, "empty reference"});
            good = false;
        }
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::string_view text = TrimBlanks(field(header.label[n]));
            if (text.empty())
                continue;
            const std::optional<double> value = ParseReal(text);
            if (!value || !std::isfinite(*value)) {
                sheet.problems.push_back({record.line, std::string(LabelColumns[n]) + " \"" +
                                                           std::string(text) +
                                                           "\" is not a number"});
                good = false;
            }
            result.reported[n] = value;
        }
        if (good)
            sheet.results.push_back(std::move(result));
    }
    return sheet;
}

double RelativeError(double reported, double hidden) {
    return (reported - hidden) / hidden;
}

ClassErrors SummariseErrors(const std::vector<StudentGrade>& grades) {
    ClassErrors errors;
    for (const StudentGrade& g : grades) {
        for (std::size_t n = 0; n < LabelCount; ++n) {
            if (!g.reported[n])
                continue;
            const double error = std::fabs(RelativeError(*g.reported[n], HiddenValue(g.hidden[n])));
            errors.count[n] += 1;
            errors.meanAbsolute[n] += error;
            errors.largestAbsolute[n] = std::max(errors.largestAbsolute[n], error);
        }
    }
    for (std::size_t n = 0; n < LabelCount; ++n)
        if (errors.count[n] > 0)
            errors.meanAbsolute[n] /= errors.count[n];
    return errors;
}

std::string GradeTable(const std::vector<StudentGrade>& grades) {
    std::vector<std::vector<std::string>> rows = {
        {"REFERENCE", "NAME", "LABEL", "REPORTED", "HIDDEN", "ERROR"}};
    for (const StudentGrade& g : grades) {
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const bool first = n == 0;
            const std::optional<double>& reported = g.reported[n];
            rows.push_back({first ? PrintableUtf8FromRecordString(g.reference) : "",
                            first ? PrintableUtf8FromRecordString(g.studentName) : "",
                            std::string(LabelColumns[n]), reported ? Number(*reported) : "-",
                            StoredPercentText(g.hidden[n]),
                            reported
                                ? SignedPercent(RelativeError(*reported, HiddenValue(g.hidden[n])))
                                : "-"});
        }
    }
    const ClassErrors errors = SummariseErrors(grades);
    std::vector<std::vector<std::string>> summary = {{"LABEL", "STUDENTS", "MEAN", "LARGEST"}};
    for (std::size_t n = 0; n < LabelCount; ++n) {
        const bool any = errors.count[n] > 0;
        summary.push_back({std::string(LabelColumns[n]), std::to_string(errors.count[n]),
                           any ? FormatFixed(errors.meanAbsolute[n] * 100.0, 0, 2) + "%" : "-",
                           any ? FormatFixed(errors.largestAbsolute[n] * 100.0, 0, 2) + "%" : "-"});
    }
    return "ERROR is the relative error (reported - hidden) / hidden, in percent.\n" +
           AlignedTable(rows, {3, 4, 5}) + "\nThe class's absolute relative errors:\n" +
           AlignedTable(summary, {1, 2, 3});
}

std::string GradeCsv(const std::vector<StudentGrade>& grades) {
    std::string text =
        CsvLine({"reference", "name", "label", "reported", "hidden", "relative_error"}) + "\n";
    for (const StudentGrade& g : grades) {
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::optional<double>& reported = g.reported[n];
            text +=
                CsvLine(
                    {PrintableUtf8FromRecordString(g.reference),
                     PrintableUtf8FromRecordString(g.studentName), std::string(LabelColumns[n]),
                     reported ? Number(*reported) : "", StoredPercentText(g.hidden[n]),
                     reported ? Number(RelativeError(*reported, HiddenValue(g.hidden[n]))) : ""}) +
                "\n";
        }
    }
    // The class's figures as rows of their own, named so that a filter finds them.
    const ClassErrors errors = SummariseErrors(grades);
    for (const char* which : {"mean", "largest"}) {
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const double value =
                which[0] == 'm' ? errors.meanAbsolute[n] : errors.largestAbsolute[n];
            text += CsvLine({"(class)", std::string(which) + " absolute error",
                             std::string(LabelColumns[n]), "", "",
                             errors.count[n] > 0 ? Number(value) : ""}) +
                    "\n";
        }
    }
    return text;
}

}  // namespace pelmora
