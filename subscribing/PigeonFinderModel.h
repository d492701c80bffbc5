#pragma once

#include "ui/SqlGridModel.h"

namespace kdt {

// The list of the quick pigeon finder: the entry text ("BE04 1234567") shown in column 0 with
// the pigeon's owner on a line below it ("PJ000001 PEETERS Jan"), the pigeon's IDDuif carried in
// column 1. Read a page at a time, so no read stays open while the finder is shown. Empty until
// the first refresh.
class PigeonFinderModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column { Entry, IDDuif, Owner };

    explicit PigeonFinderModel(QObject* parent = nullptr);
    // Lists the pigeons whose band number ends with the digits. A failure throws DbError and
    // leaves the list as it was.
    void refresh(Database& database, const QString& digits);
    qint32 pigeonId(int row) const;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace kdt
