#pragma once

#include "core/Database.h"
#include "core/GridQuery.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace kdt {

// One row of RekeningCourant as the ledger and its entry dialog use it.
struct AccountEntry {
    qint32 id = 0; // IDrekening; 0 for an entry not yet stored
    qint32 clientId = 0;
    QDate datum;
    QString code;
    QString omschrijving;
    float debet = 0;
    float credit = 0;
    QVariant info; // the IDInschrijving a "C001" entry books
    bool verwerkt = false;

    bool operator==(const AccountEntry&) const = default;
};

// The sums of a client's account and the client's name, as the ledger's information panel
// shows them. A client without entries has no sums and no name.
struct AccountTotals {
    bool hasEntries = false;
    QVariant debet;  // Null when the sum is over empty amounts
    QVariant credit; // idem
    QString naam;
    QString voornaam;
};

struct BookingCode {
    QString code;
    QString label; // Code and Kategorie joined by a blank
};

// A change to an entry that another workstation deleted meanwhile: nothing was written.
class EntryRemoved : public DbError {
public:
    EntryRemoved();
};
inline QString EntryRemovedText() {
    return QCoreApplication::translate(
        "AccountStore", "This entry no longer exists (removed at another workstation)");
}

// A change to an entry that another workstation changed since it was read (a payment booked on
// it, say): nothing was written; `now` is the entry as it is now.
class EntryChanged : public DbError {
public:
    explicit EntryChanged(AccountEntry now);
    AccountEntry now;
};
inline QString EntryChangedText() {
    return QCoreApplication::translate(
        "AccountStore", "This entry was changed at another workstation meanwhile: nothing was "
                        "saved. It is shown again as it is now.");
}

// The SQL of the client account ledger (RekeningCourant).
class AccountStore {
public:
    explicit AccountStore(Database& database) : db_(database) {}

    // The ledger grid: the client's entries in the table's own order, the order of the record
    // numbers (Datum, Code, Omschrijving, Debet, Credit, IDrekening, IDklant, Info, Verwerkt).
    // With openOnly just the entries still owed: a debit above the credit by a cent or more.
    static GridQuery ledgerQuery(qint32 clientId, bool openOnly = false);

    AccountTotals totals(qint32 clientId) const;
    // The client's entries in the ledger's order.
    QList<AccountEntry> entries(qint32 clientId) const;
    std::optional<AccountEntry> entry(qint32 id) const;
    QList<BookingCode> bookingCodes() const;

    // Stores a new entry (id 0: numbered, Verwerkt false) or changes an existing one in place,
    // leaving its Info and Verwerkt as they are. Returns the entry's IDrekening. An existing
    // entry is written only while it is as `asRead` (the entry as the editor read it, nothing
    // when it was not there): under the row's lock it is read again and compared. Throws
    // EntryRemoved when it is gone or now belongs to another client (its number taken again),
    // EntryChanged when any of its values differs.
    qint32 save(const AccountEntry& entry, const std::optional<AccountEntry>& asRead = {});
    // Adds the amount to the entry's Credit, under the row's lock so that payments made at the
    // same moment at other workstations all count. Throws EntryRemoved when the entry is gone.
    void addPayment(qint32 id, float amount);
    // Deletes the entry, and with alsoSubscription the subscription its Info names, together.
    void deleteEntry(qint32 id, bool alsoSubscription);
    // Deletes every entry of the client; subscriptions stay.
    void clearAccount(qint32 clientId);

private:
    std::optional<AccountEntry> readEntry(qint32 id, bool lockRow) const;
    Database& db_;
};

} // namespace kdt
