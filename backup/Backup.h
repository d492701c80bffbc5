#pragma once

#include "core/Database.h"

#include <QList>
#include <QString>

namespace kdt {

// A backup is one SQLite file, whatever the engine it was taken from: the tables of the layout at
// the source's layout version with every row, and a table BackupInfo of one row saying what it
// holds and what proves it whole (a checksum of its rows). It opens with any SQLite tool, and
// restores into SQLite or PostgreSQL alike, so moving a centre from the workstation file to a
// shared server is a backup and a restore.
struct BackupInfo {
    int version = 0;      // the layout version of the tables it holds
    QString sourceEngine; // "SQLite" or "PostgreSQL"
    QString source;       // where it was taken: a path or postgresql://user@host:port/dbname
    QString takenUtc;     // when its snapshot was taken, ISO 8601 in UTC ("2026-12-16T02:00:00Z")
    QString checksum;     // SHA-256 of the rows and of the values above, in hexadecimal; empty in a
                          // backup of an earlier release, which carries none
};

// The rows copied, table by table in the order they were copied.
struct CopyReport {
    struct Table {
        QString name;
        qint64 rows = 0;
    };
    BackupInfo info;
    QList<Table> tables;
    // Of a backup written: the first value of the database that a restore would refuse (one
    // that does not fit its column on either engine), or empty.
    QString misfit;
    qint64 totalRows() const;
};

// A backup refused before anything was written: damaged or cut short, not a backup, of a layout
// this release does not know, or holding a value the layout does not take. The message is whole
// for the user and ends in "nothing was changed".
class BackupRefused : public DbError {
public:
    using DbError::DbError;
};

// Copies every row of every table of the source's layout into a new backup file at `file`. All of
// it is read in one snapshot of the source, so a backup taken while the programs write holds each
// of their saves whole or not at all (on PostgreSQL the writers go on; on SQLite they wait while
// the engine copies the file in one read: to the part file itself, which becomes the backup when
// the database holds exactly the tables of its layout, else beside it as `file`.part.stage, copied
// from table by table). It is written to `file`.part and renamed over `file` only when complete
// and on the disk: a failed backup leaves no half file and an older backup of that name as it was.
// Columns the engine computes are not copied. A failure throws DbError.
CopyReport writeBackup(Database& source, const QString& file);

// Whether `file` is a backup that kdt-db wrote (whole or not): a SQLite file that holds the table
// BackupInfo. Read only, nothing in it runs.
bool isBackupFile(const QString& file);

// Reads what a backup file says of itself; throws DbError with the reason when the file is none
// (BackupRefused when it is not a backup or its BackupInfo is damaged).
BackupInfo readBackupInfo(const QString& file);

// Everything a restore checks before it writes a row, without writing anything: the file is whole
// (its size is the pages its header counts, SQLite's integrity check passes, its rows give the
// checksum it carries), its layout version is one this release knows, it holds exactly the tables
// and columns of that version (plain tables: no view or trigger), every value fits its
// column on either engine (type, length, range), and every row that refers to another (a pigeon
// to its owner) finds it in the backup. Throws BackupRefused naming `file` as given.
BackupInfo verifyBackup(const QString& file);

// The checksum of a backup's rows as verifyBackup computes it (for a backup changed on purpose).
QString backupChecksum(const QString& file);

// Verifies the backup, creates the tables of its layout version in `target`, which must be empty,
// and copies every row of the backup into them, all in one transaction: on a failure (a DbError)
// the target holds nothing of it. Computed columns are computed again by the target's engine.
CopyReport restoreBackup(const QString& file, Database& target);

// The same into a new SQLite file at `path`: built under a temporary name in the same folder
// (`path`.restoring, without a journal on the disk) and given its name only when complete, so a
// restore that fails or is killed leaves nothing at `path`, and a retry works. A leftover of a
// killed restore is removed by the next one to that path.
CopyReport restoreBackupToFile(const QString& file, const QString& path);

// A text from a file, fit for a terminal or a message: control and format characters (an escape
// sequence, a bidirectional override) written as \x1b or \u202e, a backslash doubled, a text
// longer than `maxCharacters` cut.
QString shownSafely(const QString& text, qsizetype maxCharacters = 200);

} // namespace kdt
