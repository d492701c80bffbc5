/*
 * Tells which issued code was typed and whether that code still holds. The typed text is
 * normalized and hashed by PortalAccessStore, so the table is searched by hash; later checks go by
 * the record's id and need no code.
 */
#include "clients/store/PortalAccessLookup.h"

#include "clients/store/PortalAccessStore.h"

#include <QSqlQuery>

namespace kdt {

std::optional<PortalAccess> PortalAccessForCode(Database& database, const QString& typed) {
    const QString code = PortalAccessStore::NormalizedCode(typed);
    if (code.isEmpty())
        return std::nullopt;
    QSqlQuery query = database.run(QStringLiteral("SELECT IDPortalAccess, IDklant FROM "
                                                  "PortalAccess WHERE CodeHash = ? AND "
                                                  "RevokedAt IS NULL"),
                                   {PortalAccessStore::CodeHash(code)});
    if (!query.next())
        return std::nullopt;
    return PortalAccess{query.value(0).toInt(), query.value(1).toInt()};
}

bool PortalAccessValid(Database& database, const PortalAccess& access) {
    QSqlQuery query = database.run(QStringLiteral("SELECT IDklant FROM PortalAccess WHERE "
                                                  "IDPortalAccess = ? AND RevokedAt IS NULL"),
                                   {access.id});
    // The client must match too, so an id whose record names another client is not accepted.
    return query.next() && query.value(0).toInt() == access.clientId;
}

} // namespace kdt
