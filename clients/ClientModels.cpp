#include "clients/ClientModels.h"

#include "clients/ClientStore.h"

#include <QSqlError>
#include <algorithm>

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

void ClientChoiceModel::refresh(qint32 kontakt) {
    runQuery(db_, ClientStore::chooserQuery(kontakt));
    setHeaderData(Naam, Qt::Horizontal, QStringLiteral("Name"));
    setHeaderData(Voornaam, Qt::Horizontal, QStringLiteral("First Name"));
}

int ClientChoiceModel::firstRowAtOrAfter(const QString& text) {
    // The list's first order key is the upper-case last name.
    return firstRowFrom(text.toUpper());
}

void ClientIdList::refresh(Database& database, qint32 kontakt) {
    runQuery(database, ClientStore::clientIdQuery(kontakt));
}

int ClientIdList::rowOf(qint32 id) {
    return rowOfRecord(0, id);
}

int ClientIdList::reach(int row) {
    while (row >= rowCount() && canFetchMore())
        fetchMore();
    return std::min(row, rowCount() - 1);
}

} // namespace kdt
