/*
 * Works out what the tables of a layout version look like by building that version in memory, and
 * holds a backup against it. versionLayout makes the model, checkLayout compares the backup's
 * schema with it, and checkLinks then looks for rows whose referred row is missing. checkLinks
 * puts the layout's names into statements run on the backup, so checkLayout belongs before it: a
 * missing table would otherwise surface as a DbError instead of a refusal. The queries go through
 * readRows, which turns a statement that cannot be prepared or started into a DbError.
 */
#include "backup/BackupLayout.h"

#include "backup/Backup.h"
#include "core/Database.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QMap>
#include <QSqlError>
#include <functional>

namespace kdt::backup {

QString sqlError(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("Backup", "Unknown database error") : text;
}

// The values are bound in the order of the placeholders. The query comes back standing before its
// first row, so a caller has to call next() before it reads a value.
QSqlQuery readRows(const QSqlDatabase& database, const QString& sql, const QVariantList& values) {
    QSqlQuery query(database);
    // Has to come before prepare to take effect; the caller can then only step forward through the
    // result.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbError(sqlError(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DbError(sqlError(query.lastError()));
    return query;
}

namespace {

// The tables in an order that inserts every row after the rows it refers to; the order of
// creation where no reference decides.
QList<LayoutTable> referencesFirst(const QList<LayoutTable>& tables) {
    // Keyed in lower case because refersTo holds lower-case names.
    QHash<QString, int> byName;
    for (int i = 0; i < tables.size(); ++i)
        byName.insert(tables[i].name.toLower(), i);
    QList<LayoutTable> ordered;
    // placed holds the tables already in the result, visiting those on the current path of the
    // recursion; meeting one of the latter again means a cycle.
    QSet<int> placed;
    QSet<int> visiting;
    // Places the tables referred to before the table itself. With A referring to B and the list A,
    // B, place(0) first goes to B and appends it, then appends A; place(1) finds B placed and
    // returns.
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

// The entries of a SQLite schema as "kind name on table", lower case, without the engine's own,
// and the stored columns of each table as "name type notnull pk hidden".
QStringList schemaEntries(const QSqlDatabase& db) {
    QStringList entries;
    // The escape makes the underscore literal. Unescaped it would match any character, and a table
    // named "sqliteX1" would be left out of the comparison unnoticed.
    QSqlQuery query = readRows(db, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master "
                                                  "WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    while (query.next())
        entries << QStringLiteral("%1 %2 on %3")
                       .arg(query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString())
                       .toLower();
    // With a fixed order, layoutDifference names the same entry each time when several differ.
    entries.sort();
    return entries;
}

// A column Day declared DATE NOT NULL outside the key gives "day DATE 1 0 0". The list stays in
// the table's column order, so a swapped pair of columns counts as a difference. Computed columns
// are listed too, told apart by their hidden number.
QStringList columnEntries(const QSqlDatabase& db, const QString& table) {
    QStringList columns;
    QSqlQuery query = readRows(
        db, QStringLiteral("SELECT name, type, \"notnull\", pk, hidden FROM pragma_table_xinfo(?)"),
        {table});
    while (query.next())
        columns << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(query.value(0).toString().toLower(),
                            query.value(1).toString().toUpper(), query.value(2).toString(),
                            query.value(3).toString(), query.value(4).toString());
    return columns;
}

// How the backup's schema differs from the layout of its version, or an empty text.
QString layoutDifference(const QSqlDatabase& backup, const VersionLayout& layout) {
    // Extra entries are looked for first, then missing ones, then differing columns; the first
    // difference found is the one reported. As an entry begins with its kind, a view or trigger
    // the layout lacks is caught as well.
    QStringList entries = schemaEntries(backup);
    // The layout has no BackupInfo, so its entry is taken out here and its columns are checked at
    // the end. An index on it stays in the list and is refused.
    entries.removeAll(QStringLiteral("table backupinfo on backupinfo"));
    // This entry comes from the file and is passed through shownSafely before it is shown; the
    // entry in the next loop comes from the layout.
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
    // Keeps only the name of each entry: "version INTEGER 1 0 0" becomes "version". The types of
    // BackupInfo are not compared.
    for (const QString& column : columnEntries(backup, QStringLiteral("BackupInfo")))
        infoColumns << column.section(QLatin1Char(' '), 0, 0);
    const QStringList written{QStringLiteral("version"), QStringLiteral("sourceengine"),
                              QStringLiteral("source"), QStringLiteral("takenutc")};
    if (infoColumns != written && infoColumns != written + QStringList{QStringLiteral("checksum")})
        return QStringLiteral("the columns of BackupInfo differ");
    return QString();
}

} // namespace

QList<LayoutTable> readLayout(const QSqlDatabase& sqlite) {
    QList<LayoutTable> tables;
    // The rowid follows the order of creation, which referencesFirst keeps where no reference
    // decides.
    QSqlQuery names = readRows(sqlite, QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                      "'table' AND name NOT LIKE 'sqlite%' AND "
                                                      "name <> 'BackupInfo' ORDER BY rowid"));
    while (names.next())
        tables.append(LayoutTable{names.value(0).toString(), {}, {}, {}, {}, {}, {}});
    for (LayoutTable& table : tables) {
        // hidden: 0 a stored column, 2 and 3 a column the engine computes.
        QSqlQuery columns = readRows(
            sqlite,
            QStringLiteral("SELECT name, type, pk, hidden, \"notnull\" FROM pragma_table_xinfo(?)"),
            {table.name});
        // Sorted by the position in the key, not in the table: if Club is declared first with pk 2
        // and Race second with pk 1, the key becomes Race, Club.
        QMap<int, QString> key;
        while (columns.next()) {
            // A computed column cannot be inserted. Skipping it before any of the three lists
            // grows keeps columns, types and required in step, and checkContent reads them by one
            // index.
            if (columns.value(3).toInt() != 0)
                continue;
            table.columns << columns.value(0).toString();
            table.types << columns.value(1).toString().toUpper();
            table.required << (columns.value(4).toInt() != 0);
            if (columns.value(2).toInt() > 0)
                key.insert(columns.value(2).toInt(), columns.value(0).toString());
        }
        table.key = key.values();
        // A foreign key over two columns comes as two rows with the same id and seq 0 and 1, so
        // the order keeps its columns together and in sequence.
        QSqlQuery references = readRows(sqlite,
                                        QStringLiteral("SELECT id, \"table\", \"from\", "
                                                       "\"to\" FROM pragma_foreign_key_list(?) "
                                                       "ORDER BY id, seq"),
                                        {table.name});
        int reference = -1;
        while (references.next()) {
            const QString referred = references.value(1).toString();
            // A table cannot go in before itself, so a link to itself does not count for the
            // order. It still enters references, and checkLinks tests it.
            if (referred.compare(table.name, Qt::CaseInsensitive) != 0)
                table.refersTo.insert(referred.toLower());
            if (references.value(0).toInt() != reference) {
                reference = references.value(0).toInt();
                table.references.append({referred, {}, {}});
            }
            table.references.last().from << references.value(2).toString();
            // Null when the foreign key names no columns of the other table; `to` then stays empty
            // and checkLinks takes that table's primary key.
            if (!references.value(3).isNull())
                table.references.last().to << references.value(3).toString();
        }
    }
    return referencesFirst(tables);
}

// The key order makes the checksum repeatable, since rows are hashed as they arrive. Column c of
// the result is table.columns[c].
QString selectStatement(const LayoutTable& table) {
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(table.columns.join(QLatin1String(", ")), table.name);
    if (!table.key.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + table.key.join(QLatin1String(", "));
    return sql;
}

VersionLayout versionLayout(int version) {
    Database layoutSource;
    DatabaseTarget memory;
    memory.path = QStringLiteral(":memory:");
    QString error;
    if (!layoutSource.openRaw(memory, &error))
        throw DbError(error);
    installSchema(layoutSource, /*fixedRows*/ false, version);
    // A backup holds plain tables: the triggers that count the race tables' writes are made
    // again by the restore, never taken from a file.
    if (version >= kRaceChangeVersion)
        stopCountingRaceWrites(layoutSource);
    VersionLayout layout;
    layout.tables = readLayout(layoutSource.connection());
    // Read only after the triggers are gone: otherwise they would count as part of the layout, and
    // each backup without them would be refused as lacking them.
    layout.entries = schemaEntries(layoutSource.connection());
    for (const LayoutTable& table : layout.tables)
        layout.columns.insert(table.name.toLower(),
                              columnEntries(layoutSource.connection(), table.name));
    return layout;
}

// The version only fills the message, so the caller has to pass the layout made for that same
// version.
void checkLayout(const QSqlDatabase& backup, const VersionLayout& layout, const QString& file,
                 int version) {
    const QString difference = layoutDifference(backup, layout);
    if (!difference.isEmpty())
        throw BackupRefused(QCoreApplication::translate(
                                "Backup", "%1 does not hold the tables of layout version %2 "
                                          "(%3); nothing was changed.")
                                .arg(file)
                                .arg(version)
                                .arg(difference));
}

void checkLinks(const QSqlDatabase& backup, const QList<LayoutTable>& tables, const QString& file) {
    QHash<QString, const LayoutTable*> byName;
    for (const LayoutTable& table : tables)
        byName.insert(table.name.toLower(), &table);
    for (const LayoutTable& table : tables) {
        for (const LayoutTable::Reference& reference : table.references) {
            const LayoutTable* referred = byName.value(reference.table.toLower());
            if (!referred)
                continue;
            // The columns are paired by position, so a link whose two sides differ in number
            // cannot be tested and is passed over.
            const QStringList to = reference.to.isEmpty() ? referred->key : reference.to;
            if (to.size() != reference.from.size())
                continue;
            // A link of Nulls refers to nothing; the first row in key order that refers to a
            // missing one is named.
            QStringList present;
            QStringList matches;
            // For columns A, B that refer to X, Y this gives "r.A IS NOT NULL AND r.B IS NOT NULL"
            // and "p.X = r.A AND p.Y = r.B". A Null in just one of the columns already frees the
            // row from the link.
            for (qsizetype c = 0; c < to.size(); ++c) {
                present << QStringLiteral("r.%1 IS NOT NULL").arg(reference.from[c]);
                matches << QStringLiteral("p.%1 = r.%2").arg(to[c], reference.from[c]);
            }
            const QString first = table.key.isEmpty() ? table.columns.value(0) : table.key.first();
            // Result column 0 names the row and the link's own columns follow from 1 on, which is
            // why the values are read at c + 1 below.
            QString sql = QStringLiteral("SELECT r.%1, %2 FROM %3 r WHERE %4 AND NOT EXISTS "
                                         "(SELECT 1 FROM %5 p WHERE %6)")
                              .arg(first, QStringLiteral("r.") + reference.from.join(", r."),
                                   table.name, present.join(QLatin1String(" AND ")), referred->name,
                                   matches.join(QLatin1String(" AND ")));
            if (!table.key.isEmpty())
                sql += QStringLiteral(" ORDER BY r.") + table.key.join(QLatin1String(", r."));
            QSqlQuery broken = readRows(backup, sql + QStringLiteral(" LIMIT 1"));
            if (!broken.next())
                continue;
            QStringList values;
            for (qsizetype c = 0; c < reference.from.size(); ++c)
                values << shownSafely(broken.value(int(c) + 1).toString(), 20);
            // One arg call with all the texts fills the places in a single pass, so a "%1" inside
            // a file name or value is not taken for a place to fill.
            throw BackupRefused(
                QCoreApplication::translate(
                    "Backup", "%1 holds a row that refers to one it does not hold: table %2, row "
                              "%3 %4, column %5: %6, which no row of %7 has as %8; nothing was "
                              "changed.")
                    .arg(file, table.name, first, shownSafely(broken.value(0).toString(), 20),
                         reference.from.join(QLatin1String(", ")), values.join(QLatin1String(", ")),
                         referred->name, to.join(QLatin1String(", "))));
        }
    }
}

} // namespace kdt::backup
