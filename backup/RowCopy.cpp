#include "backup/RowCopy.h"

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

// SQLite takes a value as kept. PostgreSQL reads dates and moments from their text itself (no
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

} // namespace kdt::backup
