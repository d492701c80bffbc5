#pragma once

#include "core/Database.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace kdt::soak {

// What the desks' journals say and what the database holds, compared.
struct SoakReport {
    QMap<QString, int> saves; // by kind of journal line
    int refused = 0;          // removed at another desk: nothing written, the user told
    QStringList errors;       // other failures the desks met
    int checks = 0;           // invariants checked (one per row or rule compared)
    QStringList violations;   // each one found
    double longestMs = 0;     // the longest any desk's action took, waits included
    QString longestAction;    // which kind of action that was
};

// Reads every journal file and checks: every reported save present (clients with the number
// they were told, entries unless deleted, deleted entries gone); no record number reported new
// twice; no client number held twice; every subscription with its one "C001" entry charging its
// pigeons; every payment counted (on entries nobody edited); DuivenIn equal to the pigeons
// reported stored for the subscription.
SoakReport checkSoak(Database& db, const QStringList& journals);

// The rules that hold for every committed state of a soaked database, with or without the
// journals (a copy restored from a backup taken while the desks worked): no client number held
// twice; every subscription with its one "C001" entry, for its client, charging its pigeons at
// its price; every "C001" entry booking a subscription that is there. (DuivenIn is checked
// against the journals only: no column ties a pigeon to its subscription.)
SoakReport checkConsistency(Database& db);

// The journals' texts as they are now; a save is journaled once committed, so every line read
// here was saved before anything that starts afterwards.
QStringList readJournalTexts(const QStringList& paths);
// The account entries the journals report deleted.
QSet<qint32> deletedEntries(const QStringList& journalTexts);

// Every save the journal texts report is present in `db` (clients with the number they were
// told, contacts, subscriptions, account entries, and entries reported deleted gone), for a copy
// taken after the texts were read. Entries in `deletedLater` (deleted after the texts were read,
// perhaps before the copy) may be present or not.
SoakReport checkSavedBefore(Database& db, const QStringList& journalTexts,
                            const QSet<qint32>& deletedLater);

} // namespace kdt::soak
