/*
 * Reads the stored race results of one owner out of the database and turns rows into
 * RaceWithResults and PigeonRaceResult values. Columns are read by position, so the two column
 * lists and the functions that read them share one order. A season is put together in memory from
 * two queries, the races first and then the owner's results, while the races of a single pigeon
 * come from one query. Both are bounded by the owner's number in the SQL itself.
 */
#include "results/store/RaceResultsStore.h"

#include <QHash>
#include <QSqlRecord>

namespace kdt {

namespace {

// Takes country, year and ring from three adjacent columns starting at `first`: BE, 08 and 1234567
// give BE08-1234567.
QString composedBand(const QSqlQuery& q, int first) {
    return q.value(first).toString().trimmed() + q.value(first + 1).toString().trimmed() +
           QLatin1Char('-') + q.value(first + 2).toString().trimmed();
}

// Reads eight columns from `first` on, in the order of kResultColumns; the band takes three of
// them, which is why the place stands at first + 4.
PigeonRaceResult resultOf(const QSqlQuery& q, int first) {
    PigeonRaceResult result;
    result.pigeonId = q.value(first).toInt();
    result.band = composedBand(q, first + 1);
    result.place = q.value(first + 4).toInt();
    result.kdtPlace = q.value(first + 5).toInt();
    result.points = q.value(first + 6).toDouble();
    // A NULL speed stays unset; read as a number it would turn into a speed of 0.
    if (!q.value(first + 7).isNull())
        result.speed = q.value(first + 7).toDouble();
    return result;
}

// raceOf reads these four as columns 0 to 3, and pigeonRaces starts its results at 4 because of
// their number. A column added here moves both.
const char kRaceColumns[] =
    "Wedstrijd.IDWedstrijd, Wedstrijd.Datum, Losplaats.Naam, Losplaats.Codering";
const char kResultColumns[] =
    "Duiven.IDDuif, Duiven.Landcode, Duiven.Jaar, Duiven.RingCode, WedstrijdDetail.Plaats, "
    "WedstrijdDetail.KDTPLaats, WedstrijdDetail.KDTPunten, WedstrijdDetail.Snelheid";

RaceWithResults raceOf(const QSqlQuery& q) {
    RaceWithResults race;
    race.raceId = q.value(0).toInt();
    race.date = Database::toDate(q.value(1));
    race.site = q.value(2).toString();
    race.category = q.value(3).toInt();
    return race;
}

} // namespace

double RaceWithResults::points() const {
    double sum = 0;
    for (const PigeonRaceResult& result : results)
        sum += result.points;
    return sum;
}

// Follows the stored races and not today's date, so in January the season stays last year's until
// a race of the new year is stored.
std::optional<int> RaceResultsStore::seasonYear() const {
    const QVariant newest = db_.scalar(QStringLiteral("SELECT MAX(Datum) FROM Wedstrijd"));
    const QDate date = Database::toDate(newest);
    if (!date.isValid())
        return std::nullopt;
    return date.year();
}

QList<RaceWithResults> RaceResultsStore::seasonRaces(qint32 clientId) const {
    QList<RaceWithResults> races;
    const std::optional<int> year = seasonYear();
    if (!year)
        return races;
    // The range is half open: for 2026 it runs from 1 January 2026 up to but not including 1
    // January 2027, so a race on 31 December with a time of day still counts.
    const QVariant from = db_.dateValue(QDate(*year, 1, 1));
    const QVariant to = db_.dateValue(QDate(*year + 1, 1, 1));
    // Maps a race number to its position in `races`. Positions stay right while the list grows,
    // where pointers to its elements might not.
    QHash<qint32, qsizetype> byId;
    QSqlQuery q = db_.run(
        QStringLiteral("SELECT %1 FROM Wedstrijd INNER JOIN Losplaats ON Wedstrijd.IDLocation = "
                       "Losplaats.IDLosplaats WHERE Wedstrijd.Datum >= ? AND Wedstrijd.Datum < ? "
                       "ORDER BY Wedstrijd.Datum DESC, Wedstrijd.IDWedstrijd DESC")
            .arg(QLatin1String(kRaceColumns)),
        {from, to});
    while (q.next()) {
        byId.insert(q.value(0).toInt(), races.size());
        races << raceOf(q);
    }
    QSqlQuery r =
        db_.run(QStringLiteral(
                    "SELECT WedstrijdDetail.IDWedstrijd, %1 FROM WedstrijdDetail "
                    "INNER JOIN Duiven ON WedstrijdDetail.IDDuif = Duiven.IDDuif "
                    "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
                    "WHERE Duiven.IDEigenaar = ? AND Wedstrijd.Datum >= ? AND Wedstrijd.Datum < ? "
                    "ORDER BY Duiven.Landcode, Duiven.RingCode, Duiven.IDDuif")
                    .arg(QLatin1String(kResultColumns)),
                {clientId, from, to});
    while (r.next()) {
        const auto race = byId.constFind(r.value(0).toInt());
        // A result whose race the first query did not return, for example one without a matching
        // Losplaats row, is passed over.
        if (race != byId.constEnd())
            races[*race].results << resultOf(r, 1);
    }
    return races;
}

std::optional<QString> RaceResultsStore::pigeonBand(qint32 clientId, qint32 pigeonId) const {
    QSqlQuery q = db_.run(QStringLiteral("SELECT Landcode, Jaar, RingCode FROM Duiven WHERE "
                                         "IDDuif = ? AND IDEigenaar = ?"),
                          {pigeonId, clientId});
    if (!q.next())
        return std::nullopt;
    return composedBand(q, 0);
}

std::optional<QList<RaceWithResults>> RaceResultsStore::pigeonRaces(qint32 clientId,
                                                                    qint32 pigeonId) const {
    // Asked first so that an empty list can mean a pigeon of the client without races, distinct
    // from nothing for a pigeon that is not the client's.
    if (!pigeonBand(clientId, pigeonId))
        return std::nullopt;
    QList<RaceWithResults> races;
    QSqlQuery q =
        db_.run(QStringLiteral(
                    "SELECT %1, %2 FROM WedstrijdDetail "
                    "INNER JOIN Duiven ON WedstrijdDetail.IDDuif = Duiven.IDDuif "
                    "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
                    "INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
                    "WHERE Duiven.IDDuif = ? AND Duiven.IDEigenaar = ? "
                    "ORDER BY Wedstrijd.Datum DESC, Wedstrijd.IDWedstrijd DESC")
                    .arg(QLatin1String(kRaceColumns), QLatin1String(kResultColumns)),
                {pigeonId, clientId});
    while (q.next()) {
        RaceWithResults race = raceOf(q);
        race.results << resultOf(q, 4);
        races << race;
    }
    return races;
}

QString RaceResultsStore::changesStatement() {
    return QStringLiteral("SELECT Changes FROM RaceChange WHERE IDRaceChange = 1");
}

qint64 RaceResultsStore::changes() const {
    return db_.scalar(changesStatement()).toLongLong();
}

} // namespace kdt
