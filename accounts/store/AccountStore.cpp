/*
 * Reads and writes the entries of client accounts in RekeningCourant. Changing an existing entry,
 * through save or addPayment, reads the row again under a lock before writing, so the write rests
 * on what is stored and not on what a screen still shows. save also needs the entry as the caller
 * first read it, to notice a change made in between. Such conflicts leave as EntryRemoved or
 * EntryChanged.
 */
#include "accounts/store/AccountStore.h"

#include "core/RecordIdentity.h"

#include <QSqlQuery>

namespace kdt {

EntryRemoved::EntryRemoved() : DbError(EntryRemovedText()) {}

// now carries the row as it stands in the table, so the catcher has the current values at hand
// without another query.
EntryChanged::EntryChanged(AccountEntry entry)
    : DbError(EntryChangedText()), now(std::move(entry)) {}

// openOnly appends one condition to the same query. A debit of 75.1 with a credit of 75 leaves
// about 0.1 and stays listed; a missing amount counts as 0. The client id is bound to the question
// mark.
GridQuery AccountStore::ledgerQuery(qint32 clientId, bool openOnly) {
    // Half a cent keeps the single-precision noise of a paid entry (75.1 - 75.1) out of the list.
    const QString open = QStringLiteral(" AND COALESCE(Debet, 0) - COALESCE(Credit, 0) >= 0.005");
    return {QStringLiteral(
                "Datum, Code, Omschrijving, Debet, Credit, IDrekening, IDklant, Info, Verwerkt"),
            QStringLiteral("RekeningCourant"),
            QStringLiteral("IDklant = ?") + (openOnly ? open : QString()),
            {clientId},
            {{QStringLiteral("IDrekening"), false}}};
}

AccountTotals AccountStore::totals(qint32 clientId) const {
    QSqlQuery query = db_.run(
        // Single-precision amounts added up in double precision on both engines.
        QStringLiteral("SELECT SUM(CAST(RekeningCourant.Credit AS DOUBLE PRECISION)), "
                       "SUM(CAST(RekeningCourant.Debet AS DOUBLE PRECISION)), "
                       "Klanten.Naam, Klanten.Voornaam FROM RekeningCourant INNER JOIN Klanten "
                       "ON RekeningCourant.IDklant = Klanten.IDklant "
                       "WHERE RekeningCourant.IDklant = ? GROUP BY Klanten.Naam, Klanten.Voornaam"),
        {clientId});
    AccountTotals totals;
    // Because of GROUP BY, a client without entries yields no row at all, not a row of empty sums.
    // The names then stay unset too.
    if (!query.next())
        return totals;
    totals.hasEntries = true;
    // The sums stay variants: SUM over nothing but NULLs gives NULL, which a conversion to a
    // number would turn into 0.
    totals.credit = query.value(0);
    totals.debet = query.value(1);
    totals.naam = query.value(2).toString();
    totals.voornaam = query.value(3).toString();
    return totals;
}

// The numbered value calls depend on the order of the selected columns. readEntry uses the same
// list, so a new column belongs in both.
QList<AccountEntry> AccountStore::entries(qint32 clientId) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT IDrekening, IDklant, Datum, Code, "
                                             "Omschrijving, Debet, Credit, Info, Verwerkt FROM "
                                             "RekeningCourant WHERE IDklant = ? ORDER BY "
                                             "IDrekening"),
                              {clientId});
    QList<AccountEntry> list;
    while (query.next()) {
        AccountEntry entry;
        entry.id = query.value(0).toInt();
        entry.clientId = query.value(1).toInt();
        entry.datum = Database::toDate(query.value(2));
        entry.code = query.value(3).toString();
        entry.omschrijving = query.value(4).toString();
        // A NULL amount is read as 0 here, while Info below stays a variant and can still be told
        // apart as NULL.
        entry.debet = query.value(5).toFloat();
        entry.credit = query.value(6).toFloat();
        entry.info = query.value(7);
        entry.verwerkt = query.value(8).toBool();
        list.append(entry);
    }
    return list;
}

std::optional<AccountEntry> AccountStore::entry(qint32 id) const {
    return readEntry(id, false);
}

// With lockRow the engine's locking clause is added. save asks for it inside its transaction, so
// that the row it compares is the row it updates.
std::optional<AccountEntry> AccountStore::readEntry(qint32 id, bool lockRow) const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT IDrekening, IDklant, Datum, Code, Omschrijving, "
                               "Debet, Credit, Info, Verwerkt FROM RekeningCourant "
                               "WHERE IDrekening = ?") +
                    (lockRow ? db_.lockRowsClause() : QString()),
                {id});
    if (!query.next())
        return std::nullopt;
    AccountEntry entry;
    entry.id = query.value(0).toInt();
    entry.clientId = query.value(1).toInt();
    entry.datum = Database::toDate(query.value(2));
    entry.code = query.value(3).toString();
    entry.omschrijving = query.value(4).toString();
    entry.debet = query.value(5).toFloat();
    entry.credit = query.value(6).toFloat();
    entry.info = query.value(7);
    entry.verwerkt = query.value(8).toBool();
    return entry;
}

QList<BookingCode> AccountStore::bookingCodes() const {
    // Joining text with NULL gives NULL in standard SQL, so COALESCE keeps a code without
    // Kategorie readable, as the code followed by a blank.
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT Code, Code || ' ' || COALESCE(Kategorie, '') AS C FROM BoekingCodes "
                       "ORDER BY Kategorie, IDCode"));
    QList<BookingCode> codes;
    while (query.next())
        codes.append({query.value(0).toString(), query.value(1).toString()});
    return codes;
}

qint32 AccountStore::save(const AccountEntry& entry, const std::optional<AccountEntry>& asRead) {
    // Id 0 marks an entry that is not stored yet. asRead plays no part then, and Verwerkt starts
    // as false.
    if (entry.id == 0) {
        return insertNumbered(db_, Numbered::RekeningCourant,
                              {{QStringLiteral("IDklant"), entry.clientId},
                               {QStringLiteral("Datum"), db_.dateValue(entry.datum)},
                               {QStringLiteral("Code"), entry.code},
                               {QStringLiteral("Omschrijving"), entry.omschrijving},
                               {QStringLiteral("Debet"), double(entry.debet)},
                               {QStringLiteral("Credit"), double(entry.credit)},
                               {QStringLiteral("Verwerkt"), false}});
    }
    Transaction transaction(db_);
    // Taken before the row is read, so the comparison below still holds when the UPDATE runs.
    db_.lockForRowWrites(QStringLiteral("RekeningCourant"));
    const std::optional<AccountEntry> now = readEntry(entry.id, true);
    // A row that now belongs to another client counts as removed, as does a call that brings no
    // earlier copy to compare with.
    if (!now || !asRead || now->clientId != asRead->clientId)
        throw EntryRemoved();
    if (*now != *asRead)
        throw EntryChanged(*now);
    // Info and Verwerkt are left out, so an edit does not alter the link to a subscription or the
    // processed mark.
    db_.run(QStringLiteral("UPDATE RekeningCourant SET IDklant = ?, Datum = ?, Code = ?, "
                           "Omschrijving = ?, Debet = ?, Credit = ? WHERE IDrekening = ?"),
            {entry.clientId, db_.dateValue(entry.datum), entry.code, entry.omschrijving,
             double(entry.debet), double(entry.credit), entry.id});
    transaction.commit();
    return entry.id;
}

void AccountStore::addPayment(qint32 id, float amount) {
    Transaction transaction(db_);
    db_.lockForRowWrites(QStringLiteral("RekeningCourant"));
    // Reading under the lock makes payments add up. From a credit of 20, payments of 30 and 10
    // give 60; without it, both could start from 20 and one would be lost.
    QSqlQuery credit =
        db_.run(QStringLiteral("SELECT Credit FROM RekeningCourant WHERE IDrekening = ?") +
                    db_.lockRowsClause(),
                {id});
    if (!credit.next())
        throw EntryRemoved();
    // The sum is made in single precision, as the amounts are kept.
    const float sum = credit.value(0).toFloat() + amount;
    QSqlQuery update =
        db_.run(QStringLiteral("UPDATE RekeningCourant SET Credit = ? WHERE IDrekening = ?"),
                {double(sum), id});
    // Zero affected rows means there was no entry to credit, so this is reported and not committed
    // as a payment.
    if (update.numRowsAffected() < 1)
        throw EntryRemoved();
    transaction.commit();
}

void AccountStore::deleteEntry(qint32 id, bool alsoSubscription) {
    Transaction transaction(db_);
    if (alsoSubscription) {
        // Has to be read before the entry is deleted, since Info holds the id of the subscription
        // that goes with it. A NULL means none is linked, and the entry alone is deleted.
        const QVariant info = db_.scalar(
            QStringLiteral("SELECT Info FROM RekeningCourant WHERE IDrekening = ?"), {id});
        if (!info.isNull())
            db_.run(QStringLiteral("DELETE FROM Inschrijving WHERE IDInschrijving = ?"),
                    {info.toInt()});
    }
    // An id that no longer exists deletes nothing and raises no EntryRemoved, unlike in
    // addPayment.
    db_.run(QStringLiteral("DELETE FROM RekeningCourant WHERE IDrekening = ?"), {id});
    transaction.commit();
}

// Removes the client's entries in one statement. The rows in Inschrijving that they may point to
// stay, unlike in deleteEntry with alsoSubscription.
void AccountStore::clearAccount(qint32 clientId) {
    db_.run(QStringLiteral("DELETE FROM RekeningCourant WHERE IDklant = ?"), {clientId});
}

} // namespace kdt
