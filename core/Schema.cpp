#include "core/Schema.h"

#include "core/RingSearchKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace kdt {

namespace {
// Writes every filled transponder code in upper case without surrounding blanks; the rows
// whose codes, spelled apart, would then be one code are the conflicts. (Rows that share one
// spelling already are the conflicts of the unique index of layout 2.)
SchemaChange upperCaseTransponderCodes() {
    const QString spelled = QStringLiteral("UPPER(TRIM(ELCode))");
    SchemaChange change;
    change.statement =
        QStringLiteral("UPDATE Duiven SET ELCode = %1 WHERE TRIM(ELCode) <> '' AND ELCode <> %1")
            .arg(spelled);
    change.conflicts =
        QStringLiteral("SELECT %1, IDDuif, Landcode, Jaar, RingCode, ELCode FROM Duiven "
                       "WHERE TRIM(ELCode) <> '' AND %1 IN (SELECT %1 FROM Duiven "
                       "WHERE TRIM(ELCode) <> '' GROUP BY %1 HAVING COUNT(DISTINCT ELCode) > 1) "
                       "ORDER BY %1, IDDuif")
            .arg(spelled);
    change.table = QStringLiteral("Duiven");
    change.columns = {QStringLiteral("ELCode in upper case"),
                      QStringLiteral("IDDuif"),
                      QStringLiteral("Landcode"),
                      QStringLiteral("Jaar"),
                      QStringLiteral("RingCode"),
                      QStringLiteral("ELCode")};
    return change;
}

QStringList clientOrderKeys(const Database& database) {
    QStringList keys{QStringLiteral("Kontakt")};
    for (const char* name : {"Naam", "Voornaam"})
        keys << database.textByCharacterCode(
            QStringLiteral("UPPER(COALESCE(%1, ''))").arg(QLatin1String(name)));
    keys << QStringLiteral("IDklant");
    return keys;
}

void addClientOrderIndex(Database& database) {
    database.run(QStringLiteral("CREATE INDEX Klanten_Volgorde ON Klanten (%1)")
                     .arg(clientOrderKeys(database).join(QStringLiteral(", "))));
}

// The client order's index holding the names the lists show as well, so that a stretch of a
// list is read from the index alone, without a visit to the table for each row.
void coverClientOrderIndex(Database& database) {
    database.run(QStringLiteral("DROP INDEX Klanten_Volgorde"));
    const QString keys = clientOrderKeys(database).join(QStringLiteral(", "));
    database.run(
        database.engine() == Engine::PostgreSQL
            ? QStringLiteral("CREATE INDEX Klanten_Volgorde ON Klanten (%1) "
                             "INCLUDE (Naam, Voornaam)")
                  .arg(keys)
            : QStringLiteral("CREATE INDEX Klanten_Volgorde ON Klanten (%1, Naam, Voornaam)")
                  .arg(keys));
}

// The chooser shows the client number and town beside the names: the index holds them too.
void coverClientNumberAndTown(Database& database) {
    database.run(QStringLiteral("DROP INDEX Klanten_Volgorde"));
    const QString keys = clientOrderKeys(database).join(QStringLiteral(", "));
    const QString shown = QStringLiteral("Naam, Voornaam, klantnummer, Gemeente");
    database.run(
        database.engine() == Engine::PostgreSQL
            ? QStringLiteral("CREATE INDEX Klanten_Volgorde ON Klanten (%1) INCLUDE (%2)")
                  .arg(keys, shown)
            : QStringLiteral("CREATE INDEX Klanten_Volgorde ON Klanten (%1, %2)").arg(keys, shown));
}
} // namespace

QStringList raceTables() {
    return {QStringLiteral("LosplaatsCodering"), QStringLiteral("Losplaats"),
            QStringLiteral("Wedstrijd"), QStringLiteral("WedstrijdDetail")};
}

void countRaceWrites(Database& database) {
    database.countWrites(raceTables(), QStringLiteral("RaceChange"), QStringLiteral("Changes"));
}

void stopCountingRaceWrites(Database& database) {
    database.stopCountingWrites(raceTables(), QStringLiteral("RaceChange"));
}

const QList<SchemaStep>& schemaSteps() {
    // Append a change to the newest step with one line; a new version is a new step.
    static const QList<SchemaStep> steps{
        {2,
         {
             uniqueWhenFilled(QStringLiteral("Klanten_Nummer_Uniek"), QStringLiteral("Klanten"),
                              QStringLiteral("klantnummer"),
                              QStringLiteral("IDklant, Naam, Voornaam")),
             // A transponder belongs to one pigeon; an empty or blank code means none.
             uniqueWhenFilled(QStringLiteral("Duiven_ELCode_Uniek"), QStringLiteral("Duiven"),
                              QStringLiteral("ELCode"),
                              QStringLiteral("IDDuif, Landcode, Jaar, RingCode")),
             // The quick finder's key: the band number read backwards, kept by the engine.
             schemaAction(addRingSearchKey),
         }},
        {3,
         {
             // A transponder code has one spelling, upper case; codes stored in small letters
             // are written in capitals, unless two would then be the same code.
             upperCaseTransponderCodes(),
             // The unique index compares codes in upper case, whatever a program writes.
             schemaStatement(QStringLiteral("DROP INDEX Duiven_ELCode_Uniek")),
             schemaStatement(QStringLiteral(
                 "CREATE UNIQUE INDEX Duiven_ELCodeUpper_Uniek ON Duiven ((UPPER(ELCode))) "
                 "WHERE TRIM(ELCode) <> ''")),
         }},
        {4,
         {
             // The client lists' order (case-folded last and first name, then the record
             // number) as an index: a page of a list and the chooser's search are one seek.
             schemaAction(addClientOrderIndex),
         }},
        {5,
         {
             // The portal's access codes: a client's code is known by its hash alone, and stays
             // as a row once revoked.
             schemaStatement(
                 QStringLiteral("CREATE TABLE PortalAccess (IDPortalAccess INTEGER PRIMARY KEY, "
                                "IDklant INTEGER NOT NULL REFERENCES Klanten (IDklant), "
                                "CodeHash VARCHAR(64) NOT NULL, IssuedAt TIMESTAMP NOT NULL, "
                                "RevokedAt TIMESTAMP)")),
             schemaStatement(QStringLiteral(
                 "CREATE UNIQUE INDEX PortalAccess_Code ON PortalAccess (CodeHash)")),
             schemaStatement(
                 QStringLiteral("CREATE INDEX PortalAccess_Klant ON PortalAccess (IDklant)")),
         }},
        {6,
         {
             // The fanciers' portal keeps its sessions (by the hash of their token) and its
             // wrong tries here, so that several portal processes share them.
             schemaStatement(QStringLiteral(
                 "CREATE TABLE PortalSession (TokenHash VARCHAR(64) PRIMARY KEY, IDklant INTEGER "
                 "NOT NULL, IDAccess INTEGER NOT NULL, Begonnen TIMESTAMP NOT NULL, GebruiktOm "
                 "TIMESTAMP NOT NULL, Beeindigd TIMESTAMP)")),
             schemaStatement(
                 QStringLiteral("CREATE INDEX PortalSession_Begonnen ON PortalSession (Begonnen)")),
             schemaStatement(QStringLiteral(
                 "CREATE TABLE PortalTry (IDTry BIGINT PRIMARY KEY, Sleutel VARCHAR(80) NOT NULL, "
                 "Tijd TIMESTAMP NOT NULL)")),
             schemaStatement(
                 QStringLiteral("CREATE INDEX PortalTry_Sleutel ON PortalTry (Sleutel, Tijd)")),
             schemaStatement(QStringLiteral("CREATE INDEX PortalTry_Tijd ON PortalTry (Tijd)")),
         }},
        {7,
         {
             // The chooser's search and a page of a client list read the index alone.
             schemaAction(coverClientOrderIndex),
         }},
        {8,
         {
             // The subscription a pigeon was entered on, so that a receipt lists its own
             // pigeons. Pigeons stored before (and by Subscribing) have none. No reference: a
             // subscription deleted at the desk leaves its pigeons as they are.
             schemaStatement(
                 QStringLiteral("ALTER TABLE Duiven ADD COLUMN IDInschrijving INTEGER")),
             schemaStatement(
                 QStringLiteral("CREATE INDEX Duiven_Inschrijving ON Duiven (IDInschrijving)")),
             // A pigeon's results with the figures the lists add up, read from the index alone:
             // the portal draws a fancier's pigeons with their results for every request.
             schemaStatement(QStringLiteral(
                 "CREATE INDEX WedstrijdDetail_DuifUitslag ON WedstrijdDetail (IDDuif, "
                 "IDWedstrijd, KDTPLaats, KDTPunten, Plaats)")),
         }},
        {9,
         {
             // What a results file may add to a pigeon's result: its arrival time ("HH:MM:SS"),
             // its speed in metres per minute and the distance flown in metres.
             schemaStatement(
                 QStringLiteral("ALTER TABLE WedstrijdDetail ADD COLUMN Aankomst VARCHAR(8)")),
             schemaStatement(
                 QStringLiteral("ALTER TABLE WedstrijdDetail ADD COLUMN Snelheid REAL")),
             schemaStatement(QStringLiteral("ALTER TABLE WedstrijdDetail ADD COLUMN Afstand REAL")),
             // A race is found by its release site and date.
             schemaStatement(QStringLiteral(
                 "CREATE INDEX Wedstrijd_Losplaats ON Wedstrijd (IDLocation, Datum)")),
             schemaStatement(QStringLiteral(
                 "CREATE INDEX WedstrijdDetail_Wedstrijd ON WedstrijdDetail (IDWedstrijd)")),
         }},
        {10,
         {
             // The chooser's search reads the client number and town from the index as well.
             schemaAction(coverClientNumberAndTown),
         }},
        {11,
         {
             // A count of the writes to the race tables, kept by the engine in the writer's own
             // transaction: a reader that keeps figures added up from them (the portal's pages)
             // knows at the cost of one row whether anything was stored since.
             schemaStatement(
                 QStringLiteral("CREATE TABLE RaceChange (IDRaceChange INTEGER PRIMARY KEY, "
                                "Changes BIGINT NOT NULL)")),
             schemaStatement(
                 QStringLiteral("INSERT INTO RaceChange (IDRaceChange, Changes) VALUES (1, 0)")),
             schemaAction(countRaceWrites),
         }},
    };
    return steps;
}

SchemaChange schemaAction(std::function<void(Database&)> apply) {
    SchemaChange change;
    change.apply = std::move(apply);
    return change;
}

SchemaChange schemaStatement(const QString& statement) {
    return {statement, QString(), QString(), QStringList(), {}};
}

SchemaChange uniqueWhenFilled(const QString& index, const QString& table, const QString& column,
                              const QString& shownColumns) {
    const QString filled = QStringLiteral("TRIM(%1) <> ''").arg(column);
    SchemaChange change;
    change.statement = QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3) WHERE %4")
                           .arg(index, table, column, filled);
    change.conflicts =
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (SELECT %1 FROM %3 WHERE %4 "
                       "GROUP BY %1 HAVING COUNT(*) > 1) ORDER BY %1, %2")
            .arg(column, shownColumns, table, filled);
    change.table = table;
    change.columns = QStringList{column} + shownColumns.split(QLatin1Char(','));
    for (QString& name : change.columns)
        name = name.trimmed();
    return change;
}

QStringList scriptStatements(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QCoreApplication::translate("Schema", "The delivered script %1 is missing.")
                          .arg(resource));
    QStringList statements;
    QString current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    return statements;
}

namespace {

// "klantnummer DA000001 is held by more than one row: IDklant 3, Naam Dubois, Voornaam Anna"
QStringList conflictLines(Database& database, const SchemaChange& change) {
    QStringList lines;
    if (change.conflicts.isEmpty())
        return lines;
    const QStringList& names = change.columns;
    QSqlQuery query = database.run(change.conflicts);
    while (query.next()) {
        QStringList row;
        for (int c = 1; c < names.size(); ++c)
            row << names.value(c) + QLatin1Char(' ') + query.value(c).toString();
        lines << QCoreApplication::translate("Schema",
                                             "%1: %2 \"%3\" is held by more than one row: %4")
                     .arg(change.table, names.value(0), query.value(0).toString(),
                          row.join(QStringLiteral(", ")));
    }
    return lines;
}

// Runs the steps after `from` up to `to`; the caller holds the transaction. Conflicts are
// gathered over every change (a change in conflict is not run), so one report lists them all.
QStringList applySteps(Database& database, int from, int to) {
    QStringList conflicts;
    for (const SchemaStep& step : schemaSteps()) {
        if (step.toVersion <= from || step.toVersion > to)
            continue;
        for (const SchemaChange& change : step.changes) {
            const QStringList lines = conflictLines(database, change);
            if (!lines.isEmpty()) {
                conflicts << lines;
                continue;
            }
            if (!conflicts.isEmpty())
                continue;
            if (change.apply)
                change.apply(database);
            else
                database.run(change.statement);
        }
        if (conflicts.isEmpty())
            database.run(QStringLiteral("UPDATE SchemaInfo SET Version = %1 WHERE IDSchema = 1")
                             .arg(step.toVersion));
    }
    return conflicts;
}

} // namespace

void installSchema(Database& database, bool fixedRows, int version) {
    Transaction transaction(database);
    database.installCollations();
    for (const QString& statement : scriptStatements(QStringLiteral(":/db/schema.sql")))
        database.run(statement);
    if (fixedRows)
        for (const QString& statement : scriptStatements(QStringLiteral(":/db/fixed_rows.sql")))
            database.run(statement);
    const QStringList conflicts = applySteps(database, 1, version);
    if (!conflicts.isEmpty())
        throw DbError(conflicts.join(QLatin1Char('\n')));
    transaction.commit();
}

SchemaUpgrade upgradeSchema(Database& database) {
    SchemaUpgrade upgrade;
    upgrade.fromVersion = database.schemaVersion();
    upgrade.toVersion = upgrade.fromVersion;
    if (upgrade.fromVersion <= 0 || upgrade.fromVersion >= kSchemaVersion)
        return upgrade;
    Transaction transaction(database);
    upgrade.conflicts = applySteps(database, upgrade.fromVersion, kSchemaVersion);
    if (!upgrade.conflicts.isEmpty())
        return upgrade; // the transaction rolls back whatever ran
    transaction.commit();
    upgrade.toVersion = kSchemaVersion;
    return upgrade;
}

} // namespace kdt
