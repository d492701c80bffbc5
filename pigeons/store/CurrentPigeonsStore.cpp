/*
 * Reads a client's pigeons and their race results from the database and turns result figures into
 * display text. The pigeon list exists in two forms, a query description for the grid and a list
 * read at once; both take their joins and their filter from the same two helpers, so a change
 * there reaches both. Results also come in two ways, for one pigeon through a prepared statement
 * kept between calls, or for all pigeons of a client in one grouped statement. Both fill the same
 * array, where category code 1 to 4 becomes index 0 to 3.
 */
#include "pigeons/store/CurrentPigeonsStore.h"

#include <QSqlQuery>
#include <cmath>

namespace kdt {

namespace {
// A pigeon's sex, housing, colour and status may be not given: Subscribing stores its pigeons
// without housing, colour and status, and ring linking writes 0 for a colour or sex left open.
// Such a pigeon is listed with empty cells. One that names a row that does not exist (damaged
// data) stays out of the list.
QString choiceJoins() {
    // LEFT JOIN keeps a pigeon whose sex, housing, colour or status finds no row; an inner join
    // would drop it. The text ends in a blank because a caller appends WHERE directly.
    return QStringLiteral("LEFT JOIN Geslacht ON Duiven.IDGeslacht = Geslacht.IDGeslacht "
                          "LEFT JOIN Hok ON Duiven.IDHok = Hok.IDHok "
                          "LEFT JOIN Kleur ON Duiven.IDKleur = Kleur.IDKleur "
                          "LEFT JOIN Status ON Duiven.IDstatus = Status.IDStatus ");
}

// Works only in a statement that also holds choiceJoins(), since it tests the joined keys. A
// colour of NULL or 0 passes with an empty name; a colour of 7 without a Kleur row leaves
// Kleur.IDKleur NULL, fails all three tests and drops the pigeon.
QString choicesPresent() {
    return QStringLiteral(
        "(Duiven.IDGeslacht IS NULL OR Duiven.IDGeslacht = 0 OR Geslacht.IDGeslacht IS NOT NULL) "
        "AND (Duiven.IDHok IS NULL OR Duiven.IDHok = 0 OR Hok.IDHok IS NOT NULL) "
        "AND (Duiven.IDKleur IS NULL OR Duiven.IDKleur = 0 OR Kleur.IDKleur IS NOT NULL) "
        "AND (Duiven.IDstatus IS NULL OR Duiven.IDstatus = 0 OR Status.IDStatus IS NOT NULL)");
}
} // namespace

// COALESCE gives a missing country or ring code the sort value '', so these sort values are never
// NULL. IDDuif comes last to give pigeons with equal codes a fixed order.
GridQuery CurrentPigeonsStore::listQuery(qint32 clientId) {
    return {
        QStringLiteral("Duiven.Landcode, Duiven.RingCode, Geslacht.GeslachtKort, Kleur.Kleur, "
                       "Duiven.ELCode, Status.StatusKort, Hok.HokNummer, Hok.Afdeling, "
                       "Duiven.IDDuif, Duiven.GeboorteDatum, Duiven.IDEigenaar, Duiven.Jaar, "
                       "Duiven.InzetWedstrijd, Hok.Verdieping, Geslacht.Geslacht, Status.Status, "
                       "Klanten.Naam, Klanten.Voornaam, Klanten.Adres, Klanten.Postcode, "
                       "Klanten.Gemeente, Klanten.Provincie, Klanten.Land, Klanten.Telefoon, "
                       "Klanten.Fax, Klanten.GSM, Klanten.Email"),
        QStringLiteral("Duiven "
                       "INNER JOIN Klanten ON Duiven.IDEigenaar = Klanten.IDklant ") +
            choiceJoins(),
        QStringLiteral("Duiven.IDEigenaar = ? AND ") + choicesPresent(),
        {clientId},
        {{QStringLiteral("COALESCE(Duiven.Landcode, '')"), true},
         {QStringLiteral("COALESCE(Duiven.RingCode, '')"), true},
         {QStringLiteral("Duiven.IDDuif"), false}}};
}

// The inner joins count a result only when its race, release site and category all exist.
// results() reads the columns by position, so their order must change in both places together.
QString CurrentPigeonsStore::resultsStatement() {
    // One statement for the four categories, grouped by category: the same aggregates as one
    // query per category, and only this pigeon's results are read (index on IDDuif). The points,
    // single-precision amounts, are added up in double precision on both engines.
    return QStringLiteral(
        "SELECT LosplaatsCodering.IDCode, MIN(WedstrijdDetail.KDTPLaats), "
        "SUM(CAST(WedstrijdDetail.KDTPunten AS DOUBLE PRECISION)), MIN(WedstrijdDetail.Plaats), "
        "COUNT(WedstrijdDetail.IDWedstrijdDetail) "
        "FROM WedstrijdDetail "
        "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
        "INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
        "INNER JOIN LosplaatsCodering ON Losplaats.Codering = LosplaatsCodering.IDCode "
        "WHERE WedstrijdDetail.IDDuif = ? AND LosplaatsCodering.IDCode BETWEEN 1 AND 4 "
        "GROUP BY LosplaatsCodering.IDCode");
}

// Returns four entries in every case; a category without a row keeps its defaults, with flown
// false.
PigeonResults CurrentPigeonsStore::results(qint32 idDuif) const {
    PigeonResults results;
    const QString connection = db_.connection().connectionName();
    // A prepared query belongs to the connection it was made on, so a different connection name
    // forces a new one.
    if (!resultsQuery_ || resultsConnection_ != connection) {
        resultsQuery_ = db_.prepare(resultsStatement());
        resultsQuery_->setForwardOnly(true);
        // The name is read again after prepare(), so that it is the connection's name at that
        // moment.
        resultsConnection_ = db_.connection().connectionName();
    }
    QSqlQuery& query = *resultsQuery_;
    query.bindValue(0, idDuif);
    try {
        db_.exec(query);
    } catch (const DbError&) {
        resultsQuery_.reset(); // prepared again at the next read
        throw;
    }
    // toLongLong() would turn NULL into 0, and 0 has a meaning of its own as a place, so NULL is
    // kept as an empty optional.
    const auto number = [&](int column) -> std::optional<qint64> {
        const QVariant value = query.value(column);
        return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
    };
    while (query.next()) {
        // Code 3 goes to index 2. The statement's BETWEEN 1 AND 4 is what keeps this index inside
        // the array.
        CategoryResult& result = results[query.value(0).toInt() - 1];
        result.flown = true;
        result.bestKdtPlace = number(1);
        // SUM gives NULL when every KDTPunten in the group is NULL, which stays distinct from a
        // sum of 0.
        const QVariant points = query.value(2);
        result.points = points.isNull() ? std::nullopt : std::optional<double>(points.toDouble());
        result.bestPlace = number(3);
        result.entries = query.value(4).toLongLong();
    }
    query.finish(); // no read stays open
    return results;
}

namespace {
// Rounds halves away from zero: 1234.5 gives "1 235" and -0.4 gives "0". The sign is added after
// grouping, so that it does not count as a digit.
QString groupedWholeNumber(double value) {
    const qint64 whole = qint64(std::llround(value));
    QString digits = QString::number(whole < 0 ? -whole : whole);
    // Works from the right, so an inserted blank does not shift the positions still to come:
    // "1234567" is split at 4, then at 1, into "1 234 567". Stopping at 0 keeps "123456" from
    // getting a leading blank.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

// One result row of the grouped statements: category, best KDT place, points, best place, count.
void takeResult(CategoryResult& result, const QSqlQuery& query, int first) {
    const auto number = [&](int column) -> std::optional<qint64> {
        const QVariant value = query.value(first + column);
        return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
    };
    // A group has a row only if it holds at least one result, so the row itself proves that the
    // pigeon flew.
    result.flown = true;
    result.bestKdtPlace = number(0);
    const QVariant points = query.value(first + 1);
    result.points = points.isNull() ? std::nullopt : std::optional<double>(points.toDouble());
    result.bestPlace = number(2);
    result.entries = query.value(first + 3).toLongLong();
}
} // namespace

// A category not flown gives four dashes. In a flown one, points of 0 show as "0", while a KDT
// place of 999999 or a best place of 0 shows as "-".
std::array<QString, 4> ShownResultFigures(const CategoryResult& result) {
    const QString none = QStringLiteral("-");
    const auto number = [&](bool shown, double value) {
        return result.flown && shown ? groupedWholeNumber(value) : none;
    };
    // The arguments are evaluated before number() decides, hence value_or(0) for empty optionals;
    // that 0 is not shown, because the flag beside it is then false.
    return {number(result.points.has_value(), result.points.value_or(0)),
            number(result.hasBestKdtPlace(), double(result.bestKdtPlace.value_or(0))),
            number(result.hasBestPlace(), double(result.bestPlace.value_or(0))),
            number(true, double(result.entries))};
}

QList<OwnedPigeon> CurrentPigeonsStore::ownedPigeons(qint32 clientId) const {
    // NULLS FIRST fixes where missing codes go, as engines differ in their default. The reads
    // below go by column position and must follow the SELECT order.
    QSqlQuery query = db_.run(
        QStringLiteral(
            "SELECT Duiven.IDDuif, Duiven.Landcode, Duiven.Jaar, Duiven.RingCode, Duiven.Naam, "
            "Geslacht.Geslacht, Geslacht.GeslachtKort, Kleur.Kleur, Hok.HokNummer, Hok.Afdeling, "
            "Status.Status, Status.StatusKort, Duiven.GeboorteDatum, Duiven.Sinds, "
            "Duiven.InzetWedstrijd "
            "FROM Duiven ") +
            choiceJoins() + QStringLiteral("WHERE Duiven.IDEigenaar = ? AND ") + choicesPresent() +
            QStringLiteral(" ORDER BY Duiven.Landcode NULLS FIRST, Duiven.RingCode NULLS FIRST, "
                           "Duiven.IDDuif"),
        {clientId});
    QList<OwnedPigeon> list;
    while (query.next()) {
        OwnedPigeon p;
        p.id = query.value(0).toInt();
        p.landcode = query.value(1).toString();
        p.jaar = query.value(2).toString();
        p.ringCode = query.value(3).toString();
        p.naam = query.value(4).toString();
        p.geslacht = query.value(5).toString();
        p.geslachtKort = query.value(6).toString();
        p.kleur = query.value(7).toString();
        p.hokNummer = query.value(8).toString();
        p.afdeling = query.value(9).toString();
        p.status = query.value(10).toString();
        p.statusKort = query.value(11).toString();
        // 5 March 2021 becomes "05/03/2021"; a missing or invalid date becomes an empty text.
        const QDate birth = Database::toDate(query.value(12));
        p.geboorteDatum =
            birth.isValid() ? birth.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        p.sinds = Database::toDate(query.value(13));
        p.inzetWedstrijd = query.value(14).toInt();
        list.append(p);
    }
    return list;
}

// Does not apply choicesPresent(), so the hash can hold a pigeon that ownedPigeons() leaves out.
QHash<qint32, PigeonResults> CurrentPigeonsStore::ownerResults(qint32 clientId) const {
    // The same aggregates as results(), for all the client's pigeons at once (index on
    // IDEigenaar, then on the results' IDDuif).
    QSqlQuery query =
        db_.run(QStringLiteral(
                    "SELECT WedstrijdDetail.IDDuif, LosplaatsCodering.IDCode, "
                    "MIN(WedstrijdDetail.KDTPLaats), "
                    "SUM(CAST(WedstrijdDetail.KDTPunten AS DOUBLE PRECISION)), "
                    "MIN(WedstrijdDetail.Plaats), "
                    "COUNT(WedstrijdDetail.IDWedstrijdDetail) "
                    "FROM Duiven "
                    "INNER JOIN WedstrijdDetail ON WedstrijdDetail.IDDuif = Duiven.IDDuif "
                    "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
                    "INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
                    "INNER JOIN LosplaatsCodering ON Losplaats.Codering = LosplaatsCodering.IDCode "
                    "WHERE Duiven.IDEigenaar = ? AND LosplaatsCodering.IDCode BETWEEN 1 AND 4 "
                    "GROUP BY WedstrijdDetail.IDDuif, LosplaatsCodering.IDCode"),
                {clientId});
    // The first row of a pigeon creates its entry with four empty categories, and further rows
    // fill in the others. A row starting 57, 2 goes to all[57][1]; its figures start at column 2,
    // after the pigeon and the category.
    QHash<qint32, PigeonResults> all;
    while (query.next())
        takeResult(all[query.value(0).toInt()][query.value(1).toInt() - 1], query, 2);
    return all;
}

} // namespace kdt
