/*
 * Opens a SQLite backup through a read-only Qt connection of its own, reads and writes the
 * BackupInfo row that describes it, and words the refusals. A wrong BackupInfo throws
 * BackupRefused, while holdsBackupInfo and tablesVersion answer false or -1 and leave the
 * judgement to the caller. When a backup is written, createInfoTable has to run before
 * writeInfoTable.
 */
#include "backup/BackupFile.h"

#include "backup/ValueRules.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <atomic>

namespace kdt::backup {

namespace {

// Numbers the connections kdt-backup-0, kdt-backup-1 and so on: Qt keeps connections by name, and
// a second reader under the same name would replace the first one's connection.
std::atomic<int> g_readerCounter{0};

} // namespace

BackupReader::BackupReader(const QString& path)
    : name_(QStringLiteral("kdt-backup-%1").arg(g_readerCounter.fetch_add(1))) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    // Has to be set before open(), which is when the driver reads it. A missing file is then a
    // failure to open, not a new empty database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The integrity check reads the pages of every index against their table's.
    opened_ = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA trusted_schema = OFF")) &&
              QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -262144"));
}

// Queries and copies of the connection have to be gone by now, or Qt warns that it is still in use
// and they stop working.
BackupReader::~BackupReader() {
    connection().close();
    QSqlDatabase::removeDatabase(name_);
}

// The false keeps Qt from trying to open the connection again after a failed open.
QSqlDatabase BackupReader::connection() const {
    return QSqlDatabase::database(name_, false);
}

bool holdsBackupInfo(const QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND lower(name) = 'backupinfo'")) &&
           query.next() && query.value(0).toInt() == 1;
}

BackupInfo readInfoRow(const QSqlDatabase& db, const QString& file) {
    BackupInfo info;
    QSqlQuery columns(db);
    bool withChecksum = false;
    // Asked first because naming a missing Checksum column would make the SELECT below fail. A
    // missing table gives no rows here, not an error, and is refused by that SELECT.
    if (!columns.exec(QStringLiteral("SELECT lower(name) FROM pragma_table_info('BackupInfo')")))
        throw BackupRefused(damaged(file));
    while (columns.next())
        withChecksum = withChecksum || columns.value(0).toString() == QLatin1String("checksum");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT Version, SourceEngine, Source, TakenUtc%1 FROM "
                                   "BackupInfo")
                        .arg(withChecksum ? QStringLiteral(", Checksum") : QString())) ||
        !query.next())
        throw BackupRefused(damaged(file));
    bool wholeNumber = false;
    info.version = query.value(0).toInt(&wholeNumber);
    // toInt also converts text such as "3", so isWholeNumber has to agree. A version that fails is
    // passed on as -1, not refused here.
    if (!wholeNumber || !isWholeNumber(query.value(0)))
        info.version = -1;
    info.sourceEngine = query.value(1).toString();
    info.source = query.value(2).toString();
    info.takenUtc = query.value(3).toString();
    info.checksum = withChecksum ? query.value(4).toString() : QString();
    if (query.next())
        throw BackupRefused(damaged(file));
    return info;
}

int tablesVersion(const QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT Version, Product FROM SchemaInfo WHERE IDSchema = 1")) ||
        !query.next() || query.value(1).toString() != QLatin1String("KDT"))
        return -1;
    return query.value(0).toInt();
}

// readInfoRow relies on these column names, and layoutDifference in backup/BackupLayout.cpp on
// their order too.
void createInfoTable(Database& backup) {
    backup.run(QStringLiteral("CREATE TABLE BackupInfo (Version INTEGER NOT NULL, "
                              "SourceEngine VARCHAR(20) NOT NULL, Source VARCHAR(255) NOT NULL, "
                              "TakenUtc VARCHAR(30) NOT NULL, Checksum VARCHAR(64) NOT NULL)"));
}

// Adds a row at each call, and readInfoRow refuses a second one, so it may run only once per
// backup.
void writeInfoTable(Database& backup, const BackupInfo& info) {
    backup.run(QStringLiteral("INSERT INTO BackupInfo (Version, SourceEngine, Source, TakenUtc, "
                              "Checksum) VALUES (?, ?, ?, ?, ?)"),
               {info.version, info.sourceEngine, info.source, info.takenUtc, info.checksum});
}

QString damaged(const QString& file) {
    return QCoreApplication::translate("Backup",
                                       "%1 is damaged or incomplete; nothing was changed.")
        .arg(file);
}

QString notABackup(const QString& file) {
    return QCoreApplication::translate(
               "Backup", "%1 is not a backup of the registration desk (one that kdt-db backup "
                         "wrote); nothing was changed.")
        .arg(file);
}

// Picks only the wording and does not test whether the version is known: a number above
// kSchemaVersion points to a newer release, any other, such as the -1 of readInfoRow, gets the
// second text.
QString unknownVersion(const QString& file, int version) {
    if (version > kSchemaVersion)
        return QCoreApplication::translate(
                   "Backup", "%1 has layout version %2, newer than this release knows (%3); "
                             "restore it with that release. Nothing was changed.")
            .arg(file)
            .arg(version)
            .arg(kSchemaVersion);
    return QStringLiteral("%1 has layout version %2, which no release of the registration desk "
                          "has; nothing was changed.")
        .arg(file)
        .arg(version);
}

} // namespace kdt::backup
