#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <sqlite3.h>

namespace kdt::backup {

// The engine's own handle of a SQLite connection that Qt opened: rows pass through it without a
// QVariant for every value. Throws DbError when the connection is none of SQLite's.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// One statement on a SQLite handle, stepped row by row; a failure throws DbError with the
// engine's message.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The next row (true), or the end (false).
    bool next();
    // Runs a statement that returns no rows to its end, then makes it ready to run again.
    void runAndReset();
    sqlite3_stmt* get() const { return statement_; }
    int type(int column) const { return sqlite3_column_type(statement_, column); }
    // The value as Qt's driver gives it (a whole number as qlonglong, a Null as a null text).
    QVariant value(int column) const;
    // A text value's bytes as the programs wrote it (UTF-8); a text whose bytes are no UTF-8
    // comes as the engine reads it out (as Qt's driver does), so both give the same text.
    QByteArray textBytes(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Whether the bytes are well-formed UTF-8.
bool isUtf8(const char* bytes, qsizetype size);

} // namespace kdt::backup
