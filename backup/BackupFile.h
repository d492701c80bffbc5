#pragma once

#include "backup/Backup.h"

#include <QSqlDatabase>

namespace kdt::backup {

// A backup opened for reading only: nothing is written to it or made beside it, and no function
// named in its schema may run.
class BackupReader {
public:
    explicit BackupReader(const QString& path);
    ~BackupReader();
    BackupReader(const BackupReader&) = delete;
    BackupReader& operator=(const BackupReader&) = delete;
    bool opened() const { return opened_; }
    QSqlDatabase connection() const;

private:
    QString name_;
    bool opened_ = false;
};

// Whether the SQLite database holds the table BackupInfo.
bool holdsBackupInfo(const QSqlDatabase& db);
// BackupInfo's one row (a backup of an earlier release has no Checksum); throws BackupRefused
// naming `file` as damaged when there is not exactly one row of it.
BackupInfo readInfoRow(const QSqlDatabase& db, const QString& file);
// The table BackupInfo of a backup being written, with its one row.
void writeInfoTable(Database& backup, const BackupInfo& info);
void createInfoTable(Database& backup);
// The layout version its SchemaInfo row says, or -1 without one of ours.
int tablesVersion(const QSqlDatabase& db);

// The refusals of a backup, whole for the user, ending in "nothing was changed".
QString damaged(const QString& file);
QString notABackup(const QString& file);
QString unknownVersion(const QString& file, int version);

} // namespace kdt::backup
