#pragma once

#include "core/Database.h"

#include "ui/SqlGridModel.h"

namespace kdt {

// The clients (or contacts) the subscription screen offers, in grdKlant.
class ClientListModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column { Naam, Voornaam, Land, KlantNummer, IDklant };
    static constexpr int kShownColumns = 4;

    explicit ClientListModel(QObject* parent = nullptr);
    // Reads the clients whose Kontakt is `kontakt` (ActiveDatabase).
    void refresh(Database& database, qint32 kontakt);
    QVariant value(int row, Column column) const;
};

} // namespace kdt
