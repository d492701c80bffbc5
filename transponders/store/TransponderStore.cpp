/*
 * Runs the SQL that links transponder codes to pigeons: listing the statuses, finding who carries
 * a code and taking the code away. Each lookup passes the code through transponderSpelling()
 * before comparing it with ELCode, so they agree on how a code is written. Where a single pigeon
 * is returned, the rows are sorted by IDDuif, so among several carriers the lowest id wins.
 */
#include "transponders/store/TransponderStore.h"

#include "core/Database.h"
#include "core/FieldValues.h"
#include "core/TransponderCode.h"

#include <QSqlQuery>

namespace kdt {

QList<TransponderStore::Status> TransponderStore::statuses() const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT Status, IDStatus FROM Status ORDER BY Status"));
    QList<Status> list;
    while (query.next())
        list.append({TextOrDefault(query.value(0)), query.value(1).toInt()});
    return list;
}

std::optional<TransponderStore::Carrier> TransponderStore::carrierOf(const QString& code) const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT IDDuif, Landcode, Ringcode, IDStatus, ELCode FROM Duiven "
                               "WHERE ELCode = ? ORDER BY IDDuif"),
                {transponderSpelling(code)});
    if (!query.next())
        return std::nullopt;
    return Carrier{query.value(0).toInt(), TextOrDefault(query.value(1)),
                   TextOrDefault(query.value(2)), query.value(3).toInt()};
}

bool TransponderStore::codeStored(const QString& code) const {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE ELCode = ?"),
                      {transponderSpelling(code)})
               .toInt() > 0;
}

std::optional<TransponderHolder> TransponderStore::holderOf(const QString& code) const {
    // The LEFT JOIN keeps a pigeon whose owner is not found in Klanten; an inner join would report
    // its code as not held.
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT d.Ringcompleet, d.Landcode, d.Jaar, d.RingCode, k.Naam, k.Voornaam "
                       "FROM Duiven d LEFT JOIN Klanten k ON k.IDklant = d.IDEigenaar "
                       "WHERE d.ELCode = ? ORDER BY d.IDDuif"),
        {transponderSpelling(code)});
    if (!query.next())
        return std::nullopt;
    QString band = TextOrDefault(query.value(0)).trimmed();
    // Without a complete ring number, one is built from its parts: BE, 08 and 1234567 give
    // BE08-1234567.
    if (band.isEmpty())
        band = (TextOrDefault(query.value(1)) + TextOrDefault(query.value(2)) + QLatin1Char('-') +
                TextOrDefault(query.value(3)))
                   .trimmed();
    // The outer trim drops the space left over when one name is empty; with both empty the owner
    // is empty too, and the refusal message leaves it out.
    const QString owner = (TextOrDefault(query.value(4)).trimmed() + QLatin1Char(' ') +
                           TextOrDefault(query.value(5)).trimmed())
                              .trimmed();
    return TransponderHolder{band, owner};
}

void TransponderStore::freeTransponder(int idDuif, int status) const {
    // Status 0 is written like any other; a negative one keeps IDstatus out of the UPDATE, so the
    // old value stays.
    if (status >= 0)
        db_.run(QStringLiteral("UPDATE Duiven SET ELCode = ?, IDstatus = ? WHERE IDDuif = ?"),
                {QString(QLatin1String("")), status, idDuif});
    else
        db_.run(QStringLiteral("UPDATE Duiven SET ELCode = ? WHERE IDDuif = ?"),
                {QString(QLatin1String("")), idDuif});
}

} // namespace kdt
