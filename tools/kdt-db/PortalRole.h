#pragma once

#include "core/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kdt {

// The PostgreSQL role the portal connects as: it may log in and read what the fanciers' pages
// show, and write only the portal's own session and try tables.

// The columns of Klanten the role reads: no card numbers, bank account or phone numbers.
QStringList PortalClientColumns();
// The tables the role reads whole.
QStringList PortalReadTables();
// The portal's own tables, which the role reads and writes (when the layout has them).
QStringList PortalOwnTables();

// Whether a role name is plain: lower-case letters, digits and "_", beginning with a letter or
// "_", at most 63 characters.
bool IsPlainRoleName(const QString& name);

// The password of `role` on the target: the environment's KDT_PORTAL_PASSWORD, or else the
// entry of the password file (PGPASSFILE, or ~/.pgpass) for the target's host, port, database and
// the role; none when neither has one.
std::optional<QString> PortalRolePassword(const DatabaseTarget& target, const QString& role);
// The password of `role` in the password file (PGPASSFILE, or ~/.pgpass) for the target's host,
// port and database; none when it has none.
std::optional<QString> PasswordFileEntry(const DatabaseTarget& target, const QString& role);

// Creates the role with the password (or gives an existing role the password and the right to log
// in), takes away whatever it could do on this database's tables, and grants what the portal
// needs, in one transaction. Returns the tables of the portal's own that it may write. Throws
// DbError, leaving everything as it was.
QStringList CreatePortalRole(Database& database, const QString& role, const QString& password);

} // namespace kdt
