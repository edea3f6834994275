// Grading a results sheet: each reported row matched to its session, whose hidden
// percentages come from the session files or from the answer key. pelmora-admin grade and
// the class window's marks grade through this one function, so that the two always give
// the same grades, problems and notes for the same results and key.
#pragma once

#include <string>
#include <vector>

#include "app/class_folder/class_folder.h"
#include "model/csv.h"
#include "model/grade_sheets.h"
#include "model/grading.h"

namespace pelmora {

struct GradingRun {
    std::vector<StudentGrade> grades;
    // The results' problems, by line: the sheet's own and the rows that cannot be graded.
    std::vector<LineProblem> problems;
    // The problems with the notes (stray files, grading from the key, ignored columns),
    // sorted by line: what grade says of the results file.
    std::vector<LineProblem> messages;
    // The answer key's problems and notes, sorted by line (none without a key).
    std::vector<LineProblem> keyMessages;
    bool keyIsGood = true;
    // The key's sessions that no result named, by stored reference.
    std::vector<std::string> ungraded;
};

// Grades `sheet` against the sessions in `folders`, or against `key` when it is given.
GradingRun GradeResults(const ResultsSheet& sheet, std::vector<ClassFolder> folders,
                        const AnswerKey* key);

}  // namespace pelmora
