/*
 * Defines the list of people with their subscriptions, creates a blank subscription for a client,
 * and feeds the list to a grid. The query starts from the people and joins the subscriptions to
 * them, so a person appears even with none. The same selection exists as one complete statement
 * and as separate parts for the grid; the model runs the parts and formats dates and amounts as
 * the view asks for them.
 */
#include "accounts/SubscriptionListStore.h"

#include "core/AmountText.h"
#include "core/RecordIdentity.h"
#include "ui/TextResources.h"

#include <QDateTime>

namespace kdt {

// The LEFT JOIN gives one row per subscription, so a person with three appears three times, and a
// person with none once, with Null in the Inschrijving columns. Totaal, D and R are worked out by
// the database: 4 pigeons at 2.50 give a Totaal of 10, and 10 pigeons with 3 in give a D of 7. A
// Null in either operand makes the result Null.
QString SubscriptionListStore::listStatement() {
    // Names left Null sort first on both engines, as an empty name does.
    return QStringLiteral(
        "SELECT Inschrijving.Datum, Klanten.Naam, Klanten.Voornaam, Inschrijving.Duiven, "
        "Inschrijving.DuivenIn, Inschrijving.Reserve, Inschrijving.ReserveIn, Inschrijving.Prijs, "
        "Inschrijving.Prijs * Inschrijving.Duiven AS Totaal, "
        "Inschrijving.Duiven - Inschrijving.DuivenIn AS D, "
        "Inschrijving.Reserve - Inschrijving.ReserveIn AS R, "
        "Klanten.IDklant, Inschrijving.IDInschrijving, Klanten.klantnummer, Klanten.Adres, "
        "Klanten.Postcode, Klanten.Gemeente, Klanten.Provincie, Klanten.Land, Klanten.Telefoon, "
        "Klanten.Fax, Klanten.GSM, Klanten.Prive, Klanten.Email, Klanten.Taal "
        "FROM Klanten LEFT JOIN Inschrijving ON Inschrijving.IDklant = Klanten.IDklant "
        "ORDER BY Klanten.Naam NULLS FIRST, Klanten.Voornaam NULLS FIRST, "
        "Inschrijving.IDInschrijving, Klanten.IDklant");
}

// Selects the same columns from the same join as listStatement, so a change to one has to be made
// in the other too. COALESCE turns a missing name into an empty text and a missing subscription id
// into 0, so the sort keys are not left Null. Two namesakes without a subscription are equal on
// the first three keys; IDklant then settles their order.
GridQuery SubscriptionListStore::listQuery() {
    // Names left Null sort first, as an empty name does; a person without a subscription comes
    // before their subscriptions.
    return {QStringLiteral(
                "Inschrijving.Datum, Klanten.Naam, Klanten.Voornaam, Inschrijving.Duiven, "
                "Inschrijving.DuivenIn, Inschrijving.Reserve, Inschrijving.ReserveIn, "
                "Inschrijving.Prijs, Inschrijving.Prijs * Inschrijving.Duiven AS Totaal, "
                "Inschrijving.Duiven - Inschrijving.DuivenIn AS D, "
                "Inschrijving.Reserve - Inschrijving.ReserveIn AS R, "
                "Klanten.IDklant, Inschrijving.IDInschrijving, Klanten.klantnummer, Klanten.Adres, "
                "Klanten.Postcode, Klanten.Gemeente, Klanten.Provincie, Klanten.Land, "
                "Klanten.Telefoon, Klanten.Fax, Klanten.GSM, Klanten.Prive, Klanten.Email, "
                "Klanten.Taal"),
            QStringLiteral(
                "Klanten LEFT JOIN Inschrijving ON Inschrijving.IDklant = Klanten.IDklant"),
            QString(),
            {},
            {{QStringLiteral("COALESCE(Klanten.Naam, '')"), true},
             {QStringLiteral("COALESCE(Klanten.Voornaam, '')"), true},
             {QStringLiteral("COALESCE(Inschrijving.IDInschrijving, 0)"), false},
             {QStringLiteral("Klanten.IDklant"), false}}};
}

// Only the client, a zero Btw and the present date and time are given; the other columns are left
// to the database. The client id is not checked here, so the caller must pass an existing one.
qint32 SubscriptionListStore::createEmptySubscription(qint32 clientId) {
    return insertNumbered(
        db_, Numbered::Inschrijving,
        {{QStringLiteral("IDklant"), clientId},
         {QStringLiteral("Btw"), 0.0},
         {QStringLiteral("Datum"), db_.dateTimeValue(QDateTime::currentDateTime())}});
}

SubscriptionListModel::SubscriptionListModel(QObject* parent) : SqlGridModel(parent) {}

void SubscriptionListModel::refresh(Database& database) {
    runQuery(database, SubscriptionListStore::listQuery());
    const QStringList captions{
        ResText(tr("Date "), 102),    ResText(tr("Name"), 103),    ResText(tr("First Name"), 104),
        ResText(tr("Pigeons "), 105), ResText(tr("# Done "), 106), ResText(tr("Reserve "), 107),
        ResText(tr("# Done "), 108),  ResText(tr("Amount "), 109), ResText(tr("Total "), 110)};
    for (int column = 0; column < captions.size(); ++column)
        setHeaderData(column, Qt::Horizontal, captions[column]);
}

QVariant SubscriptionListModel::value(int row, Column column) const {
    return rawValue(row, column);
}

QVariant SubscriptionListModel::data(const QModelIndex& index, int role) const {
    // Formatting concerns the display text alone; alignment, fonts and the other roles come from
    // the base model.
    if (!index.isValid() || role != Qt::DisplayRole)
        return SqlGridModel::data(index, role);
    const QVariant raw = SqlGridModel::data(index, role);
    // A person without a subscription shows empty cells (a Null number would show as 0).
    if (raw.isNull())
        return QString();
    // Null has been dealt with by now, so the date and amount cases convert real values only.
    switch (index.column()) {
    case Datum:
        return shortDate(Database::toDate(raw)) + QLatin1Char(' ');
    case Prijs:
    case Totaal:
        return twoDecimals(raw.toFloat());
    default:
        return raw;
    }
}

} // namespace kdt
