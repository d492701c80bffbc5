/*
 * Fills the finder's list with a query built by BandStore and reads the chosen pigeon's id from
 * the hidden second column.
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

} // namespace kdt
