/*
 * Builds the SELECT behind a grid, either whole or in steps that go on after the last row read.
 * Steps compare order keys instead of counting rows, so a row added or removed earlier does not
 * shift the next page. The order must hold at least one key, as every statement sorts by it.
 */
#include "core/GridQuery.h"

#include <QStringList>

namespace kdt {

QStringList GridOrderKeys(const Database& db, const GridQuery& query) {
    QStringList keys;
    for (const GridQuery::Key& key : query.order)
        keys << (key.text ? db.textByCharacterCode(key.expression) : key.expression);
    return keys;
}

QStringList GridConditions(const GridQuery& query) {
    QStringList conditions;
    // The brackets keep an OR inside the condition from reaching past the ANDs that join it to the
    // paging.
    if (!query.condition.isEmpty())
        conditions << QLatin1Char('(') + query.condition + QLatin1Char(')');
    return conditions;
}

namespace {
QString placeholders(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

QString GridStatement(const Database& db, const GridQuery& query, bool afterLastRow,
                      GridQuery::Reach reach) {
    const QStringList keys = GridOrderKeys(db, query);
    const QString keyList = keys.join(QStringLiteral(", "));
    // Conditions are appended in the order their values are bound. Going on after ("B", 7) binds
    // B, B, 7: the first key alone, then the pair, which lets ("B", 8) through but not ("B", 7)
    // again.
    QStringList conditions = GridConditions(query);
    // After the last row read: its first key alone as well, so that SQLite seeks on the index
    // to it, where it would only filter on the row comparison.
    if (afterLastRow)
        conditions << keys.first() + QStringLiteral(" >= ?")
                   << QStringLiteral("(%1) > (%2)").arg(keyList, placeholders(keys.size()));
    if (reach == GridQuery::BelowText)
        conditions << keys.first() + QStringLiteral(" < ?");
    if (reach == GridQuery::ThroughKeys)
        conditions << QStringLiteral("(%1) <= (%2)").arg(keyList, placeholders(keys.size()));
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3").arg(query.columns, keyList, query.table);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + keyList;
    if (reach == GridQuery::Page)
        sql += QStringLiteral(" LIMIT ?");
    return sql;
}

QString WholeGridStatement(const Database& database, const GridQuery& query) {
    return GridStatement(database, query, false, GridQuery::ToTheEnd);
}

} // namespace kdt
