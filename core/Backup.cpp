#include "core/Backup.h"

#include "core/Schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace kdt {

qint64 CopyReport::totalRows() const {
    qint64 total = 0;
    for (const Table& table : tables)
        total += table.rows;
    return total;
}

namespace {

// A table of the layout as a SQLite database made by installSchema describes it: the columns
// stored (not those the engine computes), the primary key, and the tables it refers to.
struct LayoutTable {
    QString name;
    QStringList columns;
    QStringList types; // as declared, upper case ("DATE", "BOOLEAN", "VARCHAR(20)")
    QStringList key;
    QSet<QString> refersTo; // lower case
};

QString sqlError(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unknown database error") : text;
}

// A result read row by row, not kept in memory: a table of a million rows passes through.
QSqlQuery readRows(const Database& database, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbError(sqlError(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DbError(sqlError(query.lastError()));
    return query;
}

// The tables in an order that inserts every row after the rows it refers to; the order of
// creation where no reference decides.
QList<LayoutTable> referencesFirst(const QList<LayoutTable>& tables) {
    QHash<QString, int> byName;
    for (int i = 0; i < tables.size(); ++i)
        byName.insert(tables[i].name.toLower(), i);
    QList<LayoutTable> ordered;
    QSet<int> placed;
    QSet<int> visiting;
    std::function<void(int)> place = [&](int i) {
        if (placed.contains(i) || visiting.contains(i))
            return; // a cycle is left to the engine, which then names the row in the way
        visiting.insert(i);
        for (const QString& referred : tables[i].refersTo)
            if (byName.contains(referred))
                place(byName.value(referred));
        visiting.remove(i);
        placed.insert(i);
        ordered << tables[i];
    };
    for (int i = 0; i < tables.size(); ++i)
        place(i);
    return ordered;
}

// The layout of a SQLite database that installSchema made (never of a file from outside: the
// names read here go into statements).
QList<LayoutTable> readLayout(const Database& sqlite) {
    QList<LayoutTable> tables;
    QSqlQuery names = readRows(sqlite, QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                      "'table' AND name NOT LIKE 'sqlite%' AND "
                                                      "name <> 'BackupInfo' ORDER BY rowid"));
    while (names.next())
        tables.append(LayoutTable{names.value(0).toString(), {}, {}, {}, {}});
    for (LayoutTable& table : tables) {
        // hidden: 0 a stored column, 2 and 3 a column the engine computes.
        QSqlQuery columns = readRows(
            sqlite, QStringLiteral("SELECT name, type, pk, hidden FROM pragma_table_xinfo(?)"),
            {table.name});
        QMap<int, QString> key;
        while (columns.next()) {
            if (columns.value(3).toInt() != 0)
                continue;
            table.columns << columns.value(0).toString();
            table.types << columns.value(1).toString().toUpper();
            if (columns.value(2).toInt() > 0)
                key.insert(columns.value(2).toInt(), columns.value(0).toString());
        }
        table.key = key.values();
        QSqlQuery references =
            readRows(sqlite, QStringLiteral("SELECT \"table\" FROM pragma_foreign_key_list(?)"),
                     {table.name});
        while (references.next())
            if (references.value(0).toString().compare(table.name, Qt::CaseInsensitive) != 0)
                table.refersTo.insert(references.value(0).toString().toLower());
    }
    return referencesFirst(tables);
}

QString selectStatement(const LayoutTable& table) {
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(table.columns.join(QLatin1String(", ")), table.name);
    if (!table.key.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + table.key.join(QLatin1String(", "));
    return sql;
}

// An insert of `rows` rows at once: a statement per row would make a round trip to a server for
// each of a million rows.
QString insertStatement(const LayoutTable& table, int rows) {
    QStringList marks;
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString row = QLatin1Char('(') + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    QStringList values;
    for (int r = 0; r < rows; ++r)
        values << row;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table.name, table.columns.join(QLatin1String(", ")), values.join(QLatin1String(", ")));
}

using Convert = std::function<QVariant(const QVariant& value, const QString& type)>;

// Copies the rows of one table, in key order, a batch of rows per statement (about a thousand
// values, well within either engine's limit); the caller holds both transactions.
qint64 copyRows(const LayoutTable& table, const Database& from, Database& to,
                const Convert& convert) {
    to.run(QStringLiteral("DELETE FROM %1").arg(table.name)); // the row installSchema wrote
    const int batchRows = std::max(1, 1000 / int(table.columns.size()));
    const QString batchInsert = insertStatement(table, batchRows);
    QSqlQuery rows = readRows(from, selectStatement(table));
    qint64 copied = 0;
    QVariantList batch;
    batch.reserve(batchRows * table.columns.size());
    while (rows.next()) {
        for (qsizetype c = 0; c < table.columns.size(); ++c)
            batch << convert(rows.value(int(c)), table.types[c]);
        if (++copied % batchRows == 0) {
            to.runPrepared(batchInsert, batch);
            batch.clear();
        }
    }
    if (rows.lastError().isValid())
        throw DbError(sqlError(rows.lastError()));
    if (!batch.isEmpty())
        to.runPrepared(insertStatement(table, int(copied % batchRows)), batch);
    return copied;
}

// A value as the backup file keeps it: what the programs write on SQLite (dates as text, a
// moment to the second, or to the millisecond when it has them; flags as 0 and 1).
QVariant toBackupValue(const QVariant& value, const QString&) {
    if (value.isNull())
        return value;
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime moment = value.toDateTime();
        return moment.toString(moment.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? 1 : 0;
    return value;
}

// A value of the backup file as the target's engine takes it. SQLite takes it as kept. PostgreSQL
// reads dates and moments from their text itself (no time zone comes in between) and wants a
// flag as a truth value.
Convert toTargetValue(Engine engine) {
    if (engine == Engine::SQLite)
        return [](const QVariant& value, const QString&) { return value; };
    return [](const QVariant& value, const QString& type) -> QVariant {
        if (value.isNull())
            return value;
        if (type.startsWith(QLatin1String("BOOL"))) {
            bool number = false;
            const qlonglong flag = value.toLongLong(&number);
            return number ? QVariant(flag != 0) : QVariant(value.toString());
        }
        if (type.startsWith(QLatin1String("DATE")) || type.startsWith(QLatin1String("TIMESTAMP")))
            return value.toString();
        return value;
    };
}

// One read of a PostgreSQL source that sees one moment of it from the first statement to the
// last (repeatable read), while the writers go on.
class ReadSnapshot {
public:
    explicit ReadSnapshot(Database& database) : database_(database) {
        database_.run(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    }
    ~ReadSnapshot() {
        if (!ended_)
            QSqlQuery(database_.connection()).exec(QStringLiteral("ROLLBACK"));
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
    void end() {
        ended_ = true;
        database_.run(QStringLiteral("COMMIT"));
    }

private:
    Database& database_;
    bool ended_ = false;
};

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

QString utcNow() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString insertBackupInfo() {
    return QStringLiteral("INSERT INTO BackupInfo (Version, SourceEngine, Source, TakenUtc) "
                          "VALUES (?, ?, ?, ?)");
}

QVariantList backupInfoValues(const BackupInfo& info) {
    return {info.version, info.sourceEngine, info.source, info.takenUtc};
}

// A SQLite source is copied by the engine itself (VACUUM INTO) to a file beside the part file,
// in one read transaction: the writers wait for that copy only, a second or so for a centre of
// 200,000 pigeons, not for the rows going into the backup's tables one by one afterwards.
void copyFromSqlite(Database& source, Database& copy, const QString& part,
                    const QList<LayoutTable>& layout, CopyReport& report) {
    const QString stage = part + QStringLiteral(".stage");
    removeWithJournal(stage);
    try {
        report.info.takenUtc = utcNow();
        source.run(QStringLiteral("VACUUM INTO ?"), {stage});
        copy.run(QStringLiteral("ATTACH DATABASE ? AS stage"), {stage});
        {
            Transaction writing(copy);
            for (const LayoutTable& table : layout) {
                const QString columns = table.columns.join(QLatin1String(", "));
                copy.run(QStringLiteral("DELETE FROM main.%1").arg(table.name));
                QString rows = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM stage.%1")
                                   .arg(table.name, columns);
                if (!table.key.isEmpty())
                    rows += QStringLiteral(" ORDER BY ") + table.key.join(QLatin1String(", "));
                copy.run(rows);
                report.tables.append(
                    {table.name, copy.scalar(QStringLiteral("SELECT changes()")).toLongLong()});
            }
            copy.run(insertBackupInfo(), backupInfoValues(report.info));
            writing.commit();
        }
        copy.run(QStringLiteral("DETACH DATABASE stage"));
    } catch (...) {
        removeWithJournal(stage);
        throw;
    }
    removeWithJournal(stage);
}

void openSqlite(Database& database, const QString& path) {
    DatabaseTarget target;
    target.engine = Engine::SQLite;
    target.path = path;
    QString error;
    if (!database.openRaw(target, &error))
        throw DbError(QStringLiteral("%1 cannot be opened: %2").arg(path, error));
}

// Puts a file's bytes (or a folder's entries) on the disk before the program goes on.
bool syncToDisk(const QString& path, bool folder) {
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? O_RDONLY : O_WRONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString engineName(Engine engine) {
    return engine == Engine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

QString newerThanThisRelease(int version) {
    return QStringLiteral("has layout version %1, newer than this release knows (%2)")
        .arg(version)
        .arg(kSchemaVersion);
}

} // namespace

CopyReport writeBackup(Database& source, const QString& file) {
    const int version = source.schemaVersion();
    if (version <= 0)
        throw DbError(QStringLiteral("%1 is not a registration desk database.")
                          .arg(source.target().describe()));
    if (version > kSchemaVersion)
        throw DbError(source.target().describe() + QLatin1Char(' ') +
                      newerThanThisRelease(version) + QLatin1Char('.'));

    const QString part = file + QStringLiteral(".part");
    removeWithJournal(part);
    CopyReport report;
    try {
        Database copy;
        openSqlite(copy, part);
        // A half-written part file is thrown away whole, so it needs no journal on disk; it is
        // put on the disk once, when complete.
        copy.run(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        copy.run(QStringLiteral("PRAGMA synchronous = OFF"));
        installSchema(copy, /*fixedRows*/ false, version);
        copy.run(QStringLiteral("CREATE TABLE BackupInfo (Version INTEGER NOT NULL, "
                                "SourceEngine VARCHAR(20) NOT NULL, Source VARCHAR(255) NOT NULL, "
                                "TakenUtc VARCHAR(30) NOT NULL)"));
        const QList<LayoutTable> layout = readLayout(copy);

        report.info.version = version;
        report.info.sourceEngine = engineName(source.engine());
        report.info.source = source.engine() == Engine::SQLite
                                 ? QFileInfo(source.target().path).absoluteFilePath()
                                 : source.target().describe();
        if (source.engine() == Engine::SQLite) {
            copyFromSqlite(source, copy, part, layout, report);
        } else {
            // Row by row through the program, converting PostgreSQL's values to the file's.
            Transaction writing(copy);
            report.info.takenUtc = utcNow();
            ReadSnapshot snapshot(source);
            for (const LayoutTable& table : layout)
                report.tables.append({table.name, copyRows(table, source, copy, toBackupValue)});
            snapshot.end();
            copy.run(insertBackupInfo(), backupInfoValues(report.info));
            writing.commit();
        }
        copy.close();
        if (!syncToDisk(part, false))
            throw DbError(QStringLiteral("%1 cannot be written to the disk: %2")
                              .arg(part, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (...) {
        removeWithJournal(part);
        throw;
    }
    // Renaming replaces an older backup of the name in one step: it is there whole until then.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) !=
        0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        removeWithJournal(part);
        throw DbError(QStringLiteral("%1 cannot be written: %2").arg(file, reason));
    }
    syncToDisk(QFileInfo(file).absolutePath(), true);
    return report;
}

bool readBackupInfo(const QString& file, BackupInfo* info, QString* error) {
    const QFileInfo fileInfo(file);
    if (!fileInfo.exists()) {
        *error = QStringLiteral("%1 does not exist.").arg(file);
        return false;
    }
    if (!fileInfo.isFile() || !fileInfo.isReadable()) {
        *error = QStringLiteral("%1 cannot be read.").arg(file);
        return false;
    }
    const QString notOne =
        QStringLiteral("%1 is not a backup of the registration desk (one that kdt-db backup "
                       "wrote).")
            .arg(file);
    Database backup;
    DatabaseTarget target;
    target.path = file;
    QString openError;
    if (!backup.openRaw(target, &openError)) {
        *error = notOne;
        return false;
    }
    QSqlQuery query(backup.connection());
    if (!query.exec(QStringLiteral("SELECT Version, SourceEngine, Source, TakenUtc FROM "
                                   "BackupInfo")) ||
        !query.next()) {
        *error = notOne;
        return false;
    }
    info->version = query.value(0).toInt();
    info->sourceEngine = query.value(1).toString();
    info->source = query.value(2).toString();
    info->takenUtc = query.value(3).toString();
    query.finish();
    const int tablesVersion = backup.schemaVersion();
    if (tablesVersion != info->version) {
        *error = QStringLiteral("%1 is damaged: it says layout version %2 and its tables have %3.")
                     .arg(file)
                     .arg(info->version)
                     .arg(tablesVersion);
        return false;
    }
    return true;
}

CopyReport restoreBackup(const QString& file, Database& target) {
    CopyReport report;
    QString error;
    if (!readBackupInfo(file, &report.info, &error))
        throw DbError(error);
    const int version = report.info.version;
    if (version > kSchemaVersion)
        throw DbError(file + QLatin1Char(' ') + newerThanThisRelease(version) + QLatin1Char('.'));

    // The tables and columns come from this release's own layout of that version, never from
    // the names in the file.
    Database layoutSource;
    openSqlite(layoutSource, QStringLiteral(":memory:"));
    installSchema(layoutSource, /*fixedRows*/ false, version);
    const QList<LayoutTable> layout = readLayout(layoutSource);
    layoutSource.close();

    Database backup;
    openSqlite(backup, file);
    const Convert convert = toTargetValue(target.engine());
    Transaction transaction(target);
    installSchema(target, /*fixedRows*/ false, version);
    for (const LayoutTable& table : layout)
        report.tables.append({table.name, copyRows(table, backup, target, convert)});
    transaction.commit();
    return report;
}

} // namespace kdt
