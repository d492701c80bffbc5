#include "backup/RowCopy.h"

#include "backup/SqliteRows.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <libpq-fe.h>
#include <mutex>
#include <optional>
#include <thread>

namespace kdt::backup {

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

// A field of COPY's text form as its bytes (the backslash escapes undone); one without escapes
// is the line's own bytes, valid while the line is.
QByteArray copyField(const char* at, const char* end) {
    if (!std::memchr(at, '\\', size_t(end - at)))
        return QByteArray::fromRawData(at, end - at);
    QByteArray bytes;
    bytes.reserve(end - at);
    for (; at < end; ++at) {
        if (*at != '\\' || at + 1 == end) {
            bytes += *at;
            continue;
        }
        switch (*++at) {
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'b':
            bytes += '\b';
            break;
        case 'f':
            bytes += '\f';
            break;
        case 'v':
            bytes += '\v';
            break;
        default:
            bytes += *at;
        }
    }
    return bytes;
}

// A moment as the programs write it on SQLite: to the second, or to the millisecond when it has
// them (PostgreSQL gives up to six digits of a second; the millisecond is the nearest, at most
// 999, as the desk's own reading of a moment makes it).
QByteArray momentText(QByteArray text) {
    const qsizetype dot = text.indexOf('.');
    if (dot < 0)
        return text;
    QByteArray fraction = text.mid(dot + 1);
    const int size = int(fraction.size());
    fraction = (fraction + "000000").left(6);
    const int micro = fraction.toInt();
    const int milli = std::min(999, (micro + 500) / 1000);
    text.truncate(dot);
    if (milli == 0 || size == 0)
        return text;
    return text + '.' + QByteArray::number(milli).rightJustified(3, '0');
}

enum class Kind { Whole, Real, Flag, Moment, Text };

Kind kindOf(const QString& type) {
    if (type.startsWith(QLatin1String("INT")) || type.startsWith(QLatin1String("BIGINT")) ||
        type.startsWith(QLatin1String("SMALLINT")))
        return Kind::Whole;
    if (type.startsWith(QLatin1String("REAL")) || type.startsWith(QLatin1String("FLOAT")) ||
        type.startsWith(QLatin1String("DOUBLE")))
        return Kind::Real;
    if (type.startsWith(QLatin1String("BOOL")))
        return Kind::Flag;
    if (type.startsWith(QLatin1String("TIMESTAMP")))
        return Kind::Moment;
    return Kind::Text; // dates come as year-month-day already
}

void bindField(sqlite3_stmt* insert, int at, Kind kind, const char* begin, const char* end) {
    if (end - begin == 2 && begin[0] == '\\' && begin[1] == 'N') {
        sqlite3_bind_null(insert, at);
        return;
    }
    const QByteArray field = copyField(begin, end);
    switch (kind) {
    case Kind::Whole: {
        qint64 number = 0;
        const auto [stop, error] =
            std::from_chars(field.constData(), field.constData() + field.size(), number);
        if (error == std::errc() && stop == field.constData() + field.size()) {
            sqlite3_bind_int64(insert, at, number);
            return;
        }
        break;
    }
    case Kind::Real: {
        // Not strtod: the decimal point must not follow the user's language.
        double number = 0;
        const auto [stop, error] =
            std::from_chars(field.constData(), field.constData() + field.size(), number);
        if (error == std::errc() && stop == field.constData() + field.size()) {
            sqlite3_bind_double(insert, at, number);
            return;
        }
        break;
    }
    case Kind::Flag:
        sqlite3_bind_int(insert, at, field == "t" ? 1 : 0);
        return;
    case Kind::Moment: {
        const QByteArray moment = momentText(field);
        sqlite3_bind_text(insert, at, moment.constData(), int(moment.size()), SQLITE_TRANSIENT);
        return;
    }
    case Kind::Text:
        break;
    }
    sqlite3_bind_text(insert, at, field.constData(), int(field.size()), SQLITE_TRANSIENT);
}

// The lines of a COPY TO STDOUT, read from the server on a thread of their own and handed over
// in batches of whole lines: the server's work and the transfer go on while the rows of the last
// batch go into the file. A few batches wait at most.
class CopyLines {
public:
    explicit CopyLines(PGconn* connection) : reader_([this, connection] { read(connection); }) {}
    ~CopyLines() {
        discardTheRest();
        ending();
    }
    CopyLines(const CopyLines&) = delete;
    CopyLines& operator=(const CopyLines&) = delete;

    // The next batch, or none at the end of the lines.
    std::optional<QByteArray> next() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !batches_.empty() || finished_; });
        if (batches_.empty())
            return std::nullopt;
        QByteArray batch = std::move(batches_.front());
        batches_.pop_front();
        changed_.notify_all();
        return batch;
    }
    // The rest is read to its end (the connection is usable again after) and thrown away.
    void discardTheRest() {
        {
            std::lock_guard lock(mutex_);
            discarding_ = true;
            batches_.clear();
        }
        changed_.notify_all();
    }
    // What PQgetCopyData ended with, once the lines are all read (the connection is this
    // thread's again then): -1 at the end, -2 on a failure.
    int ending() {
        if (reader_.joinable())
            reader_.join();
        return ending_;
    }

private:
    static constexpr qsizetype kBatchBytes = 1 << 18;
    static constexpr size_t kWaitingBatches = 8;

    void read(PGconn* connection) {
        QByteArray batch;
        char* line = nullptr;
        int size = 0;
        while ((size = PQgetCopyData(connection, &line, 0)) > 0) {
            batch.append(line, size);
            PQfreemem(line);
            if (batch.size() >= kBatchBytes)
                hand(std::exchange(batch, QByteArray()));
        }
        hand(std::move(batch));
        std::lock_guard lock(mutex_);
        ending_ = size;
        finished_ = true;
        changed_.notify_all();
    }
    void hand(QByteArray batch) {
        if (batch.isEmpty())
            return;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return batches_.size() < kWaitingBatches || discarding_; });
        if (!discarding_)
            batches_.push_back(std::move(batch));
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QByteArray> batches_;
    bool finished_ = false;
    bool discarding_ = false;
    int ending_ = -1;
    std::thread reader_;
};

} // namespace

qint64 copyRowsFromPostgres(const LayoutTable& table, Database& from, Database& to) {
    to.run(QStringLiteral("DELETE FROM %1").arg(table.name)); // the row installSchema wrote
    // Dates as year-month-day, reals to the digits that give them back exactly.
    from.run(QStringLiteral("SET LOCAL DateStyle = 'ISO, YMD'"));
    from.run(QStringLiteral("SET LOCAL extra_float_digits = 1"));
    QStringList marks;
    QList<Kind> kinds;
    for (const QString& type : table.types) {
        marks << QStringLiteral("?");
        kinds << kindOf(type);
    }
    const QString columns = table.columns.join(QLatin1String(", "));
    SqliteStatement insert(sqliteHandle(to.connection()),
                           QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table.name, columns, marks.join(QLatin1String(", "))));
    PGconn* connection = postgresHandle(from.connection());
    const QByteArray copy =
        QStringLiteral("COPY (%1) TO STDOUT").arg(selectStatement(table)).toUtf8();
    PGresult* started = PQexec(connection, copy.constData());
    const bool copying = PQresultStatus(started) == PGRES_COPY_OUT;
    PQclear(started);
    if (!copying)
        failCopy(connection);
    const int count = int(kinds.size());
    qint64 copied = 0;
    CopyLines lines(connection);
    try {
        while (const std::optional<QByteArray> batch = lines.next()) {
            const char* at = batch->constData();
            const char* const batchEnd = at + batch->size();
            while (at < batchEnd) {
                const char* end = static_cast<const char*>(
                    std::memchr(at, '\n', size_t(batchEnd - at))); // COPY escapes a newline
                if (!end)
                    end = batchEnd;
                for (int c = 0; c < count; ++c) {
                    const char* stop =
                        c + 1 < count
                            ? static_cast<const char*>(std::memchr(at, '\t', size_t(end - at)))
                            : end;
                    if (!stop)
                        throw DbError(QStringLiteral("COPY gave a row of %1 with too few values")
                                          .arg(table.name));
                    bindField(insert.get(), c + 1, kinds[c], at, stop);
                    at = stop + 1;
                }
                at = end + 1;
                insert.runAndReset();
                ++copied;
            }
        }
    } catch (...) {
        lines.discardTheRest();
        lines.ending();
        while (PGresult* result = PQgetResult(connection))
            PQclear(result);
        throw;
    }
    const int size = lines.ending();
    if (size == -2)
        failCopy(connection);
    QString error;
    while (PGresult* result = PQgetResult(connection)) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
    }
    if (!error.isEmpty())
        throw DbError(error);
    return copied;
}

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
        // Keys and unique columns as well, as a restore of the engine's own does; links are put
        // aside first and made last, since they need the keys they refer to.
        QSqlQuery constraints = db.run(QStringLiteral(
            "SELECT conrelid::regclass::text, quote_ident(conname), pg_get_constraintdef(oid), "
            "contype = 'f' FROM pg_constraint WHERE contype IN ('p', 'u', 'f') AND "
            "connamespace = current_schema()::regnamespace ORDER BY contype = 'f' DESC, oid"));
        while (constraints.next()) {
            const QString table = constraints.value(0).toString();
            const QString name = constraints.value(1).toString();
            dropFirst_ << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table, name);
            (constraints.value(3).toBool() ? links_ : keys_)
                << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3")
                       .arg(table, name, constraints.value(2).toString());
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
    for (const QString& statement : std::as_const(dropFirst_))
        db.run(statement);
    for (const QString& name : names)
        db.run(QStringLiteral("DROP INDEX %1").arg(name));
}

void DeferredIndexes::build() {
    for (const QString& statement : keys_ + statements_ + links_)
        db_.run(statement);
    keys_.clear();
    statements_.clear();
    links_.clear();
}

} // namespace kdt::backup
