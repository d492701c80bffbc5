#pragma once

#include "core/Database.h"

#include "ui/SqlGridModel.h"

namespace kdt {

// The SQL of the subscription list: every person of Klanten (clients and contacts) with each of
// their subscriptions, one row per subscription and one row for a person without any.
class SubscriptionListStore {
public:
    explicit SubscriptionListStore(Database& database) : db_(database) {}

    // The list's statement, no bound values. Columns in SubscriptionListModel's order: the nine
    // the grid shows, then D (pigeons still to enter), R (reserve still to enter), the ids and
    // the person's address. Ordered by name, first name, subscription.
    static QString listStatement();
    // The same list as the grid reads it, a page at a time.
    static GridQuery listQuery();

    // Adds the empty subscription of a person who has none: numbered, the present date and
    // time, Btw 0, every count and amount 0, no account entry. Returns its IDInschrijving.
    qint32 createEmptySubscription(qint32 clientId);

private:
    Database& db_;
};

// The list as grdInschrijving shows it (the first nine columns).
class SubscriptionListModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column {
        Datum,
        Naam,
        Voornaam,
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
        KlantNummer,
        Adres,
        Postcode,
        Gemeente,
        Provincie,
        Land,
        Telefoon,
        Fax,
        GSM,
        Prive,
        Email,
        Taal
    };
    static constexpr int kShownColumns = 9;

    explicit SubscriptionListModel(QObject* parent = nullptr);
    void refresh(Database& database);
    // The date as DD/MM/YYYY followed by a blank, amounts as single-precision numbers.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The raw value of a column of a row (Null where the row has no subscription).
    QVariant value(int row, Column column) const;
};

} // namespace kdt
