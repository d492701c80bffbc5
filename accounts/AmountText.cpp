/*
 * Turns amounts and dates into the text the account screens show, and typed dates back into QDate.
 * The number functions let QString write a full stop first, then put DecimalSeparator in its
 * place, so they follow that shared setting at the moment of each call. Unusable dates become an
 * empty string one way and an invalid QDate the other, which callers test.
 */
#include "accounts/AmountText.h"

#include "core/ProgramState.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace kdt {

namespace {
QString withSeparator(QString text) {
    text.replace(QLatin1Char('.'), DecimalSeparator);
    return text;
}
} // namespace

QString singleText(float value) {
    QString text = QString::number(double(value), 'g', 7);
    // Seven significant digits turn 12345678 into 1.234568e+07; such values are written again in
    // full, as 12345678.00.
    if (text.contains(QLatin1Char('e')))
        text = QString::number(double(value), 'f', 2);
    return withSeparator(text);
}

QString twoDecimals(double value) {
    return withSeparator(QString::number(value, 'f', 2));
}

QString groupedTwoDecimals(double value) {
    // Rounding comes before the sign test, so -0.004 shows as 0.00 without a minus.
    const double rounded = std::round(value * 100.0) / 100.0;
    const bool negative = rounded < 0;
    QString digits = QString::number(std::fabs(rounded), 'f', 2);
    const QString decimals = digits.right(2);
    QString whole = digits.left(digits.size() - 3);
    // Thousands are grouped with the character the locale puts between them: the comma where the
    // decimals follow a full stop, the full stop where they follow a comma.
    const QChar group = DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // Inserting from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (int at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, group);
    return (negative ? QStringLiteral("-") : QString()) + whole + DecimalSeparator + decimals;
}

QString shortDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate dateFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    static const QStringList formats{QStringLiteral("d/M/yyyy"), QStringLiteral("d-M-yyyy"),
                                     QStringLiteral("d/M/yy"), QStringLiteral("d-M-yy")};
    for (const QString& format : formats) {
        QDate date = QDate::fromString(trimmed, format);
        if (!date.isValid())
            continue;
        // Qt reads a two-digit year as 19yy: 25 gives 1925 and moves to 2025, while 30 stays 1930.
        if (format.endsWith(QLatin1String("/yy")) || format.endsWith(QLatin1String("-yy")))
            date = date.addYears(date.year() < 1930 ? 100 : 0);
        return date;
    }
    return {};
}

qint32 wholeNumber(double value) {
    return qint32(std::nearbyint(value));
}

} // namespace kdt
