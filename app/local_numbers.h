// Numbers on the screens, in the language the screens are shown in. The model writes
// and reads numbers with "." whatever the language, as the files need them; this is
// the one place that turns them into what a German, French or Spanish student reads,
// and takes back what they type. Files never pass through here.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// The model's text of a number ("12.34", "  1.50", "-0.0012") with the decimal
// separator of the screens' language (QLocale's default, which InstallTranslations
// sets): "12,34" in German. Padding and digits stay as they are; no digit grouping.
QString LocalNumber(std::string_view pointDecimal);
// FormatFixed(value, width, decimals), shown that way.
QString LocalFixed(double value, int width, int decimals);
// True when the screens' language writes a decimal comma (German, French, Spanish):
// a spreadsheet in that language takes the point-decimal CSV report's numbers for text.
bool ScreensWriteDecimalComma();
// A whole number (FormatWhole): the same digits in every language, no grouping.
QString LocalWhole(std::int64_t value);

// A number typed on a screen, as the model's readers take it: in a language whose
// decimal separator is a comma either separator is accepted ("1,5" and "1.5" alike);
// in English only the point. Only the separator changes: a text with both separators
// or with anything else the grammar refuses stays refused.
std::string PointDecimalText(const QString& typed);
// The typed real number through the model's grammar, or nothing.
std::optional<double> ReadTypedReal(const QString& typed);

}  // namespace pelmora
