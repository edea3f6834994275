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

std::string PointDecimalText(const QString& typed) {
    // The spreadsheets' rule: one comma and no point is a decimal comma; anything else
    // ("1.000,5", "1,000,5") stays as typed, for the grammar to refuse.
    return WithDecimalPoint(typed.toStdString());
}

std::optional<double> ReadTypedReal(const QString& typed) {
    return ParseReal(PointDecimalText(typed));
}

}  // namespace pelmora
