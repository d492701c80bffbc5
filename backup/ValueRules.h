#pragma once

#include <QString>
#include <QVariant>

namespace kdt::backup {

// What a column of the layout takes on both engines, from its declared type: PostgreSQL's
// INTEGER is 32 bits, its REAL a single-precision number, and it counts the characters of a
// VARCHAR(n); the backup's SQLite file would keep any of these as it comes.
struct ColumnRule {
    enum Kind { Whole, Real, Text, Date, Moment, Flag, Other } kind = Other;
    qint64 lowest = 0;
    qint64 highest = 0;
    qsizetype maxCharacters = -1; // -1: any length
    bool single = false;          // a single-precision real
    bool required = false;
};

ColumnRule ruleFor(const QString& declared, bool required);

// Why a value does not fit its column ("text where a number belongs"), or an empty text when it
// fits.
QString valueProblem(const QVariant& value, const ColumnRule& rule);

// Whether SQLite gave the value as a whole number (not a real, not a text of digits).
bool isWholeNumber(const QVariant& value);

} // namespace kdt::backup
