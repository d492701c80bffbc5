#include "core/AmountText.h"

#include "core/ProgramState.h"

#include <QLocale>
#include <QRegularExpression>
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
    if (text.contains(QLatin1Char('e')))
        text = QString::number(double(value), 'f', 2);
    return withSeparator(text);
}

QString twoDecimals(double value) {
    return withSeparator(QString::number(value, 'f', 2));
}

QString groupedTwoDecimals(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    const bool negative = rounded < 0;
    QString digits = QString::number(std::fabs(rounded), 'f', 2);
    const QString decimals = digits.right(2);
    QString whole = digits.left(digits.size() - 3);
    // Thousands are grouped with the character the locale puts between them: the comma where the
    // decimals follow a full stop, the full stop where they follow a comma.
    const QChar group = DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    for (int at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, group);
    return (negative ? QStringLiteral("-") : QString()) + whole + DecimalSeparator + decimals;
}

double CentsOf(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString shortDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate dateFromText(const QString& text) {
    // The separator is the same both times; the day and month have one or two digits.
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})([/-])([0-9]{1,2})\\2([0-9]{4}|[0-9]{2})$"));
    static const QRegularExpression yearFirst(
        QStringLiteral("^([0-9]{4})([/-])([0-9]{1,2})\\2([0-9]{1,2})$"));
    const QString typed = text.trimmed();
    if (const QRegularExpressionMatch match = yearFirst.match(typed); match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    const QRegularExpressionMatch match = dayFirst.match(typed);
    if (!match.hasMatch())
        return {};
    int year = match.captured(4).toInt();
    if (match.captured(4).size() == 2)
        year += year < 30 ? 2000 : 1900;
    // An impossible day (31/02) gives an invalid date.
    return QDate(year, match.captured(3).toInt(), match.captured(1).toInt());
}

qint32 wholeNumber(double value) {
    return qint32(std::nearbyint(value));
}

} // namespace kdt
