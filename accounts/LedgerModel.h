#pragma once

#include "core/Database.h"

#include "ui/SqlGridModel.h"

namespace kdt {

// The entries of one client's account, as grdAccount shows them.
class LedgerModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column { Datum, Code, Omschrijving, Debet, Credit, IDrekening, IDklant, Info, Verwerkt };
    static constexpr int kShownColumns = 5;

    explicit LedgerModel(QObject* parent = nullptr);
    // Reads the client's entries again from the database: all of them, or only those still owed.
    void refresh(Database& database, qint32 clientId, bool openOnly = false);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The raw value of a column of a row.
    QVariant value(int row, Column column) const;
};

} // namespace kdt
