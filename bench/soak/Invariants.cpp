/*
 * Holds the journals of the desks against the database and collects every disagreement as a
 * violation instead of stopping at the first. parse adds each journal to one shared Reported,
 * which checkSavesPresent and checkSoak then compare with the tables. checkConsistency needs no
 * journals: it looks only at whether the tables agree with each other. checkSoak does all of this
 * and needs the journals of every desk, as one desk pays on entries another made. checkSavedBefore
 * only asks whether the saves reported are present.
 */
#include "bench/soak/Invariants.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace kdt::soak {

namespace {

// What the desks together say they did, keyed by record id. It is filled over several calls of
// parse and is not reset in between.
struct Reported {
    QHash<qint32, QString> clientNumbers; // IDklant -> number told (may be empty)
    QSet<qint32> contacts;
    // Filled from both "entry" and "subscription" lines, so its keys are also the list of all
    // entries reported made.
    QHash<qint32, double> initialCredit; // IDrekening -> credit when made
    QHash<qint32, double> payments;      // IDrekening -> sum paid
    // An edit saves the credit its dialog showed, so for these entries the credit can no longer be
    // worked out from the payments.
    QSet<qint32> edited;
    QSet<qint32> deleted;
    struct Subscription {
        qint32 entry;
        int pigeons;
        double price;
    };
    QHash<qint32, Subscription> subscriptions;
    QHash<qint32, int> pigeonsStored;   // IDInschrijving -> pigeons reported stored
    QHash<qint32, qint32> pigeonOwners; // IDDuif reported new -> the client told its owner
    // Clients and contacts both count under "Klanten", because they share one table and one
    // numbering.
    QMap<QString, int> newIds;          // "table id" reported new, with how often
};

// Adds one journal to r and its counts to the report. Lines may come from different desks in any
// order, since nothing here depends on a record being reported new before it is used.
void parse(const QString& text, Reported& r, SoakReport& report) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Fields are read with value(), which gives an empty text beyond the end, and so 0 as a
        // number; a short line does not fail.
        const QStringList f = line.split(QLatin1Char(' '));
        const QString kind = f.value(0);
        if (kind.isEmpty())
            continue;
        if (kind == QLatin1String("error")) {
            // Skips "error " with its space, six characters, and keeps the rest of the line as it
            // is.
            report.errors << line.mid(6);
            continue;
        }
        if (kind == QLatin1String("refused")) {
            // A refusal wrote nothing, so it is left out of the saves and its id is not recorded.
            ++report.refused;
            continue;
        }
        if (kind == QLatin1String("longest")) {
            // "longest MS ACTION": the desk's slowest action, its waits for the others included.
            const double ms = f.value(1).toDouble();
            if (ms > report.longestMs) {
                report.longestMs = ms;
                report.longestAction = f.mid(2).join(QLatin1Char(' '));
            }
            continue;
        }
        report.saves[kind] += 1;
        const qint32 id = f.value(1).toInt();
        if (kind == QLatin1String("new-client") || kind == QLatin1String("client")) {
            // A number once given never changes: any report of it must agree.
            const QString number = f.value(2);
            // Only two numbers that are both known can clash. A client seeded without a number and
            // given one later is no violation.
            if (!number.isEmpty() && !r.clientNumbers.value(id).isEmpty() &&
                r.clientNumbers.value(id) != number)
                report.violations << QStringLiteral("client %1 was told %2 and %3")
                                         .arg(id)
                                         .arg(r.clientNumbers.value(id), number);
            // An empty number does not wipe out a known one, but it does enter a client not seen
            // before, so that the client's presence is still checked.
            if (!number.isEmpty() || !r.clientNumbers.contains(id))
                r.clientNumbers[id] = number;
            if (kind == QLatin1String("new-client"))
                r.newIds[QStringLiteral("Klanten %1").arg(id)] += 1;
        } else if (kind == QLatin1String("contact")) {
            r.contacts.insert(id);
            r.newIds[QStringLiteral("Klanten %1").arg(id)] += 1;
        } else if (kind == QLatin1String("subscription")) {
            const qint32 entry = f.value(2).toInt();
            // "subscription 7 31 12 25 40" gives entry 31, 12 pigeons and a price of 25; the
            // advance of 40 becomes the first credit of entry 31.
            r.subscriptions[id] = {entry, f.value(3).toInt(), f.value(4).toDouble()};
            r.initialCredit[entry] = f.value(5).toDouble();
            r.newIds[QStringLiteral("Inschrijving %1").arg(id)] += 1;
            // One subscription line reports two new records, so both numbers are watched for being
            // handed out twice.
            r.newIds[QStringLiteral("RekeningCourant %1").arg(entry)] += 1;
        } else if (kind == QLatin1String("entry")) {
            r.initialCredit[id] = f.value(2).toDouble();
            r.newIds[QStringLiteral("RekeningCourant %1").arg(id)] += 1;
        } else if (kind == QLatin1String("payment")) {
            // Summed over all journals: 5 from one desk and 20 from another make 25 for the entry.
            r.payments[id] += f.value(2).toDouble();
        } else if (kind == QLatin1String("edit")) {
            r.edited.insert(id);
        } else if (kind == QLatin1String("deleted")) {
            r.deleted.insert(id);
        } else if (kind == QLatin1String("pigeons") || kind == QLatin1String("bands")) {
            // pigeons SID COUNT CLIENT ID...; bands CLIENT ID...
            const bool subscribed = kind == QLatin1String("pigeons");
            // Only the reported COUNT is added here, not the number of ids, because pigeons can be
            // stored without being counted on the subscription.
            if (subscribed)
                r.pigeonsStored[id] += f.value(2).toInt();
            // The pigeon ids start right after the client. In "pigeons 7 2 5 81 82" the client 5
            // is field 3 and the ids are 81 and 82; in "bands 5 81 82" the client is field 1.
            const int clientField = subscribed ? 3 : 1;
            for (int field = clientField + 1; field < f.size(); ++field) {
                const qint32 pigeon = f.value(field).toInt();
                r.pigeonOwners[pigeon] = f.value(clientField).toInt();
                r.newIds[QStringLiteral("Duiven %1").arg(pigeon)] += 1;
            }
        } else {
            report.violations << QStringLiteral("unknown journal line: %1").arg(line);
        }
    }
}

// The violation text is built by the caller before the call, even when the check holds, so
// whatever it reads must exist in either case.
void check(SoakReport& report, bool holds, const QString& violation) {
    ++report.checks;
    if (!holds)
        report.violations << violation;
}

// Every save reported is there: clients with the number they were told, contacts, entries
// (those reported deleted gone; those in `deletedLater` may be either), subscriptions.
void checkSavesPresent(Database& db, const Reported& r, const QSet<qint32>& deletedLater,
                       SoakReport& report) {
    // Holds every row of Klanten, contacts included; storedContacts tells which of them are
    // contacts.
    QHash<qint32, QString> storedNumbers;
    QSqlQuery clients = db.run(QStringLiteral("SELECT IDklant, Kontakt, klantnummer FROM Klanten"));
    QSet<qint32> storedContacts;
    while (clients.next()) {
        storedNumbers.insert(clients.value(0).toInt(), clients.value(2).toString());
        if (clients.value(1).toInt() == 1)
            storedContacts.insert(clients.value(0).toInt());
    }
    for (auto it = r.clientNumbers.cbegin(); it != r.clientNumbers.cend(); ++it) {
        // Being in the table is not enough: a client that is still marked as a contact fails too,
        // which catches a transfer that was reported but not kept.
        check(report, storedNumbers.contains(it.key()) && !storedContacts.contains(it.key()),
              QStringLiteral("client %1 reported saved is missing").arg(it.key()));
        if (!it.value().isEmpty())
            check(report, storedNumbers.value(it.key()) == it.value(),
                  QStringLiteral("client %1 was told %2 but holds %3")
                      .arg(it.key())
                      .arg(it.value(), storedNumbers.value(it.key())));
    }
    // Here a row of either kind will do, since another desk may have made the contact a client in
    // the meantime.
    for (const qint32 id : r.contacts)
        check(report, storedNumbers.contains(id),
              QStringLiteral("contact %1 reported saved is missing").arg(id));

    QSet<qint32> entries;
    QSqlQuery rows = db.run(QStringLiteral("SELECT IDrekening FROM RekeningCourant"));
    while (rows.next())
        entries.insert(rows.value(0).toInt());
    for (auto it = r.initialCredit.cbegin(); it != r.initialCredit.cend(); ++it) {
        const qint32 id = it.key();
        // An entry reported deleted must be gone. One in deletedLater is not checked at all,
        // because its deletion may or may not have happened in this database. Any other entry must
        // be there.
        if (r.deleted.contains(id))
            check(report, !entries.contains(id),
                  QStringLiteral("entry %1 reported deleted is still there").arg(id));
        else if (!deletedLater.contains(id))
            check(report, entries.contains(id),
                  QStringLiteral("entry %1 reported saved is missing").arg(id));
    }

    QSet<qint32> subscriptions;
    QSqlQuery stored = db.run(QStringLiteral("SELECT IDInschrijving FROM Inschrijving"));
    while (stored.next())
        subscriptions.insert(stored.value(0).toInt());
    for (auto it = r.subscriptions.cbegin(); it != r.subscriptions.cend(); ++it)
        check(report, subscriptions.contains(it.key()),
              QStringLiteral("subscription %1 reported saved is missing").arg(it.key()));

    // Every pigeon reported stored is there, its owner's with the ownership row to match.
    QHash<qint32, qint32> owners;
    QSqlQuery pigeons =
        db.run(QStringLiteral("SELECT d.IDDuif, d.IDEigenaar, e.IDklant FROM Duiven d "
                              "LEFT JOIN Eigenaar e ON e.IDDuif = d.IDDuif"));
    // A pigeon is entered with its owner only if Duiven and Eigenaar name the same client, and
    // with -1 otherwise. A missing Eigenaar row reads as 0 through the LEFT JOIN, so it also gives
    // -1 for a pigeon that has an owner.
    while (pigeons.next())
        owners.insert(pigeons.value(0).toInt(), pigeons.value(1).toInt() == pigeons.value(2).toInt()
                                                    ? pigeons.value(1).toInt()
                                                    : -1);
    // A missing pigeon reads as 0 and disagreeing owners as -1, so neither equals a real client
    // id; the message then tells the three cases apart.
    for (auto it = r.pigeonOwners.cbegin(); it != r.pigeonOwners.cend(); ++it)
        check(report, owners.value(it.key(), 0) == it.value(),
              QStringLiteral("pigeon %1 reported stored for client %2: %3")
                  .arg(it.key())
                  .arg(it.value())
                  .arg(!owners.contains(it.key())   ? QStringLiteral("missing")
                       : owners.value(it.key()) < 0 ? QStringLiteral("owners disagree")
                                                    : QStringLiteral("another owner")));
}

// A journal that cannot be read becomes a violation and the others are still read, so the result
// can hold fewer texts than there are paths.
QStringList readJournals(const QStringList& paths, SoakReport& report) {
    QStringList texts;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            report.violations << QStringLiteral("journal %1 cannot be read").arg(path);
        else
            texts << QString::fromUtf8(file.readAll());
    }
    return texts;
}

} // namespace

// Paths that cannot be read are left out without a word, as the report that would name them is
// dropped.
QStringList readJournalTexts(const QStringList& paths) {
    SoakReport ignored;
    return readJournals(paths, ignored);
}

// Gives the entries reported deleted in the form checkSavedBefore takes as deletedLater. Whatever
// else parse finds in these texts is dropped.
QSet<qint32> deletedEntries(const QStringList& journalTexts) {
    Reported r;
    SoakReport ignored;
    for (const QString& text : journalTexts)
        parse(text, r, ignored);
    return r.deleted;
}

SoakReport checkConsistency(Database& db) {
    SoakReport report;
    QSqlQuery shared = db.run(
        QStringLiteral("SELECT klantnummer, COUNT(*) FROM Klanten WHERE TRIM(klantnummer) <> '' "
                       "GROUP BY klantnummer HAVING COUNT(*) > 1"));
    // The query as a whole is one check, however many shared numbers it finds. Clients with an
    // empty or blank number are left out by the query, as many may have none.
    ++report.checks;
    while (shared.next())
        report.violations << QStringLiteral("client number %1 is held by %2 clients")
                                 .arg(shared.value(0).toString())
                                 .arg(shared.value(1).toInt());

    // A subscription and its "C001" entry are written together: each has the other, for the
    // same client, the entry charging the pigeons at the subscription's price.
    struct Booking {
        qint32 entry;
        qint32 client;
        double debet;
    };
    // A multi-hash, so that two entries for one subscription are both kept and show up as a wrong
    // count.
    QMultiHash<qint32, Booking> bookings; // IDInschrijving -> its "C001" entries
    // Info holds the subscription's id. Text that is no number reads as 0, and the entry is then
    // reported unless a subscription 0 exists.
    QSqlQuery rows = db.run(QStringLiteral(
        "SELECT IDrekening, Info, IDklant, Debet FROM RekeningCourant WHERE Code = 'C001'"));
    while (rows.next())
        bookings.insert(rows.value(1).toInt(),
                        {rows.value(0).toInt(), rows.value(2).toInt(), rows.value(3).toDouble()});
    QSet<qint32> subscriptions;
    QSqlQuery stored =
        db.run(QStringLiteral("SELECT IDInschrijving, IDklant, Duiven, Prijs FROM Inschrijving"));
    while (stored.next()) {
        const qint32 id = stored.value(0).toInt();
        subscriptions.insert(id);
        const QList<Booking> found = bookings.values(id);
        check(report, found.size() == 1,
              QStringLiteral("subscription %1 has %2 \"C001\" entries").arg(id).arg(found.size()));
        // The next check reads found[0] even for its message, so there must be an entry; with more
        // than one it is unclear which should match.
        if (found.size() != 1)
            continue;
        // The product is rounded to float before the exact comparison: worked out in double, a
        // price such as 12.1 could give a charge that differs in the last digits. For 12 pigeons
        // at 25 it is 300.
        const double charge = double(float(stored.value(2).toInt()) * stored.value(3).toFloat());
        check(report, found[0].client == stored.value(1).toInt() && found[0].debet == charge,
              QStringLiteral("subscription %1: its entry %2 charges %3 to client %4")
                  .arg(id)
                  .arg(found[0].entry)
                  .arg(found[0].debet)
                  .arg(found[0].client));
    }
    // The other direction: the loop above starts from the subscriptions and would not notice an
    // entry whose subscription is gone.
    for (auto it = bookings.cbegin(); it != bookings.cend(); ++it)
        check(report, subscriptions.contains(it.key()),
              QStringLiteral("entry %1 books subscription %2, which is missing")
                  .arg(it->entry)
                  .arg(it.key()));
    return report;
}

// Leaves credits, DuivenIn and numbers reported new twice alone and checks only that saves are
// present. Contradictions parse finds between the journals still end up in the report.
SoakReport checkSavedBefore(Database& db, const QStringList& journalTexts,
                            const QSet<qint32>& deletedLater) {
    SoakReport report;
    Reported r;
    for (const QString& text : journalTexts)
        parse(text, r, report);
    checkSavesPresent(db, r, deletedLater, report);
    return report;
}

SoakReport checkSoak(Database& db, const QStringList& journals) {
    SoakReport report;
    Reported r;
    for (const QString& text : readJournals(journals, report))
        parse(text, r, report);

    // Two desks that were given the same number for a new record show up here as a count of 2,
    // even if one row overwrote the other in the table.
    for (auto it = r.newIds.cbegin(); it != r.newIds.cend(); ++it)
        check(report, it.value() == 1,
              QStringLiteral("%1 was reported new %2 times").arg(it.key()).arg(it.value()));
    // With every journal at hand no deletion is in doubt, so the set of entries that may be either
    // is empty.
    checkSavesPresent(db, r, {}, report);

    QHash<qint32, std::pair<double, double>> entries; // credit, debet
    QSqlQuery rows =
        db.run(QStringLiteral("SELECT IDrekening, Credit, Debet FROM RekeningCourant"));
    while (rows.next())
        entries.insert(rows.value(0).toInt(), {rows.value(1).toDouble(), rows.value(2).toDouble()});
    for (auto it = r.initialCredit.cbegin(); it != r.initialCredit.cend(); ++it) {
        const qint32 id = it.key();
        // Missing entries were already reported by checkSavesPresent. Edited ones are passed over
        // because their credit cannot be predicted.
        if (entries.contains(id) && !r.deleted.contains(id) && !r.edited.contains(id)) {
            // A first credit of 40 with payments of 5 and 20 must be stored as 65. The comparison
            // is exact, which works because the desks use whole amounts.
            const double expected = it.value() + r.payments.value(id);
            check(report, entries.value(id).first == expected,
                  QStringLiteral("entry %1 holds credit %2, the desks took %3")
                      .arg(id)
                      .arg(entries.value(id).first)
                      .arg(expected));
        }
    }
    // A deleted entry stays in initialCredit, so payments taken before its deletion pass; only an
    // entry that no journal reports made fails.
    for (auto it = r.payments.cbegin(); it != r.payments.cend(); ++it)
        check(report, r.initialCredit.contains(it.key()),
              QStringLiteral("payment on entry %1 that no desk made").arg(it.key()));

    QSqlQuery subscriptions =
        db.run(QStringLiteral("SELECT IDInschrijving, DuivenIn FROM Inschrijving"));
    // Goes through every subscription in the table, not just those reported. One without a
    // "pigeons" line is expected to have 0, so pigeons counted outside the journals would be a
    // violation.
    while (subscriptions.next()) {
        const qint32 id = subscriptions.value(0).toInt();
        check(report, subscriptions.value(1).toInt() == r.pigeonsStored.value(id),
              QStringLiteral("subscription %1 has DuivenIn %2, the desks stored %3 pigeons")
                  .arg(id)
                  .arg(subscriptions.value(1).toInt())
                  .arg(r.pigeonsStored.value(id)));
    }
    // Compares with the pigeons and price the desk was told, where checkConsistency uses those in
    // the table. An entry that is missing reads as a charge of 0 and fails.
    for (auto it = r.subscriptions.cbegin(); it != r.subscriptions.cend(); ++it)
        check(report,
              entries.value(it->entry).second == double(float(it->pigeons) * float(it->price)),
              QStringLiteral("subscription %1: its entry %2 charges %3")
                  .arg(it.key())
                  .arg(it->entry)
                  .arg(entries.value(it->entry).second));

    // Its checks and violations are added to this report, so the caller gets one result for
    // journals and tables together.
    const SoakReport consistency = checkConsistency(db);
    report.checks += consistency.checks;
    report.violations << consistency.violations;
    return report;
}

} // namespace kdt::soak
