#pragma once

#include "backup/Backup.h"
#include "backup/BackupLayout.h"

namespace kdt::backup {

// What one read of every row of the layout finds: the checksum of the whole (SHA-256 over what
// BackupInfo says of the backup and over every value, table by table in key order), and the
// first value that does not fit its column ("table Klanten, row IDklant 7, column Naam: ..."),
// or an empty text.
struct ContentCheck {
    QString checksum;
    QString problem;
};

ContentCheck checkContent(const QSqlDatabase& backup, const QList<LayoutTable>& tables,
                          const BackupInfo& info);

} // namespace kdt::backup
