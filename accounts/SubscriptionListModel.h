#pragma once

#include "accounts/store/SubscriptionListStore.h"
#include "ui/SqlGridModel.h"

namespace kdt {

// The list as grdInschrijving shows it (the first eleven columns: the client number and town
// beside the name tell two people of one name apart).
class SubscriptionListModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column {
        Datum,
        Naam,
        Voornaam,
        KlantNummer,
        Gemeente,
        Duiven,
        DuivenIn,
        Reserve,
        ReserveIn,
        Prijs,
        Totaal,
        D,
        R,
        IDklant,
        IDinschrijving,
        Adres,
        Postcode,
        Provincie,
        Land,
        Telefoon,
        Fax,
        GSM,
        Prive,
        Email,
        Taal
    };
    static constexpr int kShownColumns = 11;

    explicit SubscriptionListModel(QObject* parent = nullptr);
    void refresh(Database& database);
    // The date as DD/MM/YYYY followed by a blank, amounts as single-precision numbers.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The raw value of a column of a row (Null where the row has no subscription).
    QVariant value(int row, Column column) const;
};

} // namespace kdt
