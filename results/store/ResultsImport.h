#pragma once

#include "core/Database.h"
#include "results/store/ResultsFile.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

namespace kdt {

// A race: its date, its release site and the site's category (LosplaatsCodering.IDCode).
struct RaceKey {
    QDate date;
    QString site;
    int category = 0;
    QString shown() const; // "2026-05-02 ORLEANS (3)"
};

// What an import stored, or would store, or why it stores nothing.
struct ResultsReport {
    int lines = 0;                  // result lines read
    QList<RaceKey> races;           // every race of the file, in the file's order
    QList<RaceKey> replaced;        // the races that were stored before and are replaced whole
    QStringList newSites;           // release sites not known before, added
    QList<ResultsRefusal> refusals; // when any, nothing is stored
    bool stored = false;
    bool accepted() const { return refusals.isEmpty(); }
};

// Called now and then with the lines done and the lines in all.
using ResultsProgress = std::function<void(qint64 done, qint64 total)>;

// Reads race results (a file as readResultsFile takes it) into Wedstrijd, WedstrijdDetail and
// Losplaats. Every line must name a stored pigeon once per race, a known category and numbers
// where numbers belong; otherwise the file is refused whole, each fault with its line. A race
// already stored (same date, release site and category) loses its results for those of the file.
class ResultsImport {
public:
    explicit ResultsImport(Database& database) : database_(database) {}

    // Checks the file against the database and says what a store would do; writes nothing.
    ResultsReport check(const QByteArray& bytes, const ResultsProgress& progress = {});
    // Checks again and stores it, all in one transaction: all or nothing. A refused file leaves
    // the database as it was (report.stored false); an engine failure throws DbError.
    ResultsReport store(const QByteArray& bytes, const ResultsProgress& progress = {});

    // The category a file may write: 1 to 4, or the category's name in English, Dutch or French
    // (or as LosplaatsCodering holds it). 0 when unknown.
    static int categoryOf(const QString& written, const QHash<QString, int>& storedNames);

private:
    ResultsReport run(const QByteArray& bytes, bool write, const ResultsProgress& progress);
    Database& database_;
};

// The columns a results program fills, and the tables it writes (for its database role).
QStringList resultsWrittenTables();
QStringList resultsPigeonColumns();

} // namespace kdt
