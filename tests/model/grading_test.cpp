// Grading: reading the results and the key, the relative errors, their rounding, and
// the marks, against figures worked out by hand.
#include "model/grading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace pelmora {
namespace {

using Problems = std::vector<std::pair<int, std::string>>;

Problems ProblemsOf(const std::vector<LineProblem>& problems) {
    Problems list;
    for (const LineProblem& p : problems)
        list.emplace_back(p.line, p.reason);
    return list;
}

TEST(Grading, EachValueIsReadOnItsOwn) {
    const ResultsSheet sheet = ReadResults(
        "Reference,ace3,amma1,ace2,amma3,comment,name\n"
        "g1, 0.9 ,1.1,2.2,,fine,Ann\n"
        ",1,1,1,1\n"
        "g3,x,\"1,52\",1e999,1\n"
        ",,,,,,\n"
        "g5,1\n");
    EXPECT_EQ(sheet.ignoredColumns, (std::vector<std::string>{"comment", "name"}));
    ASSERT_EQ(sheet.results.size(), 3U);
    EXPECT_EQ(sheet.results[0].reference, "g1");
    EXPECT_EQ(sheet.results[0].reported,
              (std::array<std::optional<double>, 4>{1.1, 2.2, std::nullopt, 0.9}));
    // The bad values are problems; the good ones beside them still count.
    EXPECT_EQ(sheet.results[1].reference, "g3");
    EXPECT_EQ(sheet.results[1].line, 4);
    EXPECT_EQ(sheet.results[1].reported,
              (std::array<std::optional<double>, 4>{1.52, std::nullopt, 1.0, std::nullopt}));
    EXPECT_EQ(sheet.results[2].reported,
              (std::array<std::optional<double>, 4>{std::nullopt, std::nullopt, std::nullopt, 1.0}))
        << "a short row leaves the rest unreported";
    EXPECT_EQ(ProblemsOf(sheet.problems), (Problems{{3, "empty reference"},
                                                    {4, "ace2 \"1e999\" is not a number"},
                                                    {4, "ace3 \"x\" is not a number"}}));

    EXPECT_EQ(ReadResults("reference,amma1\n").problems.size(), 3U)
        << "three label columns missing";

    // A percentage by weight from 0 to 100: a huge value would make an infinite error.
    const ResultsSheet far = ReadResults("reference,amma1,ace2,amma3,ace3\ng,1e300,-0.5,100,0\n");
    ASSERT_EQ(far.results.size(), 1U);
    EXPECT_EQ(far.results[0].reported,
              (std::array<std::optional<double>, 4>{std::nullopt, std::nullopt, 100.0, 0.0}));
    EXPECT_EQ(ProblemsOf(far.problems),
              (Problems{{2, "amma1 \"1e300\" is not a percentage from 0 to 100"},
                        {2, "ace2 \"-0.5\" is not a percentage from 0 to 100"}}));
}

TEST(Grading, ASemicolonSheetWithDecimalCommasReadsAsTheCommaOne) {
    const ResultsSheet comma = ReadResults("reference,amma1,ace2,amma3,ace3\nA,1.52,0.5,,3\n");
    const ResultsSheet semicolon =
        ReadResults("\xEF\xBB\xBFreference;amma1;ace2;amma3;ace3\r\n A ;1,52;0,5;;3\r\n;;;;\r\n");
    ASSERT_EQ(semicolon.results.size(), 1U);
    EXPECT_TRUE(semicolon.problems.empty());
    EXPECT_EQ(semicolon.results[0].reference, comma.results[0].reference);
    EXPECT_EQ(semicolon.results[0].reported, comma.results[0].reported);
}

TEST(Grading, TheAnswerKeyAsCreateSessionsWritesIt) {
    const AnswerKey key = ReadAnswerKey(
        "\xEF\xBB\xBFreference,name,password,amma1,ace2,amma3,ace3,account\r\n"
        "A1,\"Lee, Ann\",p,2.345,0.1,3,1,plab-s1\r\n"
        "A2,Bo,p,2.345,0.05,3,1,\r\n"
        ",Cy,p,1,1,1,1\r\n"
        "A4,'=2+3,p,1,1,1,1\r\n"
        "A5,Di,p,nan,1,1,inf\r\n");
    ASSERT_EQ(key.entries.size(), 2U);
    EXPECT_EQ(key.entries[0].reference, "A1");
    EXPECT_EQ(key.entries[0].name, "Lee, Ann");
    EXPECT_EQ(key.entries[0].account, "plab-s1");
    EXPECT_EQ(key.entries[0].percent, (std::array<float, 4>{2.345F, 0.1F, 3.0F, 1.0F}));
    EXPECT_EQ(key.entries[1].name, "=2+3") << "the name as create-sessions wrote it, unguarded";
    EXPECT_EQ(key.entries[1].account, "");
    EXPECT_EQ(ProblemsOf(key.problems),
              (Problems{{3, "ace2 \"0.05\" is not a percentage from 0.1 to 3.0"},
                        {4, "empty reference"},
                        {6, "amma1 \"nan\" is not a percentage from 0.1 to 3.0"},
                        {6, "ace3 \"inf\" is not a percentage from 0.1 to 3.0"}}));
    const AnswerKey old = ReadAnswerKey("reference,amma1,ace2,amma3,ace3\nB1,1,1,1,1\n");
    EXPECT_TRUE(old.ignoredColumns.empty());
    ASSERT_EQ(old.entries.size(), 1U);
    EXPECT_EQ(old.entries[0].account, "") << "a key without the account column still reads";
}

TEST(Grading, ErrorsAreRoundedHalfAwayFromZeroWithTheirSign) {
    const std::pair<double, const char*> percents[] = {
        {RelativeError(2.0425, 2.0), "+2.13%"},     // 2.125 %: a tie, computed a hair below
        {RelativeError(1.9575, 2.0), "-2.13%"},     // -2.125 %
        {RelativeError(0.4999999, 0.5), "+0.00%"},  // a tiny negative error
        {RelativeError(0.5000001, 0.5), "+0.00%"},
        {RelativeError(0.55, 0.5), "+10.00%"},
        {RelativeError(0.6, 0.5), "+20.00%"},  // 19.999999999999996 %
        {0.99999, "+100.00%"},                 // 99.999 % rounds up into a new digit
        {-0.0000499999, "+0.00%"},
        {-0.00005, "-0.01%"},
        {12345.678901, "+1234567.89%"},
    };
    for (const auto& [fraction, printed] : percents)
        EXPECT_EQ(SignedPercent(fraction), printed) << fraction;
    EXPECT_EQ(RoundedDecimal(0.05, 1), "0.1");
    EXPECT_EQ(RoundedDecimal(-0.04, 1), "0.0");
    EXPECT_EQ(RoundedDecimal(62.5, 0), "63");
    EXPECT_EQ(RoundedDecimal(1e-9, 2), "0.00");
}

TEST(Grading, MarksAtAndBetweenTheBandsEnds) {
    const MarkBand standard;  // 2 % and 20 %
    const MarkBand narrow{5.0, 15.0};
    const MarkBand step{3.0, 3.0};
    struct Case {
        double reported;  // of a hidden 0.5
        const MarkBand& band;
        double score;
    };
    const Case cases[] = {
        {0.5, standard, 100},     {0.51, standard, 100},  // exactly 2 %, as printed
        {0.51002, standard, 100},                         // 2.004 % is printed +2.00%
        {0.49, standard, 100},    {0.5101, standard, 100 * (20 - 2.02) / 18},
        {0.555, standard, 50},    {0.445, standard, 50},  // 11 %, halfway
        {0.6, standard, 0},       {0.4, standard, 0},     // exactly 20 %
        {2.0, standard, 0},       {0.55, narrow, 50},     // 300 %; 10 % of 5..15
        {0.515, step, 100},       {0.5151, step, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LabelScore(RelativeError(c.reported, 0.5), c.band), c.score, 1e-9)
            << c.reported;
}

// Hidden 0.5, 2, 1.5, 0.25 for everyone.
// Ann: 0.55 (+10 %), 1.8 (-10 %), 1.5 (0), 0.3 (+20 %): scores 55.56, 55.56, 100, 0.
// Bo: 0.45 (-10 %), 2.5 (+25 %), not reported, 0.2 (-20 %): scores 55.56, 0, 0, 0.
// Cy reports amma3 only: 1.53 (+2 %), full marks. amma3's mean is over Ann and Cy (1 %),
// not over the class (0.67 %).
const std::vector<StudentGrade> Class = {
    {"A", "Ann", {0.55, 1.8, 1.5, 0.3}, {0.5F, 2.0F, 1.5F, 0.25F}},
    {"B", "Bo", {0.45, 2.5, std::nullopt, 0.2}, {0.5F, 2.0F, 1.5F, 0.25F}},
    {"C", "Cy", {std::nullopt, std::nullopt, 1.53, std::nullopt}, {0.5F, 2.0F, 1.5F, 0.25F}},
};

TEST(Grading, ClassAsWorkedByHand) {
    const ClassErrors errors = SummariseErrors(Class);
    EXPECT_EQ(errors.count, (std::array<int, 4>{2, 2, 2, 2}));
    const double mean[] = {0.10, 0.175, 0.01, 0.20};
    const double largest[] = {0.10, 0.25, 0.02, 0.20};
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_NEAR(errors.meanAbsolute[n], mean[n], 1e-12) << n;
        EXPECT_NEAR(errors.largestAbsolute[n], largest[n], 1e-12) << n;
    }
    const MarkBand band;
    EXPECT_NEAR(Mark(Class[0], band), (2 * 100.0 * 10 / 18 + 100) / 4, 1e-9);
    EXPECT_NEAR(Mark(Class[1], band), 100.0 * 10 / 18 / 4, 1e-9);
    EXPECT_NEAR(Mark(Class[2], band), 25, 1e-9);

    EXPECT_EQ(GradeTable(Class, band),
              "Each error is (reported - hidden) / hidden, in percent. MARK is the mean of the\n"
              "four labels' scores: 100 within 2%, 0 from 20% on, linearly between, and 0\n"
              "when not reported.\n"
              "REFERENCE  NAME    AMMA1     ACE2   AMMA3     ACE3  MARK\n"
              "A          Ann   +10.00%  -10.00%  +0.00%  +20.00%  52.8\n"
              "B          Bo    -10.00%  +25.00%       -  -20.00%  13.9\n"
              "C          Cy          -        -  +2.00%        -  25.0\n"
              "\n"
              "The class's absolute relative errors:\n"
              "LABEL  STUDENTS    MEAN  LARGEST\n"
              "amma1         2  10.00%   10.00%\n"
              "ace2          2  17.50%   25.00%\n"
              "amma3         2   1.00%    2.00%\n"
              "ace3          2  20.00%   20.00%\n"
              "The class's mean mark: 30.6\n");
    EXPECT_EQ(GradeCsv(Class, band),
              "\xEF\xBB\xBFreference,name,amma1_error_percent,ace2_error_percent,"
              "amma3_error_percent,ace3_error_percent,mark,not_graded\r\n"
              "A,Ann,10.00,-10.00,0.00,20.00,52.8,\r\n"
              "B,Bo,-10.00,25.00,,-20.00,13.9,\r\n"
              "C,Cy,,,2.00,,25.0,\r\n");
}

// A student whose hidden values cannot be trusted gets a row that says so, and nothing
// of theirs reaches the class's figures: no "nan" anywhere.
TEST(Grading, AStudentNotGradedCountsInNoFigure) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<StudentGrade> grades = {Class[0]};
    grades.push_back({"D",
                      "=2+3\x1b[31m",
                      {0.5, 2.0, 1.5, 0.25},
                      {nan, 0.0F, 1.5F, 0.25F},
                      "damaged session file: a hidden percentage is not 0.1 to 3.0"});
    const ClassErrors errors = SummariseErrors(grades);
    EXPECT_EQ(errors.count, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_NEAR(errors.largestAbsolute[0], 0.10, 1e-12);
    const MarkBand band;
    const std::string table = GradeTable(grades, band);
    EXPECT_THAT(
        table, ::testing::HasSubstr("D          =2+3\\x1b[31m  not graded: damaged session file: a "
                                    "hidden percentage is not 0.1 to 3.0\n"));
    EXPECT_THAT(table, ::testing::HasSubstr("The class's mean mark: 52.8\n"));
    const std::string csv = GradeCsv(grades, band);
    EXPECT_THAT(csv, ::testing::HasSubstr("\r\nD,'=2+3\\x1b[31m,,,,,,damaged session file: a "
                                          "hidden percentage is not 0.1 to 3.0\r\n"));
    for (const std::string& text : {table, csv})
        EXPECT_THAT(text, ::testing::Not(::testing::ContainsRegex("nan|inf|\x1b"))) << text;
}

TEST(Grading, AReportOfExactlyTheTypedValueHasNoError) {
    // 2.74 is stored as the float 2.7400000095...; the student who reports 2.74 is right.
    const std::vector<StudentGrade> grades = {
        {"A", "Ann", {2.74, 2.74, 2.74, 2.74}, {2.74F, 2.74F, 2.74F, 2.74F}}};
    EXPECT_EQ(SummariseErrors(grades).largestAbsolute[0], 0.0);
    EXPECT_EQ(Mark(grades[0], MarkBand{0.0, 20.0}), 100.0);
}

}  // namespace
}  // namespace pelmora
