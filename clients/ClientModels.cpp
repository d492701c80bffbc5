#include "clients/ClientModels.h"

#include "clients/store/ClientStore.h"

#include <QScopedValueRollback>
#include <QSqlError>
#include <QTimer>
#include <algorithm>

namespace kdt {

void RepresentativeModel::refresh(Database& database) {
    setQuery(ClientStore(database).representatives());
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
        listSize_ = search_.countList(kontakt_);
        placeAt(QString());
    } catch (const DbError&) {
        const QScopedValueRollback changing(changing_, true);
        beginResetModel();
        rows_.clear();
        atStart_ = atEnd_ = true;
        firstRank_ = listSize_ = 0;
        endResetModel();
        throw;
    }
}

int ClientChoiceModel::placeAt(const QString& upperName) {
    // The found name goes to the top of the grid: the names after it are read, those before it
    // only as the user goes up to them.
    ClientStore::ChooserStretch stretch = search_.around(kontakt_, upperName, 0, rowsFrom_);
    int found = 0;
    if (stretch.from.isEmpty() && !upperName.isEmpty()) {
        // Past the last name: the list's last names, to stay on the last one.
        stretch = search_.around(kontakt_, upperName, kRowsBefore, 0);
        found = int(stretch.before.size());
    }
    atStart_ = upperName.isEmpty() || (stretch.from.isEmpty() && found < kRowsBefore);
    atEnd_ = stretch.from.size() < rowsFrom_;
    placedName_ = upperName;
    placedOnText_ = true;
    // Past the last name the rows held are the list's last ones.
    firstRank_ =
        stretch.rank >= 0 ? stretch.rank : std::max<qint64>(0, listSize_ - stretch.before.size());
    stretch.before += std::move(stretch.from);
    showRows(std::move(stretch.before));
    return found;
}

int ClientChoiceModel::placeAtKeys(const QVariantList& keys) {
    ClientStore::ChooserStretch stretch =
        ClientStore(db_).chooserRowsFromKeys(kontakt_, keys, rowsFrom_);
    atEnd_ = stretch.from.size() < rowsFrom_;
    firstRank_ = std::max<qint64>(0, stretch.rank);
    atStart_ = firstRank_ == 0;
    // Rows of the same last name may come before the first row held: a text typed next is
    // found among the rows held only when it is past their first last name.
    placedOnText_ = false;
    showRows(std::move(stretch.from));
    return 0;
}

int ClientChoiceModel::placeAtClient(qint32 id) {
    const std::optional<QVariantList> keys = ClientStore(db_).chooserKeysOf(kontakt_, id);
    if (!keys)
        return -1;
    return placeAtKeys(*keys);
}

int ClientChoiceModel::placeAtRank(qint64 rank) {
    const std::optional<QVariantList> keys = ClientStore(db_).chooserKeysAtRank(kontakt_, rank);
    if (!keys)
        return -1;
    return placeAtKeys(*keys);
}

// The rows take the places of those shown, as changed values, with rows added or taken away at
// the end: the grid keeps its current row and selection (the search's row is mostly the first)
// and only repaints, where a reset would make it lay out and select anew.
void ClientChoiceModel::showRows(QVector<QVector<QVariant>> rows) {
    const QScopedValueRollback changing(changing_, true);
    const int shown = int(rows_.size());
    const int coming = int(rows.size());
    if (coming < shown) {
        beginRemoveRows(QModelIndex(), coming, shown - 1);
        rows_.resize(coming);
        endRemoveRows();
    }
    const int replaced = std::min(shown, coming);
    for (int row = 0; row < replaced; ++row)
        rows_[row] = std::move(rows[row]);
    if (replaced > 0)
        emit dataChanged(index(0, 0), index(replaced - 1, IDklant));
    if (coming > shown) {
        beginInsertRows(QModelIndex(), shown, coming - 1);
        for (int row = shown; row < coming; ++row)
            rows_.append(std::move(rows[row]));
        endInsertRows();
    }
}

int ClientChoiceModel::firstRowAtOrAfter(const QString& text) {
    // The list's first order key is the upper-case last name, compared by character code.
    const QString name = text.toUpper();
    const int held = int(rows_.size());
    // The rows held run on unbroken from the first name at or after the text they were placed
    // on: a longer text is found among them as long as they reach past it.
    const bool startHeld = atStart_ || (held > 0 && firstKey(0) < name) ||
                           (held > 0 && placedOnText_ && placedName_ <= name);
    const bool endHeld = atEnd_ || (held > 0 && !(firstKey(held - 1) < name));
    int found = -1;
    if (startHeld && endHeld) {
        found = heldRowAtOrAfter(name);
        if (atEnd_ || found + rowsFrom_ - 1 <= held)
            return found;
        // Too few names held after it to fill the grid from it down: read from it.
    }
    try {
        return placeAt(name);
    } catch (const DbError& error) {
        tellReadFailure(error); // the search goes through the rows held
    }
    return found >= 0 ? found : heldRowAtOrAfter(name);
}

int ClientChoiceModel::heldRowAtOrAfter(const QString& upperName) const {
    int low = 0;
    int high = int(rows_.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        if (firstKey(middle) < upperName)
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
    return {values.at(IDklant + 1), values.at(IDklant + 2), values.at(IDklant + 3)};
}

QString ClientChoiceModel::firstKey(int row) const {
    return rows_.at(row).at(IDklant + 1).toString();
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
    firstRank_ = std::max<qint64>(0, firstRank_ - rows.size());
    if (atStart_)
        firstRank_ = 0;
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
    // The grid shows what it has; the chooser tells the failure.
    emit readFailure(error);
}

int ClientChoiceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ClientChoiceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : IDklant + 1;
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
        if (section == KlantNummer)
            return tr("Client Number");
        if (section == Gemeente)
            return tr("City");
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
