/*
 * Runs SQL straight on the SQLite handle inside a Qt connection. sqliteHandle takes the pointer
 * out of Qt's driver, a SqliteStatement is prepared on it, next steps it, and value or textBytes
 * read the row it stands on. The handle stays Qt's and is not closed here, so the connection must
 * stay open for as long as its statements live.
 */
#include "backup/SqliteRows.h"

#include "core/Database.h"

#include <QSqlDriver>

namespace kdt::backup {

namespace {

[[noreturn]] void fail(sqlite3* db) {
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

sqlite3* sqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // The cast below is unchecked, so the type name has to be compared first.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("%1 is no SQLite connection").arg(db.connectionName()));
    sqlite3* raw = *static_cast<sqlite3* const*>(handle.constData());
    if (!raw)
        throw DbError(QStringLiteral("%1 is not open").arg(db.connectionName()));
    return raw;
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement_, nullptr) !=
        SQLITE_OK)
        fail(db);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

bool SqliteStatement::next() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    fail(db_);
}

void SqliteStatement::runAndReset() {
    while (next()) {
    }
    sqlite3_reset(statement_);
    // A reset keeps the bound values; without this, a parameter left unbound in the next run would
    // repeat the last one instead of being Null.
    sqlite3_clear_bindings(statement_);
}

QVariant SqliteStatement::value(int column) const {
    switch (type(column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement_, column)));
    }
    default: {
        // The text is fetched first because that call converts it to UTF-16; the size is then in
        // bytes, two to a QChar.
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(statement_, column));
        return QVariant(QString(text, sqlite3_column_bytes16(statement_, column) / 2));
    }
    }
}

// Well-formed text is not copied: the array points into SQLite's buffer and must be used before
// the statement is stepped, reset or finalized, or the column is read in another form.
QByteArray SqliteStatement::textBytes(int column) const {
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    if (isUtf8(bytes, size))
        return QByteArray::fromRawData(bytes, size);
    return value(column).toString().toUtf8();
}

bool isUtf8(const char* bytes, qsizetype size) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = at + size;
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int more = 0;
        char32_t code = 0;
        if ((lead & 0xe0) == 0xc0) {
            more = 1;
            code = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            more = 2;
            code = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            more = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A lead that wants 2 more bytes needs 3 left, itself included; with 2 left the sequence
        // is cut off.
        if (end - at <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((at[i] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (at[i] & 0x3f);
        }
        // The least code for each number of following bytes refuses overlong forms: C0 80 decodes
        // to 0, below 0x80. ED A0 80 gives 0xD800, a surrogate, and is refused too.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[more] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        at += more + 1;
    }
    return true;
}

} // namespace kdt::backup
