#pragma once

#include "core/Database.h"

#include <QString>

namespace kdt {

// The PostgreSQL role a results program connects as: it may log in, read of the pigeons only
// the columns that find one (record number, band columns, transponder code), read the layout
// version and the release-site categories, and read and write the race tables. Creates it with
// the password (or gives an existing role the password), takes away whatever else it could do on
// this database's tables, and grants that, in one transaction. Throws DbError, leaving
// everything as it was.
void CreateResultsRole(Database& database, const QString& role, const QString& password);

} // namespace kdt
