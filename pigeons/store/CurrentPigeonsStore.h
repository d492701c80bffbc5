#pragma once

#include "core/GridQuery.h"

#include "core/Database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <array>
#include <optional>

namespace kdt {

// A pigeon's race results in one release-site category (LosplaatsCodering.IDCode 1 to 4). An
// aggregate of the engine that comes back empty (no value to take it over) stays empty.
struct CategoryResult {
    bool flown = false;                 // the pigeon has a result in the category
    std::optional<double> points;       // TotaalPunten: the sum of KDTPunten
    std::optional<qint64> bestKdtPlace; // BestePlaatsKDT: the lowest KDTPLaats
    std::optional<qint64> bestPlace;    // BestePlaats: the lowest Plaats
    qint64 entries = 0;                 // TotaalGevlogen: the number of results

    // 999999 is the KDT place of a pigeon outside the ranking, 0 the place of one not placed.
    bool hasBestKdtPlace() const { return bestKdtPlace && *bestKdtPlace != 999999; }
    bool hasBestPlace() const { return bestPlace && *bestPlace != 0; }
    bool operator==(const CategoryResult&) const = default;
};

// The four categories in panel order: Speed, Light Fond, Fond, Large Fond (IDCode 1 to 4).
using PigeonResults = std::array<CategoryResult, 4>;

// The four figures of a category as the result panels show them: points, best KDT place, best
// place, race entries; each a whole number grouped "# ##0", or "-" where there is none.
std::array<QString, 4> ShownResultFigures(const CategoryResult& result);

// A stored pigeon of a client with the names of its sex, colour, housing and status (empty where
// it has none): the list's pigeons without their owner's columns.
struct OwnedPigeon {
    qint32 id = 0;
    QString landcode;
    QString jaar;
    QString ringCode;
    QString naam;
    QString geslacht;
    QString geslachtKort;
    QString kleur;
    QString hokNummer;
    QString afdeling;
    QString status;
    QString statusKort;
    QString geboorteDatum; // as typed; empty when none
    QDate sinds;           // the day it was stored
    qint32 inzetWedstrijd = 0;
};

// The SQL of the current-pigeons list: a client's stored pigeons and one pigeon's results.
class CurrentPigeonsStore {
public:
    explicit CurrentPigeonsStore(Database& database) : db_(database) {}

    // The owner's (IDklant) pigeons as the grid reads them, a page at a time: every pigeon of the
    // owner, with empty sex, colour, housing or status columns where the pigeon has none (Null or
    // 0); a pigeon naming such a row that does not exist is left out. Columns in
    // CurrentPigeonsModel's order; ordered by country code, then ring code.
    static GridQuery listQuery(qint32 clientId);

    // The results of one pigeon in each category, read through the pigeon's results only.
    PigeonResults results(qint32 idDuif) const;

    // The pigeons the list shows for the client, in its order, without the owner's columns.
    QList<OwnedPigeon> ownedPigeons(qint32 clientId) const;
    // The results of every pigeon of the client, read in one statement; a pigeon without any
    // result is absent.
    QHash<qint32, PigeonResults> ownerResults(qint32 clientId) const;
    static QString resultsStatement();

private:
    Database& db_;
    // The results statement, prepared once on the connection it was prepared on (a pigeon's
    // results are read at every move in the list).
    mutable std::optional<QSqlQuery> resultsQuery_;
    mutable QString resultsConnection_;
};

} // namespace kdt
