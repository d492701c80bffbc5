#include "clients/ClientModels.h"

#include <QSqlError>

namespace kdt {

void RepresentativeModel::refresh(Database& database) {
    QSqlQuery query = database.prepare(QStringLiteral(
        "SELECT Adres, Commisie, Gemeente, IDVT, Naam FROM Vertegenwoordiger ORDER BY Naam, IDVT"));
    database.exec(query);
    setQuery(std::move(query));
    while (canFetchMore())
        fetchMore();
    if (lastError().isValid())
        throw DbError(lastError().text());
}

int RepresentativeModel::rowOf(qint32 idvt) const {
    for (int row = 0; row < rowCount(); ++row)
        if (idAt(row) == idvt)
            return row;
    return -1;
}

qint32 RepresentativeModel::idAt(int row) const {
    return data(index(row, IDVT)).toInt();
}

} // namespace kdt
