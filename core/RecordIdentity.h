#pragma once

#include "core/Database.h"

#include <QVariantMap>

namespace kdt {

// The tables whose rows the programs number themselves: highest number plus one.
enum class Numbered {
    Duiven,
    Inschrijving,
    Eigenaar,
    Hok,
    RekeningCourant,
    InternetMessage,
    Klanten,
    PortalAccess
};

QString tableName(Numbered table);
QString idField(Numbered table);

// The next record number of the table: the highest plus one, 1 for an empty table. Call it only
// inside a Transaction that holds the table's write lock (insertNumbered does both).
qint32 NextId(Database& database, Numbered table);

// Takes the table's numbering lock for the rest of the caller's Transaction: every other
// workstation that numbers rows of the table (or hands out another value that must be unique in
// it, such as a client number) waits until the transaction ends; changes of the table's rows go
// on. Take it before the transaction holds any of the table's rows, so that two workstations
// never wait for each other, and as late as that allows: reads go before it.
void lockForNumbering(Database& database, Numbered table);

// The table's next record number as an expression of a statement (the highest plus one, 1 for an
// empty table): a statement that numbers and inserts its row in one step, run under the table's
// numbering lock, holds the lock for that one statement and the commit.
QString nextIdExpression(Numbered table);

// Numbers and inserts one row as one atomic step, so two workstations adding at the same moment
// never get the same number: the table's lock, then one statement that numbers and inserts.
// Joins the caller's Transaction when one is open. `fields` holds the other columns by name
// (names come from the program, never from typed text). Returns the number.
qint32 insertNumbered(Database& database, Numbered table, const QVariantMap& fields);

// One InternetMessage row for an added ("A"), changed ("U") or deleted ("D") client or pigeon.
void LogChange(Database& database, qint32 idRecord, const QString& tableName, bool transmitted,
               bool acknowledged, const QString& action);

} // namespace kdt
