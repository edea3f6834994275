// Grading a class: the percentages each student reported against the hidden ones, the
// relative error of each, a mark per student from a tolerance band, and the class's
// errors per label.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/grade_sheets.h"
#include "model/sheet_cells.h"

namespace pelmora {

// (reported - hidden) / hidden: positive when the student reported too much.
double RelativeError(double reported, double hidden);

// The stored float as the decimal the teacher typed: 2.74 rather than 2.7400000095.
// A student who reports exactly that value has no error.
double HiddenValue(float stored);

// `value` with `decimals` decimals, rounded half away from zero as the value reads in
// twelve significant digits, so that 2.125 % (computed as 2.12499999...) gives 2.13.
// A value that rounds to zero has no "-".
std::string RoundedDecimal(double value, int decimals);

// A relative error (a fraction) as printed: percent, two decimals, always signed
// ("+2.13%", "-2.13%", "+0.00%").
std::string SignedPercent(double fraction);

// The relative errors that earn full marks and none, in percent; linear between.
struct MarkBand {
    double fullMarksWithin = 2.0;
    double noMarksBeyond = 20.0;
};

// A label's score from 0 to 100, from its relative error as printed (two decimals).
double LabelScore(double relativeError, const MarkBand& band);

struct StudentGrade {
    std::string reference;    // as stored (record_text.h)
    std::string studentName;  // as stored (record_text.h)
    std::array<std::optional<double>, 4> reported;
    std::array<float, 4> hidden{};
    // Why the student could not be graded (a damaged session file, ...): the row says
    // so instead of errors and a mark, and counts in none of the class's figures.
    std::string notGraded = {};
};

// The student's mark from 0 to 100: the mean of the four labels' scores, a label not
// reported scoring 0.
double Mark(const StudentGrade& grade, const MarkBand& band);

// Per label, over the students who reported it: the mean and the largest of the
// absolute relative errors.
struct ClassErrors {
    std::array<int, 4> count{};
    std::array<double, 4> meanAbsolute{};
    std::array<double, 4> largestAbsolute{};
};
ClassErrors SummariseErrors(const std::vector<StudentGrade>& grades);

// One line per student with the four errors and the mark (or why there is none), then
// the class's errors: a table for the terminal.
std::string GradeTable(const std::vector<StudentGrade>& grades, const MarkBand& band);
// One row per student for a grade book, errors in percent and the mark with the
// table's decimals (number cells), and a last column saying why a student was not
// graded; the header first.
SheetRows GradeSheet(const std::vector<StudentGrade>& grades, const MarkBand& band);
// GradeSheet as a spreadsheet CSV file (SheetCsv).
std::string GradeCsv(const std::vector<StudentGrade>& grades, const MarkBand& band);

}  // namespace pelmora
