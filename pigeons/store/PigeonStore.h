#pragma once

#include "core/Database.h"
#include "core/ProgramState.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace kdt {

// Where the pigeons of an entry list go: the subscription they are entered against, the client
// who owns them and the housing facility chosen for them.
struct PigeonEntryTarget {
    qint32 subscriptionId = 0; // IDInschrijving
    qint32 clientId = 0;       // IDklant
    qint32 housingId = 0;      // IDHok
};

// One pigeon of the entry list: what the new-pigeon dialog gave, with its status.
struct ListedPigeon {
    NewPigeonSlot pigeon;
    qint32 statusId = 1;
};

struct SubscribeResult {
    QList<qint32> pigeonIds; // IDDuif of each pigeon, in list order
    // False when the subscription row no longer exists (deleted at another workstation): the
    // pigeons are stored, but no subscription counts them.
    bool subscriptionCounted = true;
};

// A Subscribe refused because a pigeon's transponder code is given to another pigeon already:
// stored meanwhile (at another workstation), or listed twice. Nothing was stored.
class TransponderTaken : public DbError {
public:
    TransponderTaken(const QString& ringNumber, const QString& code);
    const QString& ringNumber() const { return ringNumber_; }
    const QString& code() const { return code_; }

private:
    QString ringNumber_;
    QString code_;
};

// The SQL of the stored pigeons: the new-pigeon dialog's check, the storing of an entry list and
// the entry screen's count.
class PigeonStore {
public:
    explicit PigeonStore(Database& database) : db_(database) {}

    // Whether a pigeon with this country code and ring code is stored (both compared trimmed;
    // a stored country left Null counts as empty).
    bool isStored(const QString& countryCode, const QString& badge) const;

    // The number of pigeons in the database, all clients together (the entry screen's red
    // number, which it leaves empty for 0).
    int storedPigeonCount() const;

    // The choices of the new-pigeon dialog: id and name, ordered by name.
    using Choice = std::pair<qint32, QString>;
    QList<Choice> sexes() const;
    QList<Choice> colours() const;

    // Stores one pigeon: its Duiven row, its Eigenaar row and its "DUIVEN"/"A" change message,
    // together. Joins the caller's Transaction. Returns the new IDDuif.
    qint32 storePigeon(const ListedPigeon& pigeon, const PigeonEntryTarget& target);

    // Stores the whole list and raises the subscription's DuivenIn by its length, as one
    // transaction: everything or nothing. Throws TransponderTaken when a transponder code is
    // given to another pigeon already, DbError with the engine's message on any other failure.
    // An empty list stores nothing and touches no row.
    SubscribeResult subscribe(const QList<ListedPigeon>& pigeons, const PigeonEntryTarget& target);

    // The composed band number of a listed pigeon, as it is stored.
    static QString ringNumberOf(const NewPigeonSlot& pigeon);

private:
    std::optional<TransponderTaken> takenTransponder(const QList<ListedPigeon>& pigeons) const;

    Database& db_;
};

} // namespace kdt
