#pragma once

#include "core/Database.h"

namespace kdt {

// The schema version this release writes and reads.
constexpr int kSchemaVersion = 1;

// Creates the delivered tables, and with fixedRows their fixed rows, in one transaction.
void installSchema(Database& database, bool fixedRows = true);

// The statements of a delivered script (":/db/schema.sql", ":/db/fixed_rows.sql").
QStringList scriptStatements(const QString& resource);

} // namespace kdt
