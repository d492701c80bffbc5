#pragma once

#include "backup/BackupLayout.h"
#include "core/Database.h"

namespace kdt::backup {

// Copies the rows of one table of a PostgreSQL database into the backup by COPY, in key order,
// after removing the rows the backup's table held; the caller holds the transactions (the source's
// a read snapshot). Each value is kept as the programs write it on SQLite: dates as text, a moment
// to the second, or to the millisecond when it has them, flags as 0 and 1. Returns the rows copied.
qint64 copyRowsFromPostgres(const LayoutTable& table, Database& from, Database& to);

// Copies the rows of one table from the SQLite database attached to `to` as `schema`, in key
// order, by the engine alone, after removing the rows the target's table held; the caller holds
// the transaction. Returns the rows copied.
qint64 copyRowsFromAttached(const LayoutTable& table, const QString& schema, Database& to);

// A SQLite file attached to a SQLite connection for reading only, while this lives (outside a
// transaction: the engine attaches and detaches only there).
class AttachedForReading {
public:
    AttachedForReading(Database& db, const QString& file, const QString& schema);
    ~AttachedForReading();
    AttachedForReading(const AttachedForReading&) = delete;
    AttachedForReading& operator=(const AttachedForReading&) = delete;

private:
    Database& db_;
    QString schema_;
};

// Copies the rows of one table of the backup into a PostgreSQL table by COPY, in key order, after
// removing the rows the target's table held; the caller holds the transaction. The values are
// the backup's (verifyBackup has checked that they fit); PostgreSQL reads dates and moments from
// their text itself, no time zone coming in between, and takes a flag as t or f. Returns the rows
// copied.
qint64 copyRowsToPostgres(const LayoutTable& table, const QSqlDatabase& from, Database& to);

// The indexes of a database just made (and on PostgreSQL its keys and the links between its
// tables), put aside while its tables are filled and made again afterwards from the rows all at
// once: far faster than a row at a time into every index, and a link checked by one query over
// the table in place of one per row. The statements are the database's own, read from its
// catalogue. A unique index or a link that the rows break fails when made, as the insert would
// have.
class DeferredIndexes {
public:
    explicit DeferredIndexes(Database& db);
    void build();

private:
    Database& db_;
    QStringList statements_;
    QStringList dropFirst_;
    QStringList keys_;
    QStringList links_;
};

} // namespace kdt::backup
