/*
 * Runs ClientStore's list query for one Kontakt value and captions the columns shown.
 */
#include "clients/ClientListModel.h"

#include "clients/store/ClientStore.h"
#include "ui/TextResources.h"

namespace kdt {

ClientListModel::ClientListModel(QObject* parent) : SqlGridModel(parent) {}

void ClientListModel::refresh(Database& database, qint32 kontakt) {
    runQuery(database, ClientStore::clientListQuery(kontakt));
    // In the order of Column, since the loop uses the position as the column number. IDklant, the
    // fifth, gets no caption.
    const QStringList captions{ResText(tr("Name"), 185), ResText(tr("First Name"), 186),
                               ResText(tr("Country"), 187), ResText(tr("Client Number"), 188)};
    for (int column = 0; column < captions.size(); ++column)
        setHeaderData(column, Qt::Horizontal, captions[column]);
}

QVariant ClientListModel::value(int row, Column column) const {
    return rawValue(row, column);
}

} // namespace kdt
