#include "backup/RowCopy.h"

#include "backup/SqliteRows.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QUrl>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <algorithm>

namespace kdt::backup {

namespace {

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

} // namespace

// About a thousand values a statement, well within either engine's limit.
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

qint64 copyRowsFromAttached(const LayoutTable& table, const QString& schema, Database& to) {
    const QString columns = table.columns.join(QLatin1String(", "));
    to.run(QStringLiteral("DELETE FROM main.%1").arg(table.name)); // the row installSchema wrote
    QString rows = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                       .arg(table.name, columns, schema);
    if (!table.key.isEmpty())
        rows += QStringLiteral(" ORDER BY ") + table.key.join(QLatin1String(", "));
    to.run(rows);
    return to.scalar(QStringLiteral("SELECT changes()")).toLongLong();
}

namespace {

// A value in COPY's text form: \N for a Null, a backslash before the characters it marks.
void appendCopyText(QByteArray& line, const QByteArray& text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\t':
            line += "\\t";
            break;
        default:
            line += c;
        }
    }
}

void appendCopyValue(QByteArray& line, const SqliteStatement& row, int column, bool flag) {
    sqlite3_stmt* statement = row.get();
    switch (row.type(column)) {
    case SQLITE_NULL:
        line += "\\N";
        return;
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(statement, column);
        if (flag)
            line += number != 0 ? 't' : 'f';
        else
            line += QByteArray::number(number);
        return;
    }
    case SQLITE_FLOAT:
        line += QByteArray::number(sqlite3_column_double(statement, column), 'g', 17);
        return;
    case SQLITE_BLOB:
        throw DbError(QStringLiteral("binary data where the layout has none"));
    default:
        appendCopyText(line, row.textBytes(column));
    }
}

[[noreturn]] void failCopy(PGconn* connection) {
    throw DbError(QString::fromUtf8(PQerrorMessage(connection)).trimmed());
}

PGconn* postgresHandle(const QSqlDatabase& db) {
    // Qt's driver names the type by libpq's struct (pg_conn*).
    const QVariant handle = db.driver()->handle();
    const char* type = handle.typeName();
    if (!handle.isValid() || !type ||
        (qstrcmp(type, "PGconn*") != 0 && qstrcmp(type, "pg_conn*") != 0))
        throw DbError(QStringLiteral("%1 is no PostgreSQL connection").arg(db.connectionName()));
    return *static_cast<PGconn* const*>(handle.constData());
}

} // namespace

qint64 copyRowsToPostgres(const LayoutTable& table, const QSqlDatabase& from, Database& to) {
    to.run(QStringLiteral("DELETE FROM %1").arg(table.name)); // the row installSchema wrote
    PGconn* connection = postgresHandle(to.connection());
    const QByteArray copy = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                .arg(table.name, table.columns.join(QLatin1String(", ")))
                                .toUtf8();
    PGresult* started = PQexec(connection, copy.constData());
    const bool copying = PQresultStatus(started) == PGRES_COPY_IN;
    PQclear(started);
    if (!copying)
        failCopy(connection);
    QList<bool> flags;
    for (const QString& type : table.types)
        flags << type.startsWith(QLatin1String("BOOL"));
    const int columns = int(table.columns.size());
    SqliteStatement rows(sqliteHandle(from), selectStatement(table));
    QByteArray chunk;
    chunk.reserve(1 << 20);
    bool sent = true;
    try {
        while (rows.next()) {
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    chunk += '\t';
                appendCopyValue(chunk, rows, c, flags[c]);
            }
            chunk += '\n';
            if (chunk.size() >= (1 << 20)) {
                sent = PQputCopyData(connection, chunk.constData(), int(chunk.size())) == 1;
                if (!sent)
                    break;
                chunk.clear();
            }
        }
    } catch (const DbError& e) {
        PQputCopyEnd(connection, e.what());
        while (PGresult* result = PQgetResult(connection))
            PQclear(result);
        throw;
    }
    if (sent && !chunk.isEmpty())
        sent = PQputCopyData(connection, chunk.constData(), int(chunk.size())) == 1;
    if (!sent || PQputCopyEnd(connection, nullptr) != 1)
        failCopy(connection);
    qint64 copied = -1;
    QString error;
    while (PGresult* result = PQgetResult(connection)) {
        if (PQresultStatus(result) == PGRES_COMMAND_OK)
            copied = QByteArray(PQcmdTuples(result)).toLongLong();
        else
            error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
    }
    if (!error.isEmpty() || copied < 0)
        throw DbError(error.isEmpty() ? QString::fromUtf8(PQerrorMessage(connection)) : error);
    return copied;
}

AttachedForReading::AttachedForReading(Database& db, const QString& file, const QString& schema)
    : db_(db), schema_(schema) {
    // Nothing named in the file's schema may run; as a URI it is opened read-only.
    db.run(QStringLiteral("PRAGMA trusted_schema = OFF"));
    QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro"));
    db.run(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema),
           {uri.toString(QUrl::FullyEncoded)});
}

AttachedForReading::~AttachedForReading() {
    try {
        db_.run(QStringLiteral("DETACH DATABASE %1").arg(schema_));
    } catch (const DbError&) {
        // The connection is closed next; it lets go of the file then.
    }
}

DeferredIndexes::DeferredIndexes(Database& db) : db_(db) {
    QStringList names;
    if (db.engine() == Engine::SQLite) {
        // Those the engine makes for a key or a UNIQUE column have no statement and stay.
        QSqlQuery indexes = db.run(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
            "ORDER BY rowid"));
        while (indexes.next()) {
            names << indexes.value(0).toString();
            statements_ << indexes.value(1).toString();
        }
    } else {
        QSqlQuery links = db.run(QStringLiteral(
            "SELECT conrelid::regclass::text, quote_ident(conname), pg_get_constraintdef(oid) "
            "FROM pg_constraint WHERE contype = 'f' AND connamespace = "
            "current_schema()::regnamespace ORDER BY oid"));
        while (links.next()) {
            const QString table = links.value(0).toString();
            const QString name = links.value(1).toString();
            dropLinks_ << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table, name);
            links_ << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3")
                          .arg(table, name, links.value(2).toString());
        }
        // Those behind a key or a constraint stay with it.
        QSqlQuery indexes = db.run(QStringLiteral(
            "SELECT i.indexrelid::regclass::text, pg_get_indexdef(i.indexrelid) FROM pg_index i "
            "JOIN pg_class c ON c.oid = i.indrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE n.nspname = current_schema() AND NOT EXISTS (SELECT 1 FROM pg_constraint k "
            "WHERE k.conindid = i.indexrelid) ORDER BY i.indexrelid"));
        while (indexes.next()) {
            names << indexes.value(0).toString();
            statements_ << indexes.value(1).toString();
        }
    }
    for (const QString& statement : std::as_const(dropLinks_))
        db.run(statement);
    for (const QString& name : names)
        db.run(QStringLiteral("DROP INDEX %1").arg(name));
}

void DeferredIndexes::build() {
    for (const QString& statement : std::as_const(statements_) + std::as_const(links_))
        db_.run(statement);
    statements_.clear();
    links_.clear();
}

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

} // namespace kdt::backup
