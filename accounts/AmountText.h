#pragma once

#include <QDate>
#include <QString>

namespace kdt {

// How the account screens write amounts and dates. Amounts use the program's DecimalSeparator.

// A single-precision amount as the grids show it: its significant digits, no grouping.
QString singleText(float value);
// Two decimals, a leading zero, no grouping ("0.00", "75.50").
QString twoDecimals(double value);
// Two decimals, a leading zero, digit grouping and a minus sign ("-1,234.50").
QString groupedTwoDecimals(double value);
// DD/MM/YYYY.
QString shortDate(const QDate& date);
// A typed date: DD/MM/YYYY, also with one-digit day or month, hyphens or a two-digit year.
QDate dateFromText(const QString& text);
// A whole number rounded to the nearest, halves to even.
qint32 wholeNumber(double value);

} // namespace kdt
