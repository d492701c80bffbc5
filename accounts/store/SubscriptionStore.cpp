/*
 * Reads the VAT rates and a client's subscriptions, and writes a purchase as two linked rows.
 * subscribe() has to insert the Inschrijving row first, because the number insertNumbered()
 * returns for it goes into Info of the RekeningCourant row that charges it. Both inserts share one
 * transaction and one reading of the clock. The two reading methods fill their structs by column
 * position, so the columns of a SELECT must stay in the member order of the struct.
 */
#include "accounts/store/SubscriptionStore.h"

#include "core/RecordIdentity.h"

#include <QDateTime>
#include <QSqlQuery>

namespace kdt {

QList<VatRate> SubscriptionStore::vatRates() const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT IDBtw, Percentage FROM BTW ORDER BY Percentage, IDBtw"));
    QList<VatRate> rates;
    while (query.next())
        rates.append({query.value(0).toInt(), query.value(1).toDouble()});
    return rates;
}

// Static, so rows written without a store can carry the same text, as the ledger benchmark's do;
// 12 pigeons give "PIGEON SUBSCRIPTION (12)".
QString SubscriptionStore::entryDescription(qint32 pigeons) {
    return QStringLiteral("PIGEON SUBSCRIPTION (%1)").arg(pigeons);
}

SubscriptionIds SubscriptionStore::subscribe(const SubscriptionOrder& order) {
    // Read once: the subscription keeps date and time, the entry the date alone, and a second
    // reading just after midnight would put them on different days.
    const QDateTime now = QDateTime::currentDateTime();
    Transaction transaction(db_);
    SubscriptionIds ids;
    ids.subscription =
        insertNumbered(db_, Numbered::Inschrijving,
                       {{QStringLiteral("Datum"), db_.dateTimeValue(now)},
                        {QStringLiteral("IDklant"), order.clientId},
                        {QStringLiteral("Duiven"), order.pigeons},
                        {QStringLiteral("Reserve"), order.reserve},
                        {QStringLiteral("Prijs"), double(order.price)},
                        {QStringLiteral("Btw"), double(float(order.vatPercentage))}});
    // The charge is multiplied in single precision, as the amounts are kept.
    const float debet = float(order.pigeons) * order.price;
    // The reserve does not enter the charge: 20 pigeons and 3 in reserve at 2.5 give Debet 50. An
    // advance of 10 stands as Credit in the same row.
    ids.accountEntry =
        insertNumbered(db_, Numbered::RekeningCourant,
                       {{QStringLiteral("IDklant"), order.clientId},
                        {QStringLiteral("Datum"), db_.dateValue(now.date())},
                        {QStringLiteral("Code"), QStringLiteral("C001")},
                        {QStringLiteral("Omschrijving"), entryDescription(order.pigeons)},
                        {QStringLiteral("Debet"), double(debet)},
                        {QStringLiteral("Credit"), double(order.advance)},
                        {QStringLiteral("Info"), ids.subscription},
                        {QStringLiteral("Verwerkt"), false}});
    transaction.commit();
    return ids;
}

QList<SubscriptionRecord> SubscriptionStore::subscriptionsOf(qint32 clientId) const {
    // NULLS FIRST is spelled out because SQLite puts nulls first in an ascending order by default
    // and PostgreSQL puts them last.
    QSqlQuery query = db_.run(QStringLiteral("SELECT IDInschrijving, Datum, Duiven, DuivenIn, "
                                             "Reserve, ReserveIn, Prijs FROM Inschrijving "
                                             "WHERE IDklant = ? ORDER BY Datum NULLS FIRST, "
                                             "IDInschrijving"),
                              {clientId});
    QList<SubscriptionRecord> list;
    // A null count, such as DuivenIn before anything is entered, is read as 0.
    while (query.next())
        list.append({query.value(0).toInt(), Database::toDateTime(query.value(1)),
                     query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt(),
                     query.value(5).toInt(), query.value(6).toFloat()});
    return list;
}

} // namespace kdt
