#include "backup/Backup.h"

#include "core/Schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/file.h>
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
// stored (not those the engine computes), their declared types and whether they take no Null,
// the primary key, and the tables it refers to.
struct LayoutTable {
    QString name;
    QStringList columns;
    QStringList types; // as declared, upper case ("DATE", "BOOLEAN", "VARCHAR(20)")
    QList<bool> required;
    QStringList key;
    QSet<QString> refersTo; // lower case
};

QString sqlError(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("Backup", "Unknown database error") : text;
}

// A result read row by row, not kept in memory: a table of a million rows passes through.
QSqlQuery readRows(const QSqlDatabase& database, const QString& sql,
                   const QVariantList& values = {}) {
    QSqlQuery query(database);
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
QList<LayoutTable> readLayout(const QSqlDatabase& sqlite) {
    QList<LayoutTable> tables;
    QSqlQuery names = readRows(sqlite, QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                      "'table' AND name NOT LIKE 'sqlite%' AND "
                                                      "name <> 'BackupInfo' ORDER BY rowid"));
    while (names.next())
        tables.append(LayoutTable{names.value(0).toString(), {}, {}, {}, {}, {}});
    for (LayoutTable& table : tables) {
        // hidden: 0 a stored column, 2 and 3 a column the engine computes.
        QSqlQuery columns = readRows(
            sqlite,
            QStringLiteral("SELECT name, type, pk, hidden, \"notnull\" FROM pragma_table_xinfo(?)"),
            {table.name});
        QMap<int, QString> key;
        while (columns.next()) {
            if (columns.value(3).toInt() != 0)
                continue;
            table.columns << columns.value(0).toString();
            table.types << columns.value(1).toString().toUpper();
            table.required << (columns.value(4).toInt() != 0);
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
qint64 copyRows(const LayoutTable& table, const QSqlDatabase& from, Database& to,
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

// A value of the backup file as the target's engine takes it (verifyBackup has checked that it
// fits). SQLite takes it as kept. PostgreSQL reads dates and moments from their text itself (no
// time zone comes in between) and wants a flag as a truth value.
Convert toTargetValue(Engine engine) {
    if (engine == Engine::SQLite)
        return [](const QVariant& value, const QString&) { return value; };
    return [](const QVariant& value, const QString& type) -> QVariant {
        if (value.isNull())
            return value;
        if (type.startsWith(QLatin1String("BOOL")))
            return QVariant(value.toLongLong() != 0);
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

// A SQLite file and whatever its engine keeps beside it.
void removeWithJournal(const QString& path) {
    QFile::remove(path);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

QString utcNow() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString insertBackupInfo() {
    return QStringLiteral("INSERT INTO BackupInfo (Version, SourceEngine, Source, TakenUtc, "
                          "Checksum) VALUES (?, ?, ?, ?, ?)");
}

QVariantList backupInfoValues(const BackupInfo& info) {
    return {info.version, info.sourceEngine, info.source, info.takenUtc, info.checksum};
}

// The checksum of a backup: SHA-256 over what BackupInfo says of it and over every value of every
// table of the layout, table by table in key order, each value with its kind (Null, whole number,
// real, text, bytes) and the length of a text, so that no two different contents give one stream.
class ContentHash {
public:
    explicit ContentHash(const BackupInfo& info) {
        addValue(info.version);
        addValue(info.sourceEngine);
        addValue(info.source);
        addValue(info.takenUtc);
    }
    void startTable(const QString& name) {
        hash_.addData("\x1eTABLE");
        addValue(name);
    }
    void startRow() { hash_.addData("\x1dROW"); }
    void addValue(const QVariant& value) {
        if (value.isNull()) {
            hash_.addData("N");
            return;
        }
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            add('I', QByteArray::number(value.toLongLong()));
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            add('R', QByteArray::number(value.toDouble(), 'g', 17));
            return;
        case QMetaType::QByteArray:
            add('B', value.toByteArray());
            return;
        default:
            add('T', value.toString().toUtf8());
        }
    }
    QString hex() const { return QString::fromLatin1(hash_.result().toHex()); }

private:
    void add(char kind, const QByteArray& bytes) {
        hash_.addData(QByteArrayView(&kind, 1));
        hash_.addData(QByteArray::number(bytes.size()) + ':');
        hash_.addData(bytes);
    }
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

// What a column of the layout takes on both engines, from its declared type: PostgreSQL's
// INTEGER is 32 bits, its REAL a single-precision number, and it counts the characters of a
// VARCHAR(n); the backup's SQLite file would keep any of these as it comes.
struct ColumnRule {
    enum Kind { Whole, Real, Text, Date, Moment, Flag, Other } kind = Other;
    qint64 lowest = 0;
    qint64 highest = 0;
    qsizetype maxCharacters = -1; // -1: any length
    bool single = false;          // a single-precision real
    bool required = false;
};

ColumnRule ruleFor(const QString& declared, bool required) {
    static const QRegularExpression sized(QStringLiteral("^(VAR)?CHAR(ACTER)?\\s*\\((\\d+)\\)"));
    ColumnRule rule;
    rule.required = required;
    const QString type = declared.trimmed().toUpper();
    const auto whole = [&](qint64 lowest, qint64 highest) {
        rule.kind = ColumnRule::Whole;
        rule.lowest = lowest;
        rule.highest = highest;
    };
    if (type.startsWith(QLatin1String("BIGINT")))
        whole(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    else if (type.startsWith(QLatin1String("SMALLINT")))
        whole(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    else if (type.startsWith(QLatin1String("INT")))
        whole(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    else if (type.startsWith(QLatin1String("REAL")) || type.startsWith(QLatin1String("FLOAT")) ||
             type.startsWith(QLatin1String("DOUBLE"))) {
        rule.kind = ColumnRule::Real;
        rule.single = type.startsWith(QLatin1String("REAL"));
    } else if (const QRegularExpressionMatch match = sized.match(type); match.hasMatch()) {
        rule.kind = ColumnRule::Text;
        rule.maxCharacters = match.captured(3).toLongLong();
    } else if (type.startsWith(QLatin1String("TEXT"))) {
        rule.kind = ColumnRule::Text;
    } else if (type.startsWith(QLatin1String("TIMESTAMP"))) {
        rule.kind = ColumnRule::Moment;
    } else if (type.startsWith(QLatin1String("DATE"))) {
        rule.kind = ColumnRule::Date;
    } else if (type.startsWith(QLatin1String("BOOL"))) {
        rule.kind = ColumnRule::Flag;
    }
    return rule;
}

bool isWholeNumber(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::ULongLong ||
           id == QMetaType::UInt;
}

bool isNumber(const QVariant& value) {
    const int id = value.metaType().id();
    return isWholeNumber(value) || id == QMetaType::Double || id == QMetaType::Float;
}

qsizetype characterCount(const QString& text) {
    qsizetype count = text.size();
    for (const QChar c : text)
        if (c.isLowSurrogate())
            --count;
    return count;
}

bool isDateText(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return form.match(text).hasMatch() &&
           QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

// A date, or a date and a time to the minute, second or fraction of a second ("T" or a space
// between them), as both engines read it.
bool isMomentText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[ T](\\d{2}:\\d{2}(?::\\d{2})?)(?:\\.\\d{1,6})?)?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || !isDateText(match.captured(1)))
        return false;
    const QString time = match.captured(2);
    if (time.isEmpty())
        return true;
    return QTime::fromString(time, time.size() == 5 ? QStringLiteral("HH:mm")
                                                    : QStringLiteral("HH:mm:ss"))
        .isValid();
}

// Why a value does not fit its column, or an empty text when it fits.
QString valueProblem(const QVariant& value, const ColumnRule& rule) {
    if (value.isNull())
        return rule.required
                   ? QCoreApplication::translate("Backup", "empty where a value is required")
                   : QString();
    if (value.metaType() == QMetaType::fromType<QByteArray>() && rule.kind != ColumnRule::Other)
        return QCoreApplication::translate("Backup", "binary data");
    switch (rule.kind) {
    case ColumnRule::Flag:
        return isWholeNumber(value) && (value.toLongLong() == 0 || value.toLongLong() == 1)
                   ? QString()
                   : QCoreApplication::translate("Backup", "not a yes/no flag (0 or 1)");
    case ColumnRule::Whole: {
        if (!isWholeNumber(value))
            return isNumber(value)
                       ? QCoreApplication::translate("Backup",
                                                     "a number with a fraction where a whole "
                                                     "number belongs")
                       : QCoreApplication::translate("Backup", "text where a number belongs");
        const qint64 number = value.toLongLong();
        if (number < rule.lowest || number > rule.highest)
            return QCoreApplication::translate("Backup",
                                               "%1, outside the range of the column (%2 to %3)")
                .arg(number)
                .arg(rule.lowest)
                .arg(rule.highest);
        return QString();
    }
    case ColumnRule::Real: {
        if (!isNumber(value))
            return QCoreApplication::translate("Backup", "text where a number belongs");
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return QCoreApplication::translate("Backup", "an infinite number");
        if (rule.single && (std::fabs(number) > double(FLT_MAX) ||
                            (number != 0 && std::fabs(number) < double(FLT_TRUE_MIN))))
            return QCoreApplication::translate(
                "Backup", "a number outside the range of a single-precision number");
        return QString();
    }
    case ColumnRule::Text: {
        const QString text = value.toString();
        if (text.contains(QChar(0)))
            return QCoreApplication::translate("Backup", "text holding a NUL character");
        const qsizetype length = characterCount(text);
        if (rule.maxCharacters >= 0 && length > rule.maxCharacters)
            return QCoreApplication::translate("Backup", "%1 characters where at most %2 fit")
                .arg(length)
                .arg(rule.maxCharacters);
        return QString();
    }
    case ColumnRule::Date:
        return value.metaType() == QMetaType::fromType<QString>() && isDateText(value.toString())
                   ? QString()
                   : QCoreApplication::translate("Backup", "not a date (year-month-day)");
    case ColumnRule::Moment:
        return value.metaType() == QMetaType::fromType<QString>() &&
                       isMomentText(value.toString())
                   ? QString()
                   : QStringLiteral("not a date and time");
    case ColumnRule::Other:
        break;
    }
    return QString();
}

std::atomic<int> g_readerCounter{0};

// A backup opened for reading only: nothing is written to it or made beside it, and no function
// named in its schema may run.
class BackupReader {
public:
    explicit BackupReader(const QString& path)
        : name_(QStringLiteral("kdt-backup-%1").arg(g_readerCounter.fetch_add(1))) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened_ = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    }
    ~BackupReader() {
        connection().close();
        QSqlDatabase::removeDatabase(name_);
    }
    BackupReader(const BackupReader&) = delete;
    BackupReader& operator=(const BackupReader&) = delete;
    bool opened() const { return opened_; }
    QSqlDatabase connection() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool opened_ = false;
};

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

quint32 bigEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

enum class FileShape { NotSqlite, Cut, Whole };

// What a SQLite file's header says of its size: the page size and, where the header vouches for
// it, the number of pages. A file cut short (by a byte or by whole pages) has fewer bytes.
FileShape fileShape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileShape::NotSqlite;
    const QByteArray header = file.read(100);
    const qint64 size = file.size();
    static const QByteArray magic("SQLite format 3", 16);
    if (!header.startsWith(magic))
        return FileShape::NotSqlite;
    if (header.size() < 100)
        return FileShape::Cut;
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return FileShape::Cut;
    if (size % pageSize != 0)
        return FileShape::Cut;
    const quint32 pages = bigEndian(header, 28, 4);
    const bool pagesVouched = bigEndian(header, 92, 4) == bigEndian(header, 24, 4);
    if (pagesVouched && pages != 0 && qint64(pages) * pageSize != size)
        return FileShape::Cut;
    return FileShape::Whole;
}

bool holdsBackupInfo(const QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND lower(name) = 'backupinfo'")) &&
           query.next() && query.value(0).toInt() == 1;
}

// The entries of a SQLite schema as "kind name on table", lower case, without the engine's own,
// and the stored columns of each table as "name type notnull pk hidden".
QStringList schemaEntries(const QSqlDatabase& db) {
    QStringList entries;
    QSqlQuery query = readRows(db, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master "
                                                  "WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    while (query.next())
        entries << QStringLiteral("%1 %2 on %3")
                       .arg(query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString())
                       .toLower();
    entries.sort();
    return entries;
}

QStringList columnEntries(const QSqlDatabase& db, const QString& table) {
    QStringList columns;
    QSqlQuery query = readRows(
        db,
        QStringLiteral("SELECT name, type, \"notnull\", pk, hidden FROM pragma_table_xinfo(?)"),
        {table});
    while (query.next())
        columns << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(query.value(0).toString().toLower(),
                            query.value(1).toString().toUpper(), query.value(2).toString(),
                            query.value(3).toString(), query.value(4).toString());
    return columns;
}

// The layout of a version as this release defines it, from the same steps that make and upgrade
// a database: a new step added to the layout is checked here as well.
struct VersionLayout {
    QList<LayoutTable> tables; // in the order rows go in
    QStringList entries;       // tables and indexes, as schemaEntries gives them
    QHash<QString, QStringList> columns;
};

VersionLayout versionLayout(int version) {
    Database layoutSource;
    DatabaseTarget memory;
    memory.path = QStringLiteral(":memory:");
    QString error;
    if (!layoutSource.openRaw(memory, &error))
        throw DbError(error);
    installSchema(layoutSource, /*fixedRows*/ false, version);
    VersionLayout layout;
    layout.tables = readLayout(layoutSource.connection());
    layout.entries = schemaEntries(layoutSource.connection());
    for (const LayoutTable& table : layout.tables)
        layout.columns.insert(table.name.toLower(), columnEntries(layoutSource.connection(),
                                                                  table.name));
    return layout;
}

// How the backup's schema differs from the layout of its version, or an empty text.
QString layoutDifference(const QSqlDatabase& backup, const VersionLayout& layout) {
    QStringList entries = schemaEntries(backup);
    entries.removeAll(QStringLiteral("table backupinfo on backupinfo"));
    for (const QString& entry : entries)
        if (!layout.entries.contains(entry))
            return QStringLiteral("it holds %1, which the layout lacks").arg(shownSafely(entry));
    for (const QString& entry : layout.entries)
        if (!entries.contains(entry))
            return QStringLiteral("it lacks %1").arg(entry);
    for (const LayoutTable& table : layout.tables)
        if (columnEntries(backup, table.name) != layout.columns.value(table.name.toLower()))
            return QStringLiteral("the columns of %1 differ").arg(table.name);
    QStringList infoColumns;
    for (const QString& column : columnEntries(backup, QStringLiteral("BackupInfo")))
        infoColumns << column.section(QLatin1Char(' '), 0, 0);
    const QStringList written{QStringLiteral("version"), QStringLiteral("sourceengine"),
                              QStringLiteral("source"), QStringLiteral("takenutc")};
    if (infoColumns != written && infoColumns != written + QStringList{QStringLiteral("checksum")})
        return QStringLiteral("the columns of BackupInfo differ");
    return QString();
}

// BackupInfo's one row; a backup of an earlier release has no Checksum.
bool readInfoRow(const QSqlDatabase& db, BackupInfo* info) {
    QSqlQuery columns(db);
    bool withChecksum = false;
    if (!columns.exec(QStringLiteral("SELECT lower(name) FROM pragma_table_info('BackupInfo')")))
        return false;
    while (columns.next())
        withChecksum = withChecksum || columns.value(0).toString() == QLatin1String("checksum");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT Version, SourceEngine, Source, TakenUtc%1 FROM "
                                   "BackupInfo")
                        .arg(withChecksum ? QStringLiteral(", Checksum") : QString())) ||
        !query.next())
        return false;
    bool wholeNumber = false;
    info->version = query.value(0).toInt(&wholeNumber);
    if (!wholeNumber || !isWholeNumber(query.value(0)))
        info->version = -1;
    info->sourceEngine = query.value(1).toString();
    info->source = query.value(2).toString();
    info->takenUtc = query.value(3).toString();
    info->checksum = withChecksum ? query.value(4).toString() : QString();
    return !query.next();
}

int tablesVersion(const QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT Version, Product FROM SchemaInfo WHERE IDSchema = 1")) ||
        !query.next() || query.value(1).toString() != QLatin1String("KDT"))
        return -1;
    return query.value(0).toInt();
}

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

// Reads every row of the layout once: the checksum of the whole, and the first value that does
// not fit its column.
struct ContentCheck {
    QString checksum;
    QString problem;
};

ContentCheck checkContent(const QSqlDatabase& backup, const QList<LayoutTable>& tables,
                          const BackupInfo& info) {
    ContentHash hash(info);
    ContentCheck check;
    for (const LayoutTable& table : tables) {
        hash.startTable(table.name);
        QList<ColumnRule> rules;
        for (qsizetype c = 0; c < table.columns.size(); ++c)
            rules << ruleFor(table.types[c], table.required[c]);
        QSqlQuery rows = readRows(backup, selectStatement(table));
        while (rows.next()) {
            hash.startRow();
            for (int c = 0; c < int(table.columns.size()); ++c) {
                const QVariant value = rows.value(c);
                hash.addValue(value);
                if (!check.problem.isEmpty())
                    continue;
                const QString problem = valueProblem(value, rules[c]);
                if (!problem.isEmpty())
                    check.problem = QStringLiteral("table %1, row %2 %3, column %4: %5")
                                        .arg(table.name, table.columns.value(0),
                                             shownSafely(rows.value(0).toString(), 20),
                                             table.columns[c], problem);
            }
        }
        if (rows.lastError().isValid())
            throw DbError(sqlError(rows.lastError()));
    }
    check.checksum = hash.hex();
    return check;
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
            const ContentCheck content = checkContent(copy.connection(), layout, report.info);
            report.info.checksum = content.checksum;
            report.misfit = content.problem;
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
        throw DbError(
            QCoreApplication::translate("Backup", "%1 cannot be opened: %2").arg(path, error));
}

// A SQLite file written whole or thrown away whole needs no journal on the disk; it is put on
// the disk once, when complete.
void writeWithoutJournal(Database& database) {
    database.run(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    database.run(QStringLiteral("PRAGMA synchronous = OFF"));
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

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Gives `from` the name `to` unless a file of that name appeared meanwhile.
bool renameNoReplace(const QString& from, const QString& to, QString* error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        *error = errno == EEXIST ? QCoreApplication::translate("Backup", "it exists already")
                                 : systemError();
        return false;
    }
    // A file system without that kind of rename: a second name refuses one that exists.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    *error = errno == EEXIST ? QCoreApplication::translate("Backup", "it exists already")
                             : systemError();
    return false;
}

// Copies the verified backup into the target's new tables, in one transaction.
CopyReport copyBackupInto(const QString& file, const BackupInfo& info, Database& target) {
    CopyReport report;
    report.info = info;
    const VersionLayout layout = versionLayout(info.version);
    BackupReader backup(file);
    if (!backup.opened())
        throw DbError(damaged(file));
    const Convert convert = toTargetValue(target.engine());
    Transaction transaction(target);
    installSchema(target, /*fixedRows*/ false, info.version);
    for (const LayoutTable& table : layout.tables)
        report.tables.append({table.name, copyRows(table, backup.connection(), target, convert)});
    transaction.commit();
    return report;
}

} // namespace

// A text from a file shown on a terminal or in a message: control and format characters (an
// escape sequence, a bidirectional override) as \\x1b or \\u202e, long texts cut.
QString shownSafely(const QString& text, qsizetype maxCharacters) {
    QString shown;
    for (const QChar c : text.left(maxCharacters)) {
        const QChar::Category category = c.category();
        if (c == QLatin1Char('\\'))
            shown += QStringLiteral("\\\\");
        else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                 category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
                 category == QChar::Other_NotAssigned || c.isSurrogate())
            shown += c.unicode() < 0x100
                         ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                         : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > maxCharacters)
        shown += QStringLiteral("...");
    return shown;
}

CopyReport writeBackup(Database& source, const QString& file) {
    const int version = source.schemaVersion();
    if (version <= 0)
        throw DbError(
            QCoreApplication::translate("Backup", "%1 is not a registration desk database.")
                .arg(source.target().describe()));
    if (version > kSchemaVersion)
        throw DbError(QCoreApplication::translate(
                          "Backup", "%1 has layout version %2, newer than this release knows "
                                    "(%3).")
                          .arg(source.target().describe())
                          .arg(version)
                          .arg(kSchemaVersion));

    const QString part = file + QStringLiteral(".part");
    removeWithJournal(part);
    CopyReport report;
    try {
        Database copy;
        openSqlite(copy, part);
        writeWithoutJournal(copy);
        installSchema(copy, /*fixedRows*/ false, version);
        copy.run(QStringLiteral("CREATE TABLE BackupInfo (Version INTEGER NOT NULL, "
                                "SourceEngine VARCHAR(20) NOT NULL, Source VARCHAR(255) NOT NULL, "
                                "TakenUtc VARCHAR(30) NOT NULL, Checksum VARCHAR(64) NOT NULL)"));
        const QList<LayoutTable> layout = readLayout(copy.connection());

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
                report.tables.append(
                    {table.name, copyRows(table, source.connection(), copy, toBackupValue)});
            snapshot.end();
            const ContentCheck content = checkContent(copy.connection(), layout, report.info);
            report.info.checksum = content.checksum;
            report.misfit = content.problem;
            copy.run(insertBackupInfo(), backupInfoValues(report.info));
            writing.commit();
        }
        copy.close();
        if (!syncToDisk(part, false))
            throw DbError(
                QCoreApplication::translate("Backup", "%1 cannot be written to the disk: %2")
                    .arg(part, systemError()));
    } catch (...) {
        removeWithJournal(part);
        throw;
    }
    // Renaming replaces an older backup of the name in one step: it is there whole until then.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) !=
        0) {
        const QString reason = systemError();
        removeWithJournal(part);
        throw DbError(
            QCoreApplication::translate("Backup", "%1 cannot be written: %2").arg(file, reason));
    }
    syncToDisk(QFileInfo(file).absolutePath(), true);
    return report;
}

bool isBackupFile(const QString& file) {
    if (!QFileInfo(file).isFile() || fileShape(file) == FileShape::NotSqlite)
        return false;
    BackupReader reader(file);
    return reader.opened() && holdsBackupInfo(reader.connection());
}

bool readBackupInfo(const QString& file, BackupInfo* info, QString* error) {
    const QFileInfo fileInfo(file);
    if (!fileInfo.exists()) {
        *error = QCoreApplication::translate("Backup", "%1 does not exist.").arg(file);
        return false;
    }
    if (!fileInfo.isFile() || !fileInfo.isReadable()) {
        *error = QCoreApplication::translate("Backup", "%1 cannot be read.").arg(file);
        return false;
    }
    if (fileShape(file) == FileShape::NotSqlite) {
        *error = notABackup(file);
        return false;
    }
    BackupReader reader(file);
    if (!reader.opened() || !holdsBackupInfo(reader.connection())) {
        *error = notABackup(file);
        return false;
    }
    if (!readInfoRow(reader.connection(), info)) {
        *error = damaged(file);
        return false;
    }
    return true;
}

BackupInfo verifyBackup(const QString& file) {
    const QFileInfo fileInfo(file);
    if (!fileInfo.exists())
        throw BackupRefused(
            QCoreApplication::translate("Backup", "%1 does not exist; nothing was changed.")
                .arg(file));
    if (!fileInfo.isFile() || !fileInfo.isReadable())
        throw BackupRefused(
            QCoreApplication::translate("Backup", "%1 cannot be read; nothing was changed.")
                .arg(file));
    switch (fileShape(file)) {
    case FileShape::NotSqlite:
        throw BackupRefused(notABackup(file));
    case FileShape::Cut:
        throw BackupRefused(damaged(file));
    case FileShape::Whole:
        break;
    }
    BackupReader reader(file);
    if (!reader.opened())
        throw BackupRefused(damaged(file));
    const QSqlDatabase backup = reader.connection();
    try {
        QSqlQuery schema(backup);
        if (!schema.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            throw BackupRefused(damaged(file));
        schema.finish();
        if (!holdsBackupInfo(backup))
            throw BackupRefused(notABackup(file));
        BackupInfo info;
        if (!readInfoRow(backup, &info))
            throw BackupRefused(damaged(file));
        if (info.version < 1 || info.version > kSchemaVersion)
            throw BackupRefused(unknownVersion(file, info.version));
        // Nothing of the file's own is read before its schema is known to be the layout's: a view
        // or a trigger in place of a table never runs.
        const VersionLayout layout = versionLayout(info.version);
        const QString difference = layoutDifference(backup, layout);
        if (!difference.isEmpty())
            throw BackupRefused(QCoreApplication::translate(
                                    "Backup", "%1 does not hold the tables of layout version %2 "
                                              "(%3); nothing was changed.")
                                    .arg(file)
                                    .arg(info.version)
                                    .arg(difference));
        QSqlQuery integrity(backup);
        if (!integrity.exec(QStringLiteral("PRAGMA integrity_check(1)")) || !integrity.next() ||
            integrity.value(0).toString() != QLatin1String("ok"))
            throw BackupRefused(damaged(file));
        integrity.finish();
        if (tablesVersion(backup) != info.version)
            throw BackupRefused(damaged(file));
        const ContentCheck content = checkContent(backup, layout.tables, info);
        if (!info.checksum.isEmpty() && content.checksum != info.checksum)
            throw BackupRefused(damaged(file));
        if (!content.problem.isEmpty())
            throw BackupRefused(QCoreApplication::translate(
                                    "Backup", "%1 holds a value that does not fit the layout: "
                                              "%2; nothing was changed.")
                                    .arg(file, content.problem));
        return info;
    } catch (const BackupRefused&) {
        throw;
    } catch (const DbError&) {
        // The engine could not read a part of it: a page that is no page, a record cut short.
        throw BackupRefused(damaged(file));
    }
}

QString backupChecksum(const QString& file) {
    BackupInfo info;
    QString error;
    if (!readBackupInfo(file, &info, &error))
        throw DbError(error);
    BackupReader reader(file);
    return checkContent(reader.connection(), versionLayout(info.version).tables, info).checksum;
}

CopyReport restoreBackup(const QString& file, Database& target) {
    const BackupInfo info = verifyBackup(file);
    return copyBackupInto(file, info, target);
}

CopyReport restoreBackupToFile(const QString& file, const QString& path) {
    const BackupInfo info = verifyBackup(file);
    const QFileInfo pathInfo(path);
    if (pathInfo.exists() || pathInfo.isSymLink())
        throw BackupRefused(
            QCoreApplication::translate("Backup", "%1 exists already; nothing was changed.")
                .arg(path));

    // The file is built under a name of its own, locked while this restore lives: one found
    // unlocked is what a killed restore left, and is started again.
    const QString building = path + QStringLiteral(".restoring");
    const int lock = ::open(QFile::encodeName(building).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                            0644);
    if (lock < 0)
        throw DbError(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                          .arg(building, systemError()));
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        throw BackupRefused(
            QCoreApplication::translate("Backup", "Another restore to %1 is running; nothing was "
                                                  "changed.")
                .arg(path));
    }
    const auto giveUp = [&] {
        removeWithJournal(building);
        ::close(lock); // only after the engine closed the file: closing drops its locks too
    };
    CopyReport report;
    try {
        if (::ftruncate(lock, 0) != 0)
            throw DbError(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                              .arg(building, systemError()));
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QFile::remove(building + QLatin1String(suffix));
        {
            Database target;
            openSqlite(target, building);
            writeWithoutJournal(target);
            report = copyBackupInto(file, info, target);
        }
        if (!syncToDisk(building, false))
            throw DbError(
                QCoreApplication::translate("Backup", "%1 cannot be written to the disk: %2")
                    .arg(building, systemError()));
        QString error;
        if (!renameNoReplace(building, path, &error))
            throw DbError(
                QCoreApplication::translate("Backup", "%1 cannot be written: %2").arg(path, error));
    } catch (...) {
        giveUp();
        throw;
    }
    ::close(lock);
    syncToDisk(pathInfo.absolutePath(), true);
    return report;
}

} // namespace kdt
