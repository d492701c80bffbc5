#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace kdt::backup {

// A table of the layout as a SQLite database made by installSchema describes it: the columns
// stored (not those the engine computes), their declared types and whether they take no Null,
// the primary key, and the tables it refers to.
struct LayoutTable {
    // A link to rows of another table (or of this one): the columns of this table and those of
    // the table referred to they name, in order; `to` empty: its primary key.
    struct Reference {
        QString table;
        QStringList from;
        QStringList to;
    };
    QString name;
    QStringList columns;
    QStringList types; // as declared, upper case ("DATE", "BOOLEAN", "VARCHAR(20)")
    QList<bool> required;
    QStringList key;
    QSet<QString> refersTo; // lower case
    QList<Reference> references;
};

// The layout of a version as this release defines it, from the same steps that make and upgrade
// a database: a new step added to the layout is checked here as well.
struct VersionLayout {
    QList<LayoutTable> tables; // in the order rows go in
    QStringList entries;       // tables and indexes, as "kind name on table", lower case
    QHash<QString, QStringList> columns;
};

// A result read row by row, not kept in memory: a table of a million rows passes through. A
// failure throws DbError.
QSqlQuery readRows(const QSqlDatabase& database, const QString& sql,
                   const QVariantList& values = {});
// The engine's message of a failed statement (never an empty one).
QString sqlError(const QSqlError& error);

// The layout of a SQLite database that installSchema made (never of a file from outside: the
// names read here go into statements), in an order that inserts every row after the rows it
// refers to.
QList<LayoutTable> readLayout(const QSqlDatabase& sqlite);
VersionLayout versionLayout(int version);

// Every stored column of the table, in key order.
QString selectStatement(const LayoutTable& table);

// Throws BackupRefused naming `file` when the backup's schema is not the layout of `version`
// (plain tables and indexes of the layout, and the table BackupInfo, nothing else).
void checkLayout(const QSqlDatabase& backup, const VersionLayout& layout, const QString& file,
                 int version);

// Throws BackupRefused naming `file` when a row of the backup refers to a row that it does not
// hold (a pigeon whose owner is missing): the table, the row and the column are named.
void checkLinks(const QSqlDatabase& backup, const QList<LayoutTable>& tables, const QString& file);

} // namespace kdt::backup
