#include "ui/SqlGridModel.h"

#include <QSqlError>

namespace kdt {

void SqlGridModel::runQuery(Database& database, const QString& sql, const QVariantList& values) {
    QSqlQuery query = database.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    database.exec(query);
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        setQuery(std::move(query));
        while (canFetchMore())
            fetchMore();
    }
    endResetModel();
    if (lastError().isValid())
        throw DbError(lastError().text());
}

} // namespace kdt
