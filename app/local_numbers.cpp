#include "app/local_numbers.h"

#include <QLocale>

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

std::string PointDecimalText(const QString& typed) {
    // "1,000.5" becomes "1.000.5", which the grammar refuses as it refuses "1.000.5".
    return QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
}

std::optional<double> ReadTypedReal(const QString& typed) {
    return ParseReal(PointDecimalText(typed));
}

}  // namespace pelmora
