#include "portal/PortalStore.h"

#include "results/store/RaceResultsStore.h"

#include <QSqlError>

namespace kdt::portal {

KeptStatements::Rows KeptStatements::run(const QString& sql, const QVariantList& values) {
    const auto bind = [&values](QSqlQuery& query) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
    };
    std::unique_ptr<QSqlQuery>& kept = kept_[sql];
    if (kept) {
        bind(*kept);
        if (kept->exec())
            return Rows(*kept);
        // Prepared on a connection that was closed and opened again since, or failed: the
        // statement is prepared anew below, and a failure then is the database's to report.
        kept.reset();
    }
    // Prepared through the database first, which opens a lost connection again and reports
    // the engine's error; then again to be read forward only (set before preparing).
    auto prepared = std::make_unique<QSqlQuery>(db_.prepare(sql));
    prepared->setForwardOnly(true);
    if (!prepared->prepare(sql))
        db_.exec(*prepared); // fails with the engine's error
    bind(*prepared);
    db_.exec(*prepared);
    kept = std::move(prepared);
    return Rows(*kept);
}

namespace {

// A pigeon's sex, housing, colour and status may be not given (NULL, or 0 as ring linking
// writes it): listed with an empty cell. One that names a row that does not exist stays out.
const QString kChoiceJoins =
    QStringLiteral("LEFT JOIN Geslacht ON Duiven.IDGeslacht = Geslacht.IDGeslacht "
                   "LEFT JOIN Hok ON Duiven.IDHok = Hok.IDHok "
                   "LEFT JOIN Kleur ON Duiven.IDKleur = Kleur.IDKleur "
                   "LEFT JOIN Status ON Duiven.IDstatus = Status.IDStatus ");
const QString kChoicesPresent = QStringLiteral(
    "(Duiven.IDGeslacht IS NULL OR Duiven.IDGeslacht = 0 OR Geslacht.IDGeslacht IS NOT NULL) "
    "AND (Duiven.IDHok IS NULL OR Duiven.IDHok = 0 OR Hok.IDHok IS NOT NULL) "
    "AND (Duiven.IDKleur IS NULL OR Duiven.IDKleur = 0 OR Kleur.IDKleur IS NOT NULL) "
    "AND (Duiven.IDstatus IS NULL OR Duiven.IDstatus = 0 OR Status.IDStatus IS NOT NULL) ");
const QString kPigeonColumns = QStringLiteral(
    "Duiven.IDDuif, Duiven.Landcode, Duiven.Jaar, Duiven.RingCode, Duiven.Naam, "
    "Geslacht.Geslacht, Kleur.Kleur, Hok.HokNummer, Hok.Afdeling, Status.Status, "
    "Duiven.GeboorteDatum, Duiven.Sinds, Duiven.InzetWedstrijd, Duiven.IDInschrijving");
const QString kPigeonOrder =
    QStringLiteral("ORDER BY Duiven.Landcode NULLS FIRST, Duiven.RingCode NULLS FIRST, "
                   "Duiven.IDDuif");

PortalPigeon pigeonOf(const KeptStatements::Rows& rows) {
    PortalPigeon p;
    p.id = rows.value(0).toInt();
    p.landcode = rows.value(1).toString();
    p.jaar = rows.value(2).toString();
    p.ringCode = rows.value(3).toString();
    p.naam = rows.value(4).toString();
    p.geslacht = rows.value(5).toString();
    p.kleur = rows.value(6).toString();
    p.hokNummer = rows.value(7).toString();
    p.afdeling = rows.value(8).toString();
    p.status = rows.value(9).toString();
    const QDate birth = Database::toDate(rows.value(10));
    p.geboorteDatum = birth.isValid() ? birth.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    p.sinds = Database::toDate(rows.value(11));
    p.inzetWedstrijd = rows.value(12).toInt();
    const QVariant subscription = rows.value(13);
    if (!subscription.isNull())
        p.subscriptionId = subscription.toInt();
    return p;
}

std::optional<qint64> wholeOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

} // namespace

std::optional<FancierRow> PortalStore::fancier(qint32 clientId) {
    KeptStatements::Rows rows = statements_.run(
        QStringLiteral("SELECT Naam, Voornaam, Taal FROM Klanten WHERE IDklant = ?"), {clientId});
    if (!rows.next())
        return std::nullopt;
    return FancierRow{
        (rows.value(0).toString() + QLatin1Char(' ') + rows.value(1).toString()).trimmed(),
        rows.value(2).toString()};
}

qint64 PortalStore::raceChanges() {
    KeptStatements::Rows rows = statements_.run(RaceResultsStore::changesStatement(), {});
    return rows.next() ? rows.value(0).toLongLong() : 0;
}

PigeonsPageRows PortalStore::pigeonsPage(qint32 clientId) {
    // The fancier, the count and the pigeons in one statement, so at one moment: the count is
    // read with the pigeons, before any sums it vouches for are added up. The fancier's row
    // comes first (a fancier without pigeons has it alone).
    static const QString sql =
        QStringLiteral("SELECT 0 AS Part, Naam, Voornaam, Taal, (") +
        RaceResultsStore::changesStatement() +
        QStringLiteral(") AS Changes, NULL AS IDDuif, NULL AS Landcode, NULL AS Jaar, NULL AS "
                       "RingCode, NULL AS Geslacht, NULL AS Kleur, NULL AS HokNummer, NULL AS "
                       "Afdeling, NULL AS Status FROM Klanten WHERE IDklant = ? UNION ALL SELECT "
                       "1, NULL, NULL, NULL, NULL, Duiven.IDDuif, Duiven.Landcode, Duiven.Jaar, "
                       "Duiven.RingCode, Geslacht.Geslacht, Kleur.Kleur, Hok.HokNummer, "
                       "Hok.Afdeling, Status.Status FROM Duiven ") +
        kChoiceJoins + QStringLiteral("WHERE Duiven.IDEigenaar = ? AND ") + kChoicesPresent +
        QStringLiteral("ORDER BY Part, Landcode NULLS FIRST, RingCode NULLS FIRST, IDDuif");
    PigeonsPageRows page;
    {
        KeptStatements::Rows rows = statements_.run(sql, {clientId, clientId});
        while (rows.next()) {
            if (rows.value(0).toInt() == 0) {
                page.fancier = FancierRow{
                    (rows.value(1).toString() + QLatin1Char(' ') + rows.value(2).toString())
                        .trimmed(),
                    rows.value(3).toString()};
                page.changes = rows.value(4).toLongLong();
                continue;
            }
            PortalPigeon p;
            p.id = rows.value(5).toInt();
            p.landcode = rows.value(6).toString();
            p.jaar = rows.value(7).toString();
            p.ringCode = rows.value(8).toString();
            p.geslacht = rows.value(9).toString();
            p.kleur = rows.value(10).toString();
            p.hokNummer = rows.value(11).toString();
            p.afdeling = rows.value(12).toString();
            p.status = rows.value(13).toString();
            page.pigeons.append(std::move(p));
        }
    }
    if (!page.fancier)
        return page;
    // The pigeons themselves are read afresh each time (a pigeon renamed, moved or handed over
    // at the desk shows at once); their results come from what was kept while the count stands.
    if (fillKeptResults(clientId, page.changes, page.pigeons))
        return page;
    keepResults(clientId, page.changes, pigeonsWithResults(clientId));
    if (!fillKeptResults(clientId, page.changes, page.pigeons))
        // A pigeon the sums did not see (handed over in between): shown without results now,
        // its results added up at the next page.
        results_.remove(clientId);
    return page;
}

bool PortalStore::fillKeptResults(qint32 clientId, qint64 changes, QList<PortalPigeon>& pigeons) {
    const auto kept = results_.constFind(clientId);
    if (kept == results_.constEnd() || kept->changes != changes)
        return false;
    bool known = true;
    for (PortalPigeon& pigeon : pigeons) {
        const auto results = kept->byPigeon.constFind(pigeon.id);
        if (results == kept->byPigeon.constEnd())
            known = false;
        else
            pigeon.results = *results;
    }
    return known;
}

void PortalStore::keepResults(qint32 clientId, qint64 changes, const QList<PortalPigeon>& added) {
    KeptResults kept;
    kept.changes = changes;
    for (const PortalPigeon& pigeon : added)
        kept.byPigeon.insert(pigeon.id, pigeon.results);
    // A few hundred fanciers' figures per connection at most.
    if (results_.size() >= 1000)
        results_.clear();
    results_.insert(clientId, std::move(kept));
}

QList<PortalPigeon> PortalStore::pigeons(qint32 clientId) {
    // The count first: results stored after it was read make the next call add them up again.
    const qint64 changes = raceChanges();
    QList<PortalPigeon> list = receiptPigeons(clientId);
    if (fillKeptResults(clientId, changes, list))
        return list;
    // One statement reads the pigeons and their sums at one moment, after the count was read:
    // were anything stored between the two, the count has moved on by the next call, which
    // then adds the sums up again; while it stands, the sums kept are the stored ones.
    list = pigeonsWithResults(clientId);
    keepResults(clientId, changes, list);
    return list;
}

QList<PortalPigeon> PortalStore::pigeonsWithResults(qint32 clientId) {
    // One statement for the page: each pigeon once per category it has results in (once with
    // empty figures when it has none), the figures as the current pigeons' panels add them up.
    static const QString sql =
        QStringLiteral("SELECT ") + kPigeonColumns +
        QStringLiteral(", Uitslag.Categorie, Uitslag.BesteKDT, Uitslag.Punten, Uitslag.Beste, "
                       "Uitslag.Vluchten FROM Duiven ") +
        kChoiceJoins +
        QStringLiteral(
            "LEFT JOIN (SELECT WedstrijdDetail.IDDuif AS IDDuif, LosplaatsCodering.IDCode AS "
            "Categorie, MIN(WedstrijdDetail.KDTPLaats) AS BesteKDT, "
            "SUM(CAST(WedstrijdDetail.KDTPunten AS DOUBLE PRECISION)) AS Punten, "
            "MIN(WedstrijdDetail.Plaats) AS Beste, COUNT(*) AS "
            "Vluchten FROM Duiven Eigen "
            "INNER JOIN WedstrijdDetail ON WedstrijdDetail.IDDuif = Eigen.IDDuif "
            "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
            "INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
            "INNER JOIN LosplaatsCodering ON Losplaats.Codering = LosplaatsCodering.IDCode "
            "WHERE Eigen.IDEigenaar = ? AND LosplaatsCodering.IDCode BETWEEN 1 AND 4 "
            "GROUP BY WedstrijdDetail.IDDuif, LosplaatsCodering.IDCode) Uitslag "
            "ON Uitslag.IDDuif = Duiven.IDDuif WHERE Duiven.IDEigenaar = ? AND ") +
        kChoicesPresent + kPigeonOrder + QStringLiteral(", Uitslag.Categorie");
    KeptStatements::Rows rows = statements_.run(sql, {clientId, clientId});
    QList<PortalPigeon> list;
    while (rows.next()) {
        const qint32 id = rows.value(0).toInt();
        if (list.isEmpty() || list.last().id != id)
            list.append(pigeonOf(rows));
        const QVariant category = rows.value(14);
        if (category.isNull())
            continue;
        CategoryResult& result = list.last().results[category.toInt() - 1];
        result.flown = true;
        result.bestKdtPlace = wholeOrNone(rows.value(15));
        const QVariant points = rows.value(16);
        result.points = points.isNull() ? std::nullopt : std::optional<double>(points.toDouble());
        result.bestPlace = wholeOrNone(rows.value(17));
        result.entries = rows.value(18).toLongLong();
    }
    return list;
}

QList<PortalPigeon> PortalStore::receiptPigeons(qint32 clientId) {
    static const QString sql = QStringLiteral("SELECT ") + kPigeonColumns +
                               QStringLiteral(" FROM Duiven ") + kChoiceJoins +
                               QStringLiteral("WHERE Duiven.IDEigenaar = ? AND ") +
                               kChoicesPresent + kPigeonOrder;
    KeptStatements::Rows rows = statements_.run(sql, {clientId});
    QList<PortalPigeon> list;
    while (rows.next())
        list.append(pigeonOf(rows));
    return list;
}

LedgerSums PortalStore::ledgerSums(qint32 clientId) {
    KeptStatements::Rows rows =
        statements_.run(QStringLiteral("SELECT COUNT(*), SUM(CAST(Debet AS DOUBLE PRECISION)), "
                                       "SUM(CAST(Credit AS DOUBLE PRECISION)) FROM RekeningCourant "
                                       "WHERE IDklant = ?"),
                        {clientId});
    LedgerSums sums;
    if (rows.next()) {
        sums.entries = rows.value(0).toInt();
        sums.debit = rows.value(1).toDouble();
        sums.credit = rows.value(2).toDouble();
    }
    return sums;
}

QList<LedgerRow> PortalStore::ledgerRows(qint32 clientId, int offset, int count) {
    KeptStatements::Rows rows = statements_.run(
        QStringLiteral("SELECT Datum, Code, Omschrijving, Debet, Credit FROM RekeningCourant "
                       "WHERE IDklant = ? ORDER BY Datum DESC NULLS LAST, IDrekening DESC "
                       "LIMIT ? OFFSET ?"),
        {clientId, count, offset});
    QList<LedgerRow> list;
    while (rows.next())
        list.append({Database::toDate(rows.value(0)), rows.value(1).toString(),
                     rows.value(2).toString(), rows.value(3).toDouble(), rows.value(4).toDouble()});
    return list;
}

} // namespace kdt::portal
