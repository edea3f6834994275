// Reading comma-separated text as spreadsheets write it, and writing fields back.
#include "model/csv.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using Fields = std::vector<std::string>;

TEST(Csv, ReadsRecordsWithTheLineTheyStartOn) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<std::pair<int, Fields>> records;
    };
    const Case cases[] = {
        {"plain, LF", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"CR LF, no last line end", "a,b\r\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"byte-order mark", "\xEF\xBB\xBFref\n", {{1, {"ref"}}}},
        {"empty fields", ",x,\n", {{1, {"", "x", ""}}}},
        {"quoted comma and quote",
         "\"Lee, Bo\",\"say \"\"hi\"\"\"\n",
         {{1, {"Lee, Bo", "say \"hi\""}}}},
        {"line break inside quotes",
         "\"two\nlines\",x\nnext\n",
         {{1, {"two\nlines", "x"}}, {3, {"next"}}}},
        {"blank lines skipped, counted", "a\n\n\r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
        {"quote inside an unquoted field", "ab\"c\n", {{1, {"ab\"c"}}}},
        {"blanks around unquoted values dropped", " 2.5 ,\tx y\t\n", {{1, {"2.5", "x y"}}}},
        {"blanks inside quotes kept, around them dropped",
         "a, \" Tulip \" ,b\n",
         {{1, {"a", " Tulip ", "b"}}}},
        {"rows of bare separators skipped",
         "a,b\n,,\n , \t,\nc,d\n",
         {{1, {"a", "b"}}, {4, {"c", "d"}}}},
        {"semicolons when the header has more of them",
         "ref;name, first;x\n1,5;\"a;b\";\n",
         {{1, {"ref", "name, first", "x"}}, {2, {"1,5", "a;b", ""}}}},
        {"commas when the header has more of them",
         "a,b;c,d\n1;2,3\n",
         {{1, {"a", "b;c", "d"}}, {2, {"1;2", "3"}}}},
        {"the header's separator after empty lines and a mark",
         "\xEF\xBB\xBF\r\n\r\nref;n\r\nA;1,5\r\n",
         {{3, {"ref", "n"}}, {4, {"A", "1,5"}}}},
        {"separators inside a quoted header field do not count",
         "\"a;b;c\",d\nx,y\n",
         {{1, {"a;b;c", "d"}}, {2, {"x", "y"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvTable table = ReadCsv(c.text);
        EXPECT_TRUE(table.problems.empty());
        ASSERT_EQ(table.records.size(), c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(table.records[i].line, c.records[i].first);
            EXPECT_EQ(table.records[i].fields, c.records[i].second);
        }
    }
}

TEST(Csv, BrokenQuotesAreProblemsOnTheirLine) {
    const CsvTable afterQuote = ReadCsv("a\n\"x\"y,z\nb\n");
    ASSERT_EQ(afterQuote.problems.size(), 1U);
    EXPECT_EQ(afterQuote.problems[0].line, 2);
    ASSERT_EQ(afterQuote.records.size(), 2U) << "the lines around it are still read";
    EXPECT_EQ(afterQuote.records[1].line, 3);

    const CsvTable unclosed = ReadCsv("a\nb\n\"never closed,\nc\n");
    ASSERT_EQ(unclosed.problems.size(), 1U);
    EXPECT_EQ(unclosed.problems[0].line, 3);
    EXPECT_EQ(unclosed.records.size(), 2U);
}

TEST(Csv, NumbersWithADecimalComma) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,52", "1.52"},       {"-0,5e1", "-0.5e1"}, {"1.52", "1.52"},
        {"1.000,5", "1.000,5"},  // a thousands point: not taken for a decimal comma
        {"1,000,5", "1,000,5"}, {"abc", "abc"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(WithDecimalPoint(text), read) << text;
}

TEST(Csv, SpreadsheetFilesStartWithAByteOrderMarkAndEndLinesInCrLf) {
    EXPECT_EQ(SpreadsheetCsv({{"reference", "name"}, {"A", "Nguy\xE1\xBB\x85n, An"}}),
              "\xEF\xBB\xBFreference,name\r\nA,\"Nguy\xE1\xBB\x85n, An\"\r\n");
    EXPECT_EQ(IgnoredColumnsNote({"notes"}), "note: ignored column \"notes\"");
    EXPECT_EQ(IgnoredColumnsNote({"notes", "mark"}), "note: ignored columns \"notes\", \"mark\"");
}

TEST(Csv, WrittenFieldsReadBackUnchanged) {
    const Fields fields = {"plain", "Lee, Bo", "say \"hi\"", "two\r\nlines", " padded ", ""};
    EXPECT_EQ(CsvLine(fields),
              "plain,\"Lee, Bo\",\"say \"\"hi\"\"\",\"two\r\nlines\",\" padded \",");
    const CsvTable table = ReadCsv(CsvLine(fields) + "\r\n");
    ASSERT_EQ(table.records.size(), 1U);
    EXPECT_EQ(table.records[0].fields, fields);
}

// A text a spreadsheet would run as a formula gets the apostrophe that makes it a text;
// a number keeps its sign and stays a number; every field reads back as it was, an
// apostrophe typed by someone included.
TEST(Csv, TextsThatWouldBeFormulasAreWrittenAsTextAndReadBack) {
    const std::pair<const char*, const char*> written[] = {
        {"=2+3", "'=2+3"},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+49 30 1234", "'+49 30 1234"},
        {"-", "'-"},
        {"-1+2", "'-1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"-1.25", "-1.25"},
        {"+2.00", "+2.00"},
        {"-3e-2", "-3e-2"},
        {"-.5", "-.5"},
        {"'=2+3", "''=2+3"},  // typed with its own apostrophe
        {"''", "'''"},
        {"'Connor", "'Connor"},  // an apostrophe before a letter is left to the reader
        {"'", "'"},
        {"a=b", "a=b"},
        {"end\t", "\"end\t\""},
    };
    Fields fields;
    for (const auto& [text, field] : written) {
        EXPECT_EQ(CsvField(text), field) << text;
        fields.push_back(text);
    }
    const CsvTable table = ReadCsv(SpreadsheetCsv({fields, fields}));
    ASSERT_EQ(table.records.size(), 2U);
    EXPECT_EQ(table.records[1].fields, fields);
}

}  // namespace
}  // namespace pelmora
