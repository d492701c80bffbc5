#pragma once

#include "core/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kdt {

// One pigeon's result in one race.
struct PigeonRaceResult {
    qint32 pigeonId = 0;
    QString band; // composed as the desk shows it
    int place = 0;
    int kdtPlace = 0;
    double points = 0;
    std::optional<double> speed; // metres per minute
};

// A race and the results in it of the pigeons asked for.
struct RaceWithResults {
    qint32 raceId = 0;
    QDate date;
    QString site;
    int category = 0;
    QList<PigeonRaceResult> results;
    double points() const;
};

// The race results as a fancier reads them: only the fancier's own pigeons, always by the
// owner's record number.
class RaceResultsStore {
public:
    explicit RaceResultsStore(const Database& database) : db_(database) {}

    // The season: the calendar year of the newest race stored (none without races).
    std::optional<int> seasonYear() const;
    // Every race of the season, newest first, each with the results of the client's pigeons in
    // it (a race none of them flew has none).
    QList<RaceWithResults> seasonRaces(qint32 clientId) const;
    // The races a pigeon of the client flew, newest first, with its result in each; nothing when
    // the pigeon is not the client's.
    std::optional<QList<RaceWithResults>> pigeonRaces(qint32 clientId, qint32 pigeonId) const;
    // The band of a pigeon of the client; nothing when the pigeon is not the client's.
    std::optional<QString> pigeonBand(qint32 clientId, qint32 pigeonId) const;
    // The count of writes to the race tables so far (RaceChange): it goes up in the same
    // transaction as every write to them, by any program. Read it before the figures it
    // vouches for.
    qint64 changes() const;
    static QString changesStatement();

private:
    const Database& db_;
};

} // namespace kdt
