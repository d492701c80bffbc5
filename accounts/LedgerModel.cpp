/*
 * Fills the ledger grid with one client's entries and turns their raw values into cell text. A
 * refresh runs the store's query and then names the shown columns; after that the view asks for
 * each cell's text, while the screen reads ids and amounts unformatted.
 */
#include "accounts/LedgerModel.h"

#include "accounts/store/AccountStore.h"
#include "core/AmountText.h"
#include "core/Language.h"
#include "documents/FixedRowText.h"
#include "ui/TextResources.h"

namespace kdt {

LedgerModel::LedgerModel(QObject* parent) : SqlGridModel(parent) {}

void LedgerModel::refresh(Database& database, qint32 clientId, bool openOnly) {
    runQuery(database, AccountStore::ledgerQuery(clientId, openOnly));
    // Five captions serve columns 0 to 4, the shown ones; the id and status columns behind them
    // get none here.
    const QStringList captions{ResText(tr("Date"), 0), ResText(tr("Code"), 1),
                               ResText(tr("Description"), 2), ResText(tr("Debet"), 3),
                               ResText(tr("Credit"), 4)};
    for (int column = 0; column < captions.size(); ++column)
        setHeaderData(column, Qt::Horizontal, captions[column]);
}

QVariant LedgerModel::value(int row, Column column) const {
    // The enum number is the column index, so Column must keep the order of the query's columns.
    return rawValue(row, column);
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole && (column == Debet || column == Credit))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return SqlGridModel::data(index, role);
    const QVariant raw = rawValue(index.row(), column);
    switch (column) {
    case Datum:
        // A Null date gives an empty cell; 5 March 2024 gives "05/03/2024 " with the closing
        // blank.
        return raw.isNull() ? QString() : shortDate(Database::toDate(raw)) + QLatin1Char(' ');
    case Debet:
    case Credit:
        // Null stays empty and is not written as 0.00, so an unused side differs from a zero
        // amount.
        return raw.isNull() ? QString() : twoDecimals(raw.toFloat());
    case Omschrijving:
        return fixedRowText(FixedTable::BookingCode, raw.toString(), WorkstationLanguage());
    default:
        return raw;
    }
}

} // namespace kdt
