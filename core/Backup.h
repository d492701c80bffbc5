#pragma once

#include "core/Database.h"

#include <QList>
#include <QString>

namespace kdt {

// A backup is one SQLite file, whatever the engine it was taken from: the tables of the layout at
// the source's layout version with every row, and a table BackupInfo of one row saying what it
// holds. It opens with any SQLite tool, and restores into SQLite or PostgreSQL alike, so moving a
// centre from the workstation file to a shared server is a backup and a restore.
struct BackupInfo {
    int version = 0;      // the layout version of the tables it holds
    QString sourceEngine; // "SQLite" or "PostgreSQL"
    QString source;       // where it was taken: a path or postgresql://user@host:port/dbname
    QString takenUtc;     // when its snapshot was taken, ISO 8601 in UTC ("2026-12-16T02:00:00Z")
};

// The rows copied, table by table in the order they were copied.
struct CopyReport {
    struct Table {
        QString name;
        qint64 rows = 0;
    };
    BackupInfo info;
    QList<Table> tables;
    qint64 totalRows() const;
};

// Copies every row of every table of the source's layout into a new backup file at `file`. All of
// it is read in one snapshot of the source, so a backup taken while the programs write holds each
// of their saves whole or not at all (on PostgreSQL the writers go on; on SQLite they wait while
// the engine copies the file, beside the part file as `file`.part.stage, in one read). It is
// written to `file`.part and renamed over `file` only when complete: a failed backup leaves no half
// file and an older backup of that name as it was. Columns the engine computes are not copied. A
// failure throws DbError.
CopyReport writeBackup(Database& source, const QString& file);

// Reads what a backup file says of itself; false with the reason when the file is none.
bool readBackupInfo(const QString& file, BackupInfo* info, QString* error);

// Creates the tables of the backup's layout version in `target`, which must be empty, and copies
// every row of the backup into them, all in one transaction: on a failure (a DbError) the target
// holds nothing of it. Computed columns are computed again by the target's engine.
CopyReport restoreBackup(const QString& file, Database& target);

} // namespace kdt
