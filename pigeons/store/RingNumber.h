#pragma once

#include <QString>
#include <QVariant>

namespace kdt {

// A pigeon's federation band: country code (up to 3 characters), two-digit year and ring code.
// Its composed form, kept in Duiven.Ringcompleet, is country, year, "-" and ring with nothing
// between country and year: B07-1234567, BE08-1234567; without a country it starts with the
// year (07-1234567).
struct RingNumber {
    QString country;
    QString year;
    QString ring;

    QString composed() const { return compose(country, year, ring); }

    // The composed form of stored values; a Null part counts as empty.
    static QString compose(const QVariant& country, const QVariant& year, const QVariant& ring);

    // The year as it is stored: the typed text read as a number, written with at least two
    // digits, its last two characters ("7" and "2007" give "07", an empty year "00").
    static QString storedYear(const QString& typed);
};

} // namespace kdt
