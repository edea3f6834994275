#include "app/local_numbers.h"

#include <QLocale>

#include "model/csv.h"
#include "model/numfmt.h"

namespace pelmora {

QString LocalNumber(std::string_view pointDecimal) {
    QString text =
        QString::fromLatin1(pointDecimal.data(), static_cast<qsizetype>(pointDecimal.size()));
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString LocalFixed(double value, int width, int decimals) {
    return LocalNumber(FormatFixed(value, width, decimals));
}

QString LocalWhole(std::int64_t value) {
    return LocalNumber(FormatWhole(value));
}

bool ScreensWriteDecimalComma() {
    return QLocale().decimalPoint() == QLatin1String(",");
}

std::string PointDecimalText(const QString& typed) {
    // Where the screens write a decimal comma, a student may type either separator: one
    // comma and no point is a decimal comma. Where they write a point, a comma is what it
    // always was to that reader, a thousands separator ("1,250"), and stays for the
    // grammar to refuse. A text with both ("1.000,5", "1,000.5") is refused everywhere.
    if (!ScreensWriteDecimalComma())
        return typed.toStdString();
    return WithDecimalPoint(typed.toStdString());
}

std::optional<double> ReadTypedReal(const QString& typed) {
    return ParseReal(PointDecimalText(typed));
}

}  // namespace pelmora
