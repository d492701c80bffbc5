#pragma once

#include "core/Database.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace kdt {

// The schema version this release writes and reads. db/schema.sql makes version 1; the upgrade
// steps below bring it to this one, for a new database as for an old one.
constexpr int kSchemaVersion = 11;

// One statement of an upgrade step. `conflicts`, when given, is a query whose rows would make the
// statement fail on the data held (two clients with one number for a unique index); its first
// column is the value they share, the others say which row it is.
struct SchemaChange {
    QString statement;
    QString conflicts;
    QString table;       // the table of the conflicting rows, for the report
    QStringList columns; // the names of the query's columns, for the report
    // A change that needs more than one statement or differs between the engines, run in place
    // of `statement` inside the upgrade's transaction.
    std::function<void(Database&)> apply;
};

// The changes from version `toVersion - 1` to `toVersion`, in order.
struct SchemaStep {
    int toVersion = 0;
    QList<SchemaChange> changes;
};

// The tables a race's results are stored in: from layout version kRaceChangeVersion on, every
// write to them counts in RaceChange, by triggers countRaceWrites makes.
QStringList raceTables();
constexpr int kRaceChangeVersion = 11;
void countRaceWrites(Database& database);
// Takes the triggers away, leaving the count as it stands (a backup holds plain tables only, and
// a restore copies the rows first and counts from the count it copied).
void stopCountingRaceWrites(Database& database);

// Every upgrade step, oldest first; the last one reaches kSchemaVersion.
const QList<SchemaStep>& schemaSteps();

// A change made by a function of the program (it runs inside the upgrade's transaction).
SchemaChange schemaAction(std::function<void(Database&)> apply);
// A plain statement (an index, a new column) that existing data cannot make fail.
SchemaChange schemaStatement(const QString& statement);
// A unique index on the column that lets any number of rows leave it empty (Null or blanks);
// the rows that share a filled value are the conflicts. `shownColumns` name the rows in the
// report ("IDklant, Naam, Voornaam").
SchemaChange uniqueWhenFilled(const QString& index, const QString& table, const QString& column,
                              const QString& shownColumns);

// Creates the delivered tables at `version` (the newest unless a test asks for an older one), and
// with fixedRows their fixed rows, in one transaction.
void installSchema(Database& database, bool fixedRows = true, int version = kSchemaVersion);

// What an upgrade did, or why it did not.
struct SchemaUpgrade {
    int fromVersion = 0;
    int toVersion = 0;
    QStringList conflicts; // one line per row in the way; when any, nothing was changed
};

// Applies the pending steps in one transaction. Rows that would make a step fail come back as
// conflicts, one line each, and leave the database as it was; an engine failure throws DbError,
// equally leaving it unchanged. A database newer than this release knows is not touched.
SchemaUpgrade upgradeSchema(Database& database);

// The statements of a delivered script (":/db/schema.sql", ":/db/fixed_rows.sql").
QStringList scriptStatements(const QString& resource);

} // namespace kdt
