/*
 * Feeds the subscription grid: a refresh runs the list query and then sets the captions, and each
 * cell is formatted only when the view asks for its text. Raw values stay available beside the
 * formatted ones for code that needs ids or numbers.
 */
#include "accounts/SubscriptionListModel.h"

#include "core/AmountText.h"
#include "ui/TextResources.h"

namespace kdt {

SubscriptionListModel::SubscriptionListModel(QObject* parent) : SqlGridModel(parent) {}

void SubscriptionListModel::refresh(Database& database) {
    runQuery(database, SubscriptionListStore::listQuery());
    const QStringList captions{ResText(tr("Date "), 102),      ResText(tr("Name"), 103),
                               ResText(tr("First Name"), 104), ResText(tr("Client Number"), 188),
                               ResText(tr("City "), 127),      ResText(tr("Pigeons "), 105),
                               ResText(tr("# Done "), 106),    ResText(tr("Reserve "), 107),
                               ResText(tr("# Done "), 108),    ResText(tr("Amount "), 109),
                               ResText(tr("Total "), 110)};
    for (int column = 0; column < captions.size(); ++column)
        setHeaderData(column, Qt::Horizontal, captions[column]);
}

QVariant SubscriptionListModel::value(int row, Column column) const {
    return rawValue(row, column);
}

QVariant SubscriptionListModel::data(const QModelIndex& index, int role) const {
    // Only display text is formatted here; other roles, and invalid indexes, get the base model's
    // answer.
    if (!index.isValid() || role != Qt::DisplayRole)
        return SqlGridModel::data(index, role);
    const QVariant raw = SqlGridModel::data(index, role);
    // A person without a subscription shows empty cells (a Null number would show as 0).
    if (raw.isNull())
        return QString();
    switch (index.column()) {
    case Datum:
        // The Null test above has already returned, so only a real date gets here; 5 March 2024
        // becomes "05/03/2024 ".
        return shortDate(Database::toDate(raw)) + QLatin1Char(' ');
    case Prijs:
    case Totaal:
        // The value passes through single precision before it is written with two decimals, so
        // 12.5 shows as "12.50".
        return twoDecimals(raw.toFloat());
    default:
        return raw;
    }
}

} // namespace kdt
