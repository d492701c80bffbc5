#include "clients/ClientModels.h"

#include "clients/store/ClientStore.h"
#include "ui/ShowMessage.h"

#include <QScopedValueRollback>
#include <QSqlError>
#include <QTimer>
#include <algorithm>

namespace kdt {

void RepresentativeModel::refresh(Database& database) {
    QSqlQuery query = database.prepare(QStringLiteral(
        "SELECT Adres, Commisie, Gemeente, IDVT, Naam FROM Vertegenwoordiger ORDER BY Naam, IDVT"));
    database.exec(query);
    setQuery(std::move(query));
    while (canFetchMore())
        fetchMore();
    if (lastError().isValid())
        throw DbError(lastError().text());
}

int RepresentativeModel::rowOf(qint32 idvt) const {
    for (int row = 0; row < rowCount(); ++row)
        if (idAt(row) == idvt)
            return row;
    return -1;
}

qint32 RepresentativeModel::idAt(int row) const {
    return data(index(row, IDVT)).toInt();
}

ClientChoiceModel::ClientChoiceModel(Database& database, QObject* parent)
    : QAbstractTableModel(parent), db_(database), search_(database) {}

void ClientChoiceModel::refresh(qint32 kontakt) {
    kontakt_ = kontakt;
    try {
        placeAt(QString());
    } catch (const DbError&) {
        const QScopedValueRollback changing(changing_, true);
        beginResetModel();
        rows_.clear();
        atStart_ = atEnd_ = true;
        endResetModel();
        throw;
    }
}

int ClientChoiceModel::placeAt(const QString& upperName) {
    ClientStore::ChooserStretch stretch =
        search_.around(kontakt_, upperName, upperName.isEmpty() ? 0 : kRowsBefore, kRowsFrom);
    const int found = int(stretch.before.size());
    const QScopedValueRollback changing(changing_, true);
    beginResetModel();
    atStart_ = found < kRowsBefore;
    atEnd_ = stretch.from.size() < kRowsFrom;
    rows_ = std::move(stretch.before);
    rows_ += std::move(stretch.from);
    endResetModel();
    return found;
}

int ClientChoiceModel::firstRowAtOrAfter(const QString& text) {
    // The list's first order key is the upper-case last name, compared by character code.
    const QString name = text.toUpper();
    const int held = int(rows_.size());
    const bool startHeld = atStart_ || (held > 0 && firstKey(0) < name);
    const bool endHeld = atEnd_ || (held > 0 && !(firstKey(held - 1) < name));
    if (!startHeld || !endHeld) {
        try {
            return placeAt(name);
        } catch (const DbError& error) {
            tellReadFailure(error); // the search goes through the rows held
        }
    }
    int low = 0;
    int high = held;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (firstKey(middle) < name)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

qint32 ClientChoiceModel::idAt(int row) const {
    return row >= 0 && row < rows_.size() ? rows_.at(row).at(IDklant).toInt() : 0;
}

QVariantList ClientChoiceModel::keysOf(int row) const {
    const QVector<QVariant>& values = rows_.at(row);
    return {values.at(3), values.at(4), values.at(5)};
}

QString ClientChoiceModel::firstKey(int row) const {
    return rows_.at(row).at(3).toString();
}

int ClientChoiceModel::readBefore() {
    if (atStart_ || rows_.isEmpty() || changing_)
        return 0;
    ClientStore::ChooserRows rows;
    try {
        rows = ClientStore(db_).chooserRowsBefore(kontakt_, keysOf(0), kPageSize);
    } catch (const DbError& error) {
        atStart_ = true; // not tried again at every scroll
        tellReadFailure(error);
        return 0;
    }
    atStart_ = rows.size() < kPageSize;
    if (rows.isEmpty())
        return 0;
    std::reverse(rows.begin(), rows.end());
    const QScopedValueRollback changing(changing_, true);
    beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
    rows_ = rows + rows_;
    endInsertRows();
    return int(rows.size());
}

bool ClientChoiceModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !atEnd_ && !rows_.isEmpty() && !changing_;
}

void ClientChoiceModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    ClientStore::ChooserRows rows;
    try {
        rows =
            ClientStore(db_).chooserRowsAfter(kontakt_, keysOf(int(rows_.size()) - 1), kPageSize);
    } catch (const DbError& error) {
        atEnd_ = true; // not tried again at every scroll
        tellReadFailure(error);
        return;
    }
    atEnd_ = rows.size() < kPageSize;
    if (rows.isEmpty())
        return;
    const int first = int(rows_.size());
    const QScopedValueRollback changing(changing_, true);
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    rows_ += std::move(rows);
    endInsertRows();
}

void ClientChoiceModel::tellReadFailure(const DbError& error) {
    // The grid shows what it has.
    QTimer::singleShot(0, [message = error.message()] {
        ShowMessage(message, MsgExclamation, QStringLiteral("KDT Subscriptions"));
    });
}

int ClientChoiceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ClientChoiceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ClientChoiceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || index.column() > IDklant ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_.at(index.row()).at(index.column());
}

QVariant ClientChoiceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == Naam)
            return tr("Name");
        if (section == Voornaam)
            return tr("First Name");
        if (section == IDklant)
            return QStringLiteral("IDklant");
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ClientIdList::refresh(Database& database, qint32 kontakt) {
    runQuery(database, ClientStore::clientIdQuery(kontakt));
}

int ClientIdList::rowOf(qint32 id) {
    return rowOfRecord(0, id);
}

int ClientIdList::reach(int row) {
    while (row >= rowCount() && canFetchMore())
        fetchMore();
    return std::min(row, rowCount() - 1);
}

} // namespace kdt
