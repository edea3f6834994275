// Grading: reading the results, and the relative errors against hand-worked figures.
#include "model/grading.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(Grading, ReadsResultsAndReportsBadRowsByLine) {
    const ResultsSheet sheet = ReadResults(
        "Reference,ace3,amma1,ace2,amma3,comment\n"
        "g1, 0.9 ,1.1,2.2,,fine\n"
        ",1,1,1,1\n"
        "g3,x,1,1e999,1\n");
    ASSERT_EQ(sheet.results.size(), 1U);
    EXPECT_EQ(sheet.results[0].reference, "g1");
    EXPECT_EQ(sheet.results[0].reported[0], 1.1);
    EXPECT_EQ(sheet.results[0].reported[1], 2.2);
    EXPECT_FALSE(sheet.results[0].reported[2].has_value()) << "not reported";
    EXPECT_EQ(sheet.results[0].reported[3], 0.9);
    ASSERT_EQ(sheet.problems.size(), 3U);
    EXPECT_EQ(sheet.problems[0].line, 3);
    EXPECT_EQ(sheet.problems[0].reason, "empty reference");
    EXPECT_EQ(sheet.problems[1].line, 4);
    EXPECT_EQ(sheet.problems[1].reason, "ace2 \"1e999\" is not a number");
    EXPECT_EQ(sheet.problems[2].reason, "ace3 \"x\" is not a number");

    EXPECT_EQ(ReadResults("reference,amma1\n").problems.size(), 3U)
        << "three label columns missing";
}

TEST(Grading, ErrorsAsWorkedByHand) {
    // Hidden 0.5, 2, 1.5, 0.25. Student A: 0.55 (+10 %), 1.8 (-10 %), 1.5 (0), 0.3 (+20 %).
    // Student B: 0.45 (-10 %), 2.5 (+25 %), not reported, 0.2 (-20 %).
    const std::vector<StudentGrade> grades = {
        {"A", "Ann", {0.55, 1.8, 1.5, 0.3}, {0.5F, 2.0F, 1.5F, 0.25F}},
        {"B", "Bo", {0.45, 2.5, std::nullopt, 0.2}, {0.5F, 2.0F, 1.5F, 0.25F}},
    };
    EXPECT_NEAR(RelativeError(0.55, 0.5), 0.10, 1e-12);
    EXPECT_NEAR(RelativeError(1.8, 2.0), -0.10, 1e-12);
    const ClassErrors errors = SummariseErrors(grades);
    EXPECT_EQ(errors.count, (std::array<int, 4>{2, 2, 1, 2}));
    const double mean[] = {0.10, 0.175, 0.0, 0.20};
    const double largest[] = {0.10, 0.25, 0.0, 0.20};
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_NEAR(errors.meanAbsolute[n], mean[n], 1e-12) << n;
        EXPECT_NEAR(errors.largestAbsolute[n], largest[n], 1e-12) << n;
    }
    const std::string table = GradeTable(grades);
    EXPECT_NE(table.find("A          Ann   amma1      0.55     0.5  +10.00%"), std::string::npos)
        << table;
    EXPECT_NE(table.find("                 amma3         -     1.5        -"), std::string::npos)
        << table;
    EXPECT_NE(table.find("ace2          2  17.50%   25.00%"), std::string::npos) << table;
    const std::string csv = GradeCsv(grades);
    EXPECT_NE(csv.find("\nB,Bo,ace2,2.5,2,0.25\nB,Bo,amma3,,1.5,\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n(class),largest absolute error,ace2,,,0.25\n"), std::string::npos) << csv;
}

TEST(Grading, AReportOfExactlyTheTypedValueHasNoError) {
    // 2.74 is stored as the float 2.7400000095...; the student who reports 2.74 is right.
    const std::vector<StudentGrade> grades = {
        {"A", "Ann", {2.74, 2.74, 2.74, 2.74}, {2.74F, 2.74F, 2.74F, 2.74F}}};
    EXPECT_EQ(SummariseErrors(grades).largestAbsolute[0], 0.0);
}

}  // namespace
}  // namespace pelmora
