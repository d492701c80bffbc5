#pragma once

#include <QDate>
#include <QString>

namespace kdt {

// How the screens write amounts and dates, and read a typed date. Amounts use the program's
// DecimalSeparator.

// A single-precision amount as the grids show it: its significant digits, no grouping.
QString singleText(float value);
// Two decimals, a leading zero, no grouping ("0.00", "75.50").
QString twoDecimals(double value);
// Two decimals, a leading zero, digit grouping and a minus sign ("-1,234.50").
QString groupedTwoDecimals(double value);
// The amount rounded to the cent (halves away from zero): a sum of single-precision amounts as it
// is shown, so that a difference of sums agrees with the sums shown.
double CentsOf(double value);
// DD/MM/YYYY.
QString shortDate(const QDate& date);
// A date typed into a "/D " box: day/month/year with "/" or "-" (the same both times), day and
// month of one or two digits, the year of four digits or of two (00-29 in the 2000s, 30-99 in
// the 1900s); or year-month-day with a four-digit year first (2026-03-14). Blanks around it are
// ignored. Anything else, an impossible day included, and an empty text give an invalid date.
QDate dateFromText(const QString& text);
// A whole number rounded to the nearest, halves to even.
qint32 wholeNumber(double value);

} // namespace kdt
