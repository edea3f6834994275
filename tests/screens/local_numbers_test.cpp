// Numbers on the screens: written with the decimal separator of the screens' language,
// read back with either separator where the language writes a comma, and never grouped.
#include "app/local_numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <optional>

namespace pelmora {
namespace {

// The screens' language for one test, English again afterwards (as test_main sets it).
class ScreenLanguage {
public:
    explicit ScreenLanguage(const char* code) {
        QLocale::setDefault(QLocale(QString::fromLatin1(code)));
    }
    ~ScreenLanguage() { QLocale::setDefault(QLocale(QLocale::English)); }
    ScreenLanguage(const ScreenLanguage&) = delete;
    ScreenLanguage& operator=(const ScreenLanguage&) = delete;
};

TEST(LocalNumber, TheLanguagesSeparatorInTheModelsTextAndNothingElseChanges) {
    struct Case {
        const char* language;
        const char* model;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "12.34", "12.34"},   {"en", "  1.50", "  1.50"},   {"de", "12.34", "12,34"},
        {"de", "  1.50", "  1,50"}, {"de", "-0.0012", "-0,0012"}, {"de", "1000.00", "1000,00"},
        {"de", "103.40", "103,40"}, {"de", "300", "300"},         {"fr", "0.4123", "0,4123"},
        {"es", "281.5", "281,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.model);
        const ScreenLanguage language(c.language);
        EXPECT_EQ(LocalNumber(c.model), QString::fromLatin1(c.shown));
    }
    const ScreenLanguage german("de");
    EXPECT_EQ(LocalFixed(1234.5678, 6, 4), QStringLiteral("1234,5678")) << "never grouped";
    EXPECT_EQ(LocalFixed(0.5, 6, 2), QStringLiteral("  0,50"));
}

TEST(ReadTypedReal, ACommaLanguageTakesEitherSeparatorEnglishThePointAlone) {
    struct Case {
        const char* typed;
        std::optional<double> comma;    // de, fr, es
        std::optional<double> english;  // a comma is a thousands separator there
    };
    const std::nullopt_t refused = std::nullopt;
    const Case cases[] = {
        {"1,5", 1.5, refused},
        {"2,5", 2.5, refused},
        {"1,250", 1.25, refused},
        {"1.5", 1.5, 1.5},
        {"  2,25", 2.25, refused},
        {"-0,5", -0.5, refused},
        {",5", 0.5, refused},
        {"2,5E1", 25.0, refused},
        {"2.5E1", 25.0, 25.0},
        // The grammar takes nothing after the number, a blank included, with either
        // separator alike.
        {" 2,25 ", refused, refused},
        {" 2.25 ", refused, refused},
        {"", refused, refused},
        {",", refused, refused},
        {"abc", refused, refused},
        {"1,5 mg", refused, refused},
        // Both separators: grouping is not a number here, whichever way round.
        {"1.000,5", refused, refused},
        {"1.250,5", refused, refused},
        {"1,250.5", refused, refused},
        {"1,5,0", refused, refused},
    };
    for (const char* language : {"en", "de", "fr", "es"}) {
        const ScreenLanguage screens(language);
        const bool english = std::string(language) == "en";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " \"" + c.typed + "\"");
            const std::optional<double> expected = english ? c.english : c.comma;
            const std::optional<double> read = ReadTypedReal(QString::fromLatin1(c.typed));
            ASSERT_EQ(read.has_value(), expected.has_value());
            if (expected) {
                EXPECT_DOUBLE_EQ(*read, *expected);
            }
        }
    }
}

}  // namespace
}  // namespace pelmora
