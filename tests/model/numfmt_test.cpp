#include "model/numfmt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace pelmora {
namespace {

TEST(FormatFixed, WidthDecimalsAndSign) {
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
    } const cases[] = {
        {1.0, 6, 2, "  1.00"},       {0.1, 6, 2, "  0.10"},  {2.345F, 6, 2, "  2.35"},
        {1000.0, 4, 2, "1000.00"},   {0.02, 4, 2, "0.02"},   {-1.5, 6, 2, " -1.50"},
        {350.5, 5, 1, "350.5"},      {24.9, 3, 1, "24.9"},   {25.0, 2, 0, "25"},
        {0.4123, 6, 4, "0.4123"},    {-0.001, 4, 2, "0.00"}, {200.0, 5, 1, "200.0"},
        {12.345678, 0, 3, "12.346"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " " << c.width << " " << c.decimals;
}

TEST(FormatWhole, PlainDecimal) {
    EXPECT_EQ(FormatWhole(0), "0");
    EXPECT_EQ(FormatWhole(10), "10");
    EXPECT_EQ(FormatWhole(-42), "-42");
}

TEST(FormatScientific16, TenSignificantDigitsOfTheFloat) {
    struct Case {
        float value;
        const char* text;
    } const cases[] = {
        {0.0F, " 0.000000000E+00"},     {-0.0F, " 0.000000000E+00"},
        {1.0F, " 1.000000000E+00"},     {0.0123F, " 1.229999959E-02"},
        {-0.0123F, "-1.229999959E-02"}, {0.9720755219F, " 9.720755219E-01"},
        {2.0F, " 2.000000000E+00"},     {1.0e-30F, " 1.000000003E-30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatScientific16(c.value), c.text);
        EXPECT_EQ(FormatScientific16(c.value).size(), 16U);
    }
}

TEST(ParseReal, AcceptsTheGrammarAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } const cases[] = {
        {"0.1", 0.1},   {"3", 3.0},    {"3.0", 3.0},     {" 2.5", 2.5},
        {"\t2.5", 2.5}, {"1e0", 1.0},  {"1E+1", 10.0},   {"-1", -1.0},
        {"+2.", 2.0},   {".5", 0.5},   {"2.5e-1", 0.25}, {"3.0000001", 3.0000001},
        {"", {}},       {"2,5", {}},   {"2.5 ", {}},     {"abc", {}},
        {".", {}},      {"1e", {}},    {"1e+", {}},      {"--1", {}},
        {"+", {}},      {"1.2.3", {}}, {"0x10", {}},     {"1 e1", {}},
        {"inf", {}},    {"nan", {}},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = ParseReal(c.text);
        EXPECT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (got && c.value) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
    EXPECT_TRUE(std::isinf(*ParseReal("1e999")));
    EXPECT_EQ(*ParseReal("1e-999"), 0.0);
}

TEST(ParseInteger, SignAndDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } const cases[] = {
        {"25", 25},
        {"-3", -3},
        {"+30", 30},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"25.5", {}},
        {" 25", {}},
        {"25 ", {}},
        {"", {}},
        {"-", {}},
        {"abc", {}},
        {"99999999999999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

// The C library locale of a German desktop writes and reads a decimal comma; the
// program's numbers must not follow it.
TEST(NumberFormats, IgnoreADecimalCommaLocale) {
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr)
        GTEST_SKIP() << "no decimal-comma locale installed (scripts/test generates de_DE.UTF-8)";
    const std::string check = [] {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        return std::string(buffer);
    }();
    ASSERT_EQ(check, "1,5") << "locale " << chosen << " does not write a comma";

    EXPECT_EQ(FormatFixed(1.0, 6, 2), "  1.00");
    EXPECT_EQ(FormatScientific16(0.0123F), " 1.229999959E-02");
    EXPECT_EQ(ParseReal("2.5"), 2.5);
    EXPECT_FALSE(ParseReal("2,5").has_value());
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace pelmora
