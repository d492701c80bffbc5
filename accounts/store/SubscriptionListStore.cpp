/*
 * Builds the query that lists people with their subscriptions and inserts the blank subscription
 * row for a person. The query is only described here and needs no database object, while the
 * insert goes through the store's database and its new row then joins to its person in the list.
 */
#include "accounts/store/SubscriptionListStore.h"

#include "core/RecordIdentity.h"

#include <QDateTime>

namespace kdt {

// IDklant comes last to settle ties: two namesakes without a subscription both sort as 0. For a
// person without a subscription Totaal, D and R are Null, not 0; with Duiven 5 and DuivenIn 3, D
// is 2.
GridQuery SubscriptionListStore::listQuery() {
    // Names left Null sort first, as an empty name does; a person without a subscription comes
    // before their subscriptions.
    return {
        QStringLiteral("Inschrijving.Datum, Klanten.Naam, Klanten.Voornaam, Klanten.klantnummer, "
                       "Klanten.Gemeente, Inschrijving.Duiven, "
                       "Inschrijving.DuivenIn, Inschrijving.Reserve, Inschrijving.ReserveIn, "
                       "Inschrijving.Prijs, Inschrijving.Prijs * Inschrijving.Duiven AS Totaal, "
                       "Inschrijving.Duiven - Inschrijving.DuivenIn AS D, "
                       "Inschrijving.Reserve - Inschrijving.ReserveIn AS R, "
                       "Klanten.IDklant, Inschrijving.IDInschrijving, Klanten.Adres, "
                       "Klanten.Postcode, Klanten.Provincie, Klanten.Land, "
                       "Klanten.Telefoon, Klanten.Fax, Klanten.GSM, Klanten.Prive, Klanten.Email, "
                       "Klanten.Taal"),
        QStringLiteral("Klanten LEFT JOIN Inschrijving ON Inschrijving.IDklant = Klanten.IDklant"),
        QString(),
        {},
        {{QStringLiteral("COALESCE(Klanten.Naam, '')"), true},
         {QStringLiteral("COALESCE(Klanten.Voornaam, '')"), true},
         {QStringLiteral("COALESCE(Inschrijving.IDInschrijving, 0)"), false},
         {QStringLiteral("Klanten.IDklant"), false}}};
}

// Does not look for an existing subscription, so each successful call adds another row.
qint32 SubscriptionListStore::createEmptySubscription(qint32 clientId) {
    return insertNumbered(
        db_, Numbered::Inschrijving,
        {{QStringLiteral("IDklant"), clientId},
         {QStringLiteral("Btw"), 0.0},
         {QStringLiteral("Datum"), db_.dateTimeValue(QDateTime::currentDateTime())}});
}

} // namespace kdt
