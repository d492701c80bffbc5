/*
 * Runs the finder's query for the typed digits and joins the owner to the entry when it is
 * displayed; other roles and columns come from the base model unchanged.
 */
#include "subscribing/PigeonFinderModel.h"

#include "subscribing/store/BandStore.h"

namespace kdt {

PigeonFinderModel::PigeonFinderModel(QObject* parent) : SqlGridModel(parent) {}

void PigeonFinderModel::refresh(Database& database, const QString& digits) {
    runQuery(database, BandStore::finderQuery(digits));
}

qint32 PigeonFinderModel::pigeonId(int row) const {
    return rawValue(row, IDDuif).toInt();
}

QVariant PigeonFinderModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.column() != Entry)
        return SqlGridModel::data(index, role);
    // The owner goes on a second line; without one the entry gets no trailing line break.
    const QString owner = rawValue(index.row(), Owner).toString();
    const QString entry = SqlGridModel::data(index, role).toString();
    return owner.isEmpty() ? entry : entry + QLatin1Char('\n') + owner;
}

} // namespace kdt
