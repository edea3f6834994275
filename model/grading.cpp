#include "model/grading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "model/record_text.h"
#include "model/roster.h"
#include "model/text_table.h"

namespace pelmora {
namespace {

constexpr std::size_t LabelCount = LabelColumns.size();

double ReadBack(const std::string& decimal) {
    double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
}

// The relative error in percent as the table prints it.
double PrintedPercent(double fraction) {
    return ReadBack(RoundedDecimal(fraction * 100.0, 2));
}

std::optional<double> ErrorOf(const StudentGrade& g, std::size_t n) {
    if (!g.reported[n])
        return std::nullopt;
    return RelativeError(*g.reported[n], HiddenValue(g.hidden[n]));
}

std::string Shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The graded students' rows, then those of the students not graded, whose reason
// follows their name, so that its length does not widen the columns of the errors.
std::string StudentsTable(std::vector<std::vector<std::string>> rows,
                          const std::vector<std::vector<std::string>>& ungraded,
                          const std::vector<StudentGrade>& grades) {
    std::array<std::size_t, 2> widths{};
    for (const auto& row : {std::cref(rows), std::cref(ungraded)})
        for (const std::vector<std::string>& cells : row.get())
            for (std::size_t c = 0; c < widths.size(); ++c)
                widths[c] = std::max(widths[c], Utf8Length(cells[c]));
    // The heading's cells, padded, widen the graded rows' columns to the same widths.
    for (std::size_t c = 0; c < widths.size(); ++c)
        rows.front()[c].append(widths[c] - Utf8Length(rows.front()[c]), ' ');
    std::string text = AlignedTable(rows, {2, 3, 4, 5, 6});
    std::size_t next = 0;
    for (const StudentGrade& g : grades) {
        if (g.notGraded.empty())
            continue;
        const std::vector<std::string>& cells = ungraded[next++];
        text += cells[0] + std::string(widths[0] - Utf8Length(cells[0]) + 2, ' ') + cells[1] +
                std::string(widths[1] - Utf8Length(cells[1]) + 2, ' ') +
                "not graded: " + EscapedForTerminal(g.notGraded) + "\n";
    }
    return text;
}

}  // namespace

double RelativeError(double reported, double hidden) {
    return (reported - hidden) / hidden;
}

double HiddenValue(float stored) {
    return ReadBack(StoredPercentText(stored));
}

std::string RoundedDecimal(double value, int decimals) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    // Twelve significant digits drop the binary noise of a computed value and keep
    // every digit a teacher could mean; the rounding is then done on decimal digits.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 11);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    std::string digits = std::string(1, text[0]) + std::string(text.substr(2, 11));
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    // `digits` is d.dddddddddddd x 10^exponent: `point` digits stand before the point.
    int point = exponent + 1;
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    if (digits.size() <= keep)
        digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    std::string result = digits.substr(0, static_cast<std::size_t>(point));
    result.erase(0, std::min(result.find_first_not_of('0'), result.size() - 1));
    if (decimals > 0) {
        result += '.';
        result += digits.substr(static_cast<std::size_t>(point));
    }
    const bool zero = result.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero)
        result.insert(0, 1, '-');
    return result;
}

std::string SignedPercent(double fraction) {
    const std::string digits = RoundedDecimal(fraction * 100.0, 2);
    return (digits.starts_with('-') ? "" : "+") + digits + "%";
}

double LabelScore(double relativeError, const MarkBand& band) {
    const double percent = std::fabs(PrintedPercent(relativeError));
    if (percent <= band.fullMarksWithin)
        return 100.0;
    if (percent >= band.noMarksBeyond)
        return 0.0;
    return 100.0 * (band.noMarksBeyond - percent) / (band.noMarksBeyond - band.fullMarksWithin);
}

double Mark(const StudentGrade& grade, const MarkBand& band) {
    double sum = 0;
    for (std::size_t n = 0; n < LabelCount; ++n)
        if (const std::optional<double> error = ErrorOf(grade, n))
            sum += LabelScore(*error, band);
    return sum / static_cast<double>(LabelCount);
}

ClassErrors SummariseErrors(const std::vector<StudentGrade>& grades) {
    ClassErrors errors;
    for (const StudentGrade& g : grades) {
        if (!g.notGraded.empty())
            continue;
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::optional<double> error = ErrorOf(g, n);
            if (!error)
                continue;
            errors.count[n] += 1;
            errors.meanAbsolute[n] += std::fabs(*error);
            errors.largestAbsolute[n] = std::max(errors.largestAbsolute[n], std::fabs(*error));
        }
    }
    for (std::size_t n = 0; n < LabelCount; ++n)
        if (errors.count[n] > 0)
            errors.meanAbsolute[n] /= errors.count[n];
    return errors;
}

std::string GradeTable(const std::vector<StudentGrade>& grades, const MarkBand& band) {
    std::vector<std::vector<std::string>> rows = {{"REFERENCE", "NAME"}};
    for (std::string_view label : LabelColumns)
        rows.front().push_back(UpperCase(label));
    rows.front().push_back("MARK");
    double markSum = 0;
    int marked = 0;
    std::vector<std::vector<std::string>> ungraded;
    for (const StudentGrade& g : grades) {
        std::vector<std::string> row = {PrintableUtf8FromRecordString(g.reference),
                                        PrintableUtf8FromRecordString(g.studentName)};
        if (!g.notGraded.empty()) {
            ungraded.push_back(std::move(row));
            continue;
        }
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::optional<double> error = ErrorOf(g, n);
            row.push_back(error ? SignedPercent(*error) : "-");
        }
        const double mark = Mark(g, band);
        markSum += mark;
        ++marked;
        row.push_back(RoundedDecimal(mark, 1));
        rows.push_back(std::move(row));
    }
    const ClassErrors errors = SummariseErrors(grades);
    std::vector<std::vector<std::string>> summary = {{"LABEL", "STUDENTS", "MEAN", "LARGEST"}};
    for (std::size_t n = 0; n < LabelCount; ++n) {
        const bool any = errors.count[n] > 0;
        summary.push_back({std::string(LabelColumns[n]), std::to_string(errors.count[n]),
                           any ? RoundedDecimal(errors.meanAbsolute[n] * 100.0, 2) + "%" : "-",
                           any ? RoundedDecimal(errors.largestAbsolute[n] * 100.0, 2) + "%" : "-"});
    }
    std::string text =
        "Each error is (reported - hidden) / hidden, in percent. MARK is the mean of the\n"
        "four labels' scores: 100 within " +
        Shortest(band.fullMarksWithin) + "%, 0 from " + Shortest(band.noMarksBeyond) +
        "% on, linearly between, and 0\nwhen not reported.\n" +
        StudentsTable(rows, ungraded, grades);
    text += "\nThe class's absolute relative errors:\n" + AlignedTable(summary, {1, 2, 3});
    if (marked > 0)
        text +=
            "The class's mean mark: " + RoundedDecimal(markSum / static_cast<double>(marked), 1) +
            "\n";
    return text;
}

SheetRows GradeSheet(const std::vector<StudentGrade>& grades, const MarkBand& band) {
    std::vector<std::string> heading = {"reference", "name"};
    for (std::string_view label : LabelColumns)
        heading.push_back(std::string(label) + "_error_percent");
    heading.push_back("mark");
    heading.push_back("not_graded");
    SheetRows rows = {TextCells(heading)};
    for (const StudentGrade& g : grades) {
        std::vector<SheetCell> row = {TextCell(PrintableUtf8FromRecordString(g.reference)),
                                      TextCell(PrintableUtf8FromRecordString(g.studentName))};
        const bool graded = g.notGraded.empty();
        for (std::size_t n = 0; n < LabelCount; ++n) {
            const std::optional<double> error = ErrorOf(g, n);
            row.push_back(NumberCell(error && graded ? RoundedDecimal(*error * 100.0, 2) : ""));
        }
        row.push_back(NumberCell(graded ? RoundedDecimal(Mark(g, band), 1) : ""));
        row.push_back(TextCell(EscapedForTerminal(g.notGraded)));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string GradeCsv(const std::vector<StudentGrade>& grades, const MarkBand& band) {
    return SheetCsv(GradeSheet(grades, band));
}

}  // namespace pelmora
