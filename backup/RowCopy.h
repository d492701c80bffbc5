#pragma once

#include "backup/BackupLayout.h"
#include "core/Database.h"

#include <functional>

namespace kdt::backup {

// A value read from one engine as the other takes it; `type` is the column's declared type.
using Convert = std::function<QVariant(const QVariant& value, const QString& type)>;

// Copies the rows of one table, in key order, a batch of rows per statement, after removing the
// rows the target's table held; the caller holds the transactions. Returns the rows copied.
qint64 copyRows(const LayoutTable& table, const QSqlDatabase& from, Database& to,
                const Convert& convert);

// A value as the backup file keeps it: what the programs write on SQLite (dates as text, a
// moment to the second, or to the millisecond when it has them; flags as 0 and 1).
QVariant toBackupValue(const QVariant& value, const QString& type);

// A value of the backup file as the target's engine takes it (verifyBackup has checked that it
// fits).
Convert toTargetValue(Engine engine);

} // namespace kdt::backup
