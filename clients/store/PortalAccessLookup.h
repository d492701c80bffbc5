#pragma once

#include "core/Database.h"

#include <QString>
#include <optional>

namespace kdt {

// One issued access code: its record and its client.
struct PortalAccess {
    qint32 id = 0; // IDPortalAccess
    qint32 clientId = 0;
};

// What the portal asks of the access codes: which valid code was typed (the session keeps its
// record), and whether that code is still valid (not revoked nor replaced since).
std::optional<PortalAccess> PortalAccessForCode(Database& database, const QString& typed);
bool PortalAccessValid(Database& database, const PortalAccess& access);

} // namespace kdt
