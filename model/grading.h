// Grading a class: the percentages each student reported against the hidden ones in
// the student's session, the relative error of each, and the class's errors per label.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/csv.h"

namespace pelmora {

// One student's reported percentages, as read from the results; an empty field is a
// value the student did not report.
struct ReportedResult {
    int line = 0;
    std::string reference;  // UTF-8 as in the file
    std::array<std::optional<double>, 4> reported;
};

struct ResultsSheet {
    std::vector<ReportedResult> results;
    std::vector<LineProblem> problems;
};

// A header naming "reference" and the four label columns (amma1, ace2, amma3, ace3),
// in any order; values are read with "." as the decimal separator, blanks around
// them allowed.
ResultsSheet ReadResults(std::string_view csvText);

// (reported - hidden) / hidden: positive when the student reported too much.
double RelativeError(double reported, double hidden);

struct StudentGrade {
    std::string reference;    // as stored, single bytes
    std::string studentName;  // as stored, single bytes
    std::array<std::optional<double>, 4> reported;
    std::array<float, 4> hidden{};
};

// Per label, over the students who reported it: the mean and the largest of the
// absolute relative errors.
struct ClassErrors {
    std::array<int, 4> count{};
    std::array<double, 4> meanAbsolute{};
    std::array<double, 4> largestAbsolute{};
};
ClassErrors SummariseErrors(const std::vector<StudentGrade>& grades);

// The grades, one line per student and label, then the class's errors: a table for
// the terminal, or CSV with a header row.
std::string GradeTable(const std::vector<StudentGrade>& grades);
std::string GradeCsv(const std::vector<StudentGrade>& grades);

}  // namespace pelmora
