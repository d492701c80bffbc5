#pragma once

#include "core/Database.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <functional>

namespace kdt::soak {

// One desk's record of what it was told was saved, one line per save, written after the commit:
//   new-client ID NUMBER          a new client with the number it was given
//   client ID NUMBER              a client saved with the number it shows (edited, transferred);
//                                 the number is empty for the clients the soak starts with
//   contact ID                    a new contact
//   subscription SID EID PIGEONS PRICE ADVANCE   a subscription and its "C001" entry
//   entry EID CREDIT              a new account entry
//   payment EID AMOUNT            a payment taken
//   edit EID                      an account entry changed (its credit is what the dialog showed)
//   deleted EID                   an account entry deleted
//   pigeons SID COUNT CLIENT ID...   pigeons stored for a subscription (raises its DuivenIn),
//                                 the client's, with their IDDuif (pigeon entry's Subscribe)
//   bands CLIENT ID...            band numbers saved as new pigeons of the client (Subscribing)
//   refused ACTION ID             refused: the row was removed at another desk (nothing written)
//   error ACTION MESSAGE          any other failure the desk would have shown
class Journal {
public:
    explicit Journal(const QString& path);
    void write(const QString& line);
    // Lines written so far.
    int lines() const { return lines_; }
    // The kind of the last line written ("payment", "refused", ...).
    const QString& lastKind() const { return lastKind_; }

private:
    QFile file_;
    int lines_ = 0;
    QString lastKind_;
};

struct Desk {
    Database& db;
    QRandomGenerator random;
    Journal& journal;
    int number = 0;
    int pigeonsMade = 0; // band numbers and transponder codes of this desk are unique

    int between(int low, int high) { return int(random.bounded(low, high + 1)); }
    // A random IDklant of the clients (kontakt 0) or contacts (1); 0 when there is none.
    qint32 randomClient(int kontakt);
    // A random account entry: "C001" entries (subscriptions) or the others; 0 when none.
    qint32 randomEntry(bool subscriptionEntries);
    // A random subscription and its client; {0, 0} when there is none.
    std::pair<qint32, qint32> randomSubscription();
};

// One kind of work a desk does, chosen at random by weight. The pigeon stores join as one more.
struct DeskAction {
    QString name;
    int weight = 1;
    std::function<void(Desk&)> run; // throws DbError on a failure
};

const QList<DeskAction>& deskActions();

// Prepares a database for a soak: a housing facility, clients without a number, contacts and
// account entries, each written to the journal as a desk's save would be.
void seed(Database& db, int clients, Journal& journal);

} // namespace kdt::soak
