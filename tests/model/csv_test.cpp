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
        {"blanks kept", " 2.5 ,x\n", {{1, {" 2.5 ", "x"}}}},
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

TEST(Csv, WrittenFieldsReadBackUnchanged) {
    const Fields fields = {"plain", "Lee, Bo", "say \"hi\"", "two\r\nlines", " padded ", ""};
    EXPECT_EQ(CsvLine(fields),
              "plain,\"Lee, Bo\",\"say \"\"hi\"\"\",\"two\r\nlines\",\" padded \",");
    const CsvTable table = ReadCsv(CsvLine(fields) + "\r\n");
    ASSERT_EQ(table.records.size(), 1U);
    EXPECT_EQ(table.records[0].fields, fields);
}

}  // namespace
}  // namespace pelmora
