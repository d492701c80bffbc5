/*
 * Plays desks that work on one database at once and journals what each was told was saved, so that
 * the journals can be held against the tables. Each function in the deskActions table picks a row
 * with Desk's random pickers or makes up a record, saves it through a store class and only then
 * writes its line. A picker's 0 means there is nothing to work on, and the action returns without
 * a line. An expected conflict becomes a "refused" line; other exceptions go to the caller. seed
 * comes first, since the pickers find nothing in empty tables.
 */
#include "bench/soak/DeskWork.h"

#include "accounts/store/AccountStore.h"
#include "accounts/store/SubscriptionStore.h"
#include "clients/store/ClientStore.h"
#include "core/RecordIdentity.h"
#include "pigeons/store/PigeonStore.h"
#include "subscribing/store/BandStore.h"

#include <QDate>
#include <QSqlQuery>
#include <QTextStream>

namespace kdt::soak {

// Append keeps the lines already in the file. lines_ still starts at 0, so it counts only what
// this object writes.
Journal::Journal(const QString& path) : file_(path) {
    file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

// The line is flushed at once, so that it does not sit in QFile's buffer if the process dies
// before the next one.
void Journal::write(const QString& line) {
    file_.write(line.toUtf8() + '\n');
    file_.flush();
    ++lines_;
    // Everything before the first space: "payment 12 5" gives "payment".
    lastKind_ = line.section(QLatin1Char(' '), 0, 0);
}

// Counts the rows and then reads the one at a random offset, ordered by id so that the offset
// means one definite row. With 5 rows the offset is 0 to 4, as between includes both ends.
qint32 Desk::randomClient(int kontakt) {
    const int count =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE Kontakt = ?"), {kontakt})
            .toInt();
    // An empty table would otherwise ask between for the range 0 to -1, which holds no number.
    if (count == 0)
        return 0;
    return db
        .scalar(QStringLiteral("SELECT IDklant FROM Klanten WHERE Kontakt = ? ORDER BY IDklant "
                               "LIMIT 1 OFFSET ?"),
                {kontakt, between(0, count - 1)})
        .toInt();
}

// The condition is one of two fixed texts, so joining it into the SQL brings in no outside value.
// An entry whose Code is NULL meets neither comparison and is not picked.
qint32 Desk::randomEntry(bool subscriptionEntries) {
    const QString where =
        subscriptionEntries ? QStringLiteral("Code = 'C001'") : QStringLiteral("Code <> 'C001'");
    const int count =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant WHERE ") + where).toInt();
    if (count == 0)
        return 0;
    return db
        .scalar(QStringLiteral("SELECT IDrekening FROM RekeningCourant WHERE ") + where +
                    QStringLiteral(" ORDER BY IDrekening LIMIT 1 OFFSET ?"),
                {between(0, count - 1)})
        .toInt();
}

// Reads both ids from the same row, so the client returned is the one the subscription belongs to.
std::pair<qint32, qint32> Desk::randomSubscription() {
    const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")).toInt();
    if (count == 0)
        return {0, 0};
    QSqlQuery row = db.run(QStringLiteral("SELECT IDInschrijving, IDklant FROM Inschrijving "
                                          "ORDER BY IDInschrijving LIMIT 1 OFFSET ?"),
                           {between(0, count - 1)});
    // Counting and reading are two statements; if the row at that offset is gone by now, the
    // answer is the same as for an empty table.
    if (!row.next())
        return {0, 0};
    return {row.value(0).toInt(), row.value(1).toInt()};
}

namespace {

// Names under a few prefixes, so that the desks compete for the same client numbers.
ClientRecord someone(Desk& desk, int kontakt) {
    static const char* const lastNames[] = {"Dubois", "Dumont", "Peeters", "Janssens"};
    static const char* const firstNames[] = {"Anna", "Pieter"};
    ClientRecord record;
    record.kontakt = kontakt;
    record.naam = QStringLiteral("%1 %2")
                      .arg(QLatin1String(lastNames[desk.between(0, 3)]))
                      .arg(desk.random.bounded(100000));
    record.voornaam = QLatin1String(firstNames[desk.between(0, 1)]);
    record.gemeente = QStringLiteral("Desk %1").arg(desk.number);
    return record;
}

// Makes a client (kontakt 0) or a contact (1). The id and number in the journal are read from the
// record after the save, since someone leaves both unset; a contact's line carries the id alone.
void newClient(Desk& desk, int kontakt) {
    ClientRecord record = someone(desk, kontakt);
    ClientStore(desk.db).save(record, true);
    desk.journal.write(
        kontakt == 0 ? QStringLiteral("new-client %1 %2").arg(record.id).arg(record.klantnummer)
                     : QStringLiteral("contact %1").arg(record.id));
}

// Turns a random contact into a client. It is journaled as "client", not "new-client", because the
// row keeps the id it was reported new with as a contact.
void transferContact(Desk& desk) {
    const qint32 id = desk.randomClient(1);
    if (id == 0)
        return;
    const QString number = ClientStore(desk.db).transferToClients(id);
    desk.journal.write(QStringLiteral("client %1 %2").arg(id).arg(number));
}

void editClient(Desk& desk) {
    const qint32 id = desk.randomClient(0);
    ClientStore store(desk.db);
    std::optional<ClientRecord> record = id ? store.read(id) : std::nullopt;
    if (!record)
        return;
    // The copy must be taken before the record is changed: save gets it as the state this desk
    // saw, and answers with ClientChanged when another desk was there first.
    const std::optional<ClientRecord> asRead = record;
    record->opmerking = QStringLiteral("seen at desk %1").arg(desk.number);
    try {
        store.save(*record, false, asRead);
    } catch (const ClientChanged&) {
        desk.journal.write(QStringLiteral("refused client-edit %1").arg(id));
        return;
    }
    // The number is taken from the record after the save, because an old client without a number
    // gets one when it is edited.
    desk.journal.write(QStringLiteral("client %1 %2").arg(id).arg(record->klantnummer));
}

// Subscribes a random client. Price and advance are whole numbers, so they pass through float,
// double and the journal text without rounding. A line such as "subscription 7 31 12 25 40" means
// subscription 7, entry 31, 12 pigeons at 25 each and 40 paid in advance.
void subscribe(Desk& desk) {
    SubscriptionOrder order;
    order.clientId = desk.randomClient(0);
    if (order.clientId == 0)
        return;
    order.pigeons = desk.between(1, 20);
    order.reserve = desk.between(0, 3);
    order.price = float(desk.between(10, 30));
    order.advance = float(desk.between(0, 50));
    order.vatPercentage = 21;
    const SubscriptionIds ids = SubscriptionStore(desk.db).subscribe(order);
    desk.journal.write(QStringLiteral("subscription %1 %2 %3 %4 %5")
                           .arg(ids.subscription)
                           .arg(ids.accountEntry)
                           .arg(order.pigeons)
                           .arg(double(order.price))
                           .arg(double(order.advance)));
}

// Pays on a random entry. between(0, 3) > 0 holds for 1, 2 and 3, so three payments in four go to
// "C001" entries. Amounts are whole, which keeps their sums exact when the credit is compared
// later.
void pay(Desk& desk) {
    // Most payments go to subscriptions; some to entries the other desks edit and delete.
    const qint32 id = desk.randomEntry(desk.between(0, 3) > 0);
    if (id == 0)
        return;
    const int amount = desk.between(1, 20);
    try {
        AccountStore(desk.db).addPayment(id, float(amount));
    } catch (const EntryRemoved&) {
        // Another desk can delete the entry between the pick and the payment. The refused payment
        // is journaled without its amount, so it does not count towards the credit expected.
        desk.journal.write(QStringLiteral("refused payment %1").arg(id));
        return;
    }
    desk.journal.write(QStringLiteral("payment %1 %2").arg(id).arg(amount));
}

// The code "C005" keeps this entry out of the subscription entries, so randomEntry(false) can
// later hand it to editEntry or deleteEntry.
void newEntry(Desk& desk) {
    AccountEntry entry;
    entry.clientId = desk.randomClient(0);
    if (entry.clientId == 0)
        return;
    entry.datum = QDate::currentDate();
    entry.code = QStringLiteral("C005");
    entry.omschrijving = QStringLiteral("DESK %1").arg(desk.number);
    entry.debet = float(desk.between(1, 100));
    entry.credit = float(desk.between(0, 10));
    const qint32 id = AccountStore(desk.db).save(entry);
    desk.journal.write(QStringLiteral("entry %1 %2").arg(id).arg(double(entry.credit)));
}

// Only entries other than "C001" are edited, so the charge a subscription booked stays comparable
// with its price. As in editClient, the copy in asRead is taken before the changes and lets save
// notice another desk's work.
void editEntry(Desk& desk) {
    const qint32 id = desk.randomEntry(false);
    AccountStore store(desk.db);
    std::optional<AccountEntry> entry = id ? store.entry(id) : std::nullopt;
    if (!entry)
        return;
    const std::optional<AccountEntry> asRead = entry;
    entry->debet = float(desk.between(1, 100));
    entry->omschrijving = QStringLiteral("EDITED AT DESK %1").arg(desk.number);
    try {
        store.save(*entry, asRead);
    } catch (const EntryRemoved&) {
        desk.journal.write(QStringLiteral("refused edit %1").arg(id));
        return;
    } catch (const EntryChanged&) {
        desk.journal.write(QStringLiteral("refused edit %1").arg(id));
        return;
    }
    desk.journal.write(QStringLiteral("edit %1").arg(id));
}

// Subscription entries are left alone here, since each subscription must keep its "C001" entry.
void deleteEntry(Desk& desk) {
    const qint32 id = desk.randomEntry(false);
    if (id == 0)
        return;
    // Record numbers are the highest plus one: deleting the highest entry would hand its number
    // to the next one, and the journals could no longer tell the two apart. The soak leaves the
    // highest alone, under the numbering lock so that no new entry comes in between.
    Transaction transaction(desk.db);
    // The lock is taken inside the transaction and before NextId is read; the other way round, a
    // new entry could make the answer out of date before the delete.
    lockForNumbering(desk.db, Numbered::RekeningCourant);
    // With 40 as the highest number, NextId gives 41 and entry 40 is passed over. The return skips
    // the commit, and nothing has been deleted yet.
    if (NextId(desk.db, Numbered::RekeningCourant) == id + 1)
        return;
    AccountStore(desk.db).deleteEntry(id, false);
    transaction.commit();
    desk.journal.write(QStringLiteral("deleted %1").arg(id));
}

// A band number no other desk writes: the desk in the first digits, its count after them.
QString uniqueBadge(Desk& desk) {
    // Two digits for the desk and five for the count: the 12th pigeon of desk 3 gets "0300012".
    // The count goes up before it is used, so it starts at 1.
    return QStringLiteral("%1%2")
        .arg(desk.number, 2, 10, QLatin1Char('0'))
        .arg(++desk.pigeonsMade, 5, 10, QLatin1Char('0'));
}

QString idList(const QList<qint32>& ids) {
    QStringList texts;
    for (const qint32 id : ids)
        texts << QString::number(id);
    // An empty list gives an empty text, and the journal line then ends after the field before it.
    return texts.join(QLatin1Char(' '));
}

// Pigeon entry's Subscribe: a short list of new pigeons, half of them with a transponder code,
// stored against a subscription.
void subscribePigeons(Desk& desk) {
    // Until some desk has made a subscription this gives {0, 0}, and the action does nothing.
    const auto [subscription, client] = desk.randomSubscription();
    if (subscription == 0)
        return;
    QList<ListedPigeon> pigeons;
    for (int i = desk.between(1, 5); i > 0; --i) {
        ListedPigeon listed;
        listed.pigeon.countryCode = QStringLiteral("BE");
        listed.pigeon.year = QStringLiteral("26");
        listed.pigeon.badge = uniqueBadge(desk);
        // The code uses the count uniqueBadge has just raised, so badge and code belong to the
        // same pigeon. In hexadecimal, desk 10 with count 255 gives "0A0000FF".
        if (desk.between(0, 1) == 1)
            listed.pigeon.transponderCode = QStringLiteral("%1%2")
                                                .arg(desk.number, 2, 16, QLatin1Char('0'))
                                                .arg(desk.pigeonsMade, 6, 16, QLatin1Char('0'))
                                                .toUpper();
        listed.pigeon.sexId = 1;
        listed.pigeon.colourId = 1;
        pigeons << listed;
    }
    const SubscribeResult result =
        PigeonStore(desk.db).subscribe(pigeons, {subscription, client, 1});
    // The count is what the subscription's DuivenIn should have gone up by: 0 when the result says
    // it was not counted, even though the ids are still listed.
    desk.journal.write(QStringLiteral("pigeons %1 %2 %3 %4")
                           .arg(subscription)
                           .arg(result.subscriptionCounted ? pigeons.size() : 0)
                           .arg(client)
                           .arg(idList(result.pigeonIds)));
}

// Subscribing's band numbers: a few rows of the band-number grid saved for a client.
void saveBands(Desk& desk) {
    const qint32 client = desk.randomClient(0);
    if (client == 0)
        return;
    // Each row holds the band number in parts and as a whole, built from one badge so that the two
    // agree: "0300012" gives "BE-26-0300012".
    QList<RingRow> rows;
    for (int i = desk.between(1, 10); i > 0; --i) {
        const QString badge = uniqueBadge(desk);
        rows << RingRow{QStringLiteral("BE"), QStringLiteral("26"), badge,
                        QStringLiteral("BE-26-") + badge};
    }
    const QList<qint32> ids = BandStore(desk.db).saveRingNumbers(client, rows);
    desk.journal.write(QStringLiteral("bands %1 %2").arg(client).arg(idList(ids)));
}

} // namespace

const QList<DeskAction>& deskActions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The weights add up to 101, which gives payments 25 chances in 101. The two
    // lambdas exist only to fix the kontakt value of newClient.
    static const QList<DeskAction> actions{
        {QStringLiteral("new client"), 10, [](Desk& d) { newClient(d, 0); }},
        {QStringLiteral("new contact"), 6, [](Desk& d) { newClient(d, 1); }},
        {QStringLiteral("contact transfer"), 8, transferContact},
        {QStringLiteral("client edit"), 10, editClient},
        {QStringLiteral("subscription"), 10, subscribe},
        {QStringLiteral("payment"), 25, pay},
        {QStringLiteral("new account entry"), 6, newEntry},
        {QStringLiteral("account edit"), 6, editEntry},
        {QStringLiteral("account delete"), 4, deleteEntry},
        {QStringLiteral("pigeon subscribe"), 8, subscribePigeons},
        {QStringLiteral("band save"), 8, saveBands},
    };
    return actions;
}

void seed(Database& db, int clients, Journal& journal) {
    // One transaction spans all the rows, so the database gets the whole starting set or none of
    // it.
    Transaction transaction(db);
    // The housing facility the pigeons of pigeon entry go to.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Hok WHERE IDHok = 1")).toInt() == 0)
        db.run(QStringLiteral("INSERT INTO Hok (IDHok, HokNummer) VALUES (1, 'SOAK')"));
    for (int i = 0; i < clients; ++i) {
        // Old clients without a number (a desk's edit gives them one) and contacts.
        const qint32 id =
            insertNumbered(db, Numbered::Klanten,
                           {{QStringLiteral("Kontakt"), i % 2},
                            {QStringLiteral("Naam"), QStringLiteral("Dubois %1").arg(i)},
                            {QStringLiteral("Voornaam"), QStringLiteral("Anna")}});
        // Even values of i are clients and odd ones contacts: 5 rows give 3 clients and 2
        // contacts. The client line has no number after the id, which the journal's reader takes
        // as an empty number.
        journal.write(i % 2 == 0 ? QStringLiteral("client %1").arg(id)
                                 : QStringLiteral("contact %1").arg(id));
        // Only clients get an opening entry. Its journaled credit of 0 matches the Credit stored,
        // and later payments are added to that.
        if (i % 2 == 0)
            journal.write(QStringLiteral("entry %1 0")
                              .arg(insertNumbered(
                                  db, Numbered::RekeningCourant,
                                  {{QStringLiteral("IDklant"), id},
                                   {QStringLiteral("Datum"), db.dateValue(QDate::currentDate())},
                                   {QStringLiteral("Code"), QStringLiteral("C005")},
                                   {QStringLiteral("Omschrijving"), QStringLiteral("OPENING")},
                                   {QStringLiteral("Debet"), 50.0},
                                   {QStringLiteral("Credit"), 0.0},
                                   {QStringLiteral("Verwerkt"), false}})));
    }
    transaction.commit();
}

} // namespace kdt::soak
