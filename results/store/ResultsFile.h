#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kdt {

// One refused line of a results file: its line number (1 is the header row; 0 the file as a
// whole) and the reason in the reader's language.
struct ResultsRefusal {
    int line = 0;
    QString reason;
};

// How a line names its pigeon: by band (country, year and band number, or the composed form the
// programs store) or by transponder code.
struct PigeonReference {
    QString country;
    QString year;
    QString ring;
    QString transponder;
    bool byTransponder() const { return ring.isEmpty(); }
    // The band as one would read it on the pigeon's leg (BE08-1234567), or the transponder code.
    QString shown() const;
};

// One pigeon's result in one race, as a line of the file gives it.
struct ResultLine {
    int line = 0;
    QDate date;
    QString site;     // the release site, as written (blanks trimmed)
    QString category; // as written: 1 to 4, or a category's name
    PigeonReference pigeon;
    int place = 0;
    int kdtPlace = 0;
    double points = 0;
    std::optional<QString> arrival; // "HH:MM:SS"
    std::optional<double> speed;    // metres per minute
    std::optional<double> distance; // metres
};

struct ResultsFile {
    QList<ResultLine> lines;
    QList<ResultsRefusal> refusals;
};

// Reads a results file: UTF-8 text (with or without a byte-order mark), fields separated by ";"
// or "," (the header row decides), fields in double quotes where they hold a separator, a quote
// or a line break, lines ending in CRLF or LF. The header row names the columns in English,
// Dutch or French, in any order and case; columns it does not know are passed over. Every line
// that cannot be read is refused with its number and the reason.
ResultsFile readResultsFile(const QByteArray& bytes);

// The year of a band as the programs store it: two digits ("8" and "2008" give "08").
QString bandYear(const QString& written);

} // namespace kdt
