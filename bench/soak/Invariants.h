#pragma once

#include "core/Database.h"

#include <QMap>
#include <QStringList>

namespace kdt::soak {

// What the desks' journals say and what the database holds, compared.
struct SoakReport {
    QMap<QString, int> saves; // by kind of journal line
    int refused = 0;          // removed at another desk: nothing written, the user told
    QStringList errors;       // other failures the desks met
    int checks = 0;           // invariants checked (one per row or rule compared)
    QStringList violations;   // each one found
};

// Reads every journal file and checks: every reported save present (clients with the number
// they were told, entries unless deleted, deleted entries gone); no record number reported new
// twice; no client number held twice; every subscription with its one "C001" entry charging its
// pigeons; every payment counted (on entries nobody edited); DuivenIn equal to the pigeons
// reported stored for the subscription.
SoakReport checkSoak(Database& db, const QStringList& journals);

} // namespace kdt::soak
