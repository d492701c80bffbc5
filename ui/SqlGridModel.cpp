#include "ui/SqlGridModel.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <algorithm>

namespace kdt {

SqlGridModel::SqlGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int SqlGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int SqlGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant SqlGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rawValue(index.row(), index.column());
}

// The column limit is columns_, not the row's length, so the order keys stored behind the columns
// stay out of reach here. Positions outside the grid give an empty value.
QVariant SqlGridModel::rawValue(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_)
        return {};
    return rows_.at(row).at(column);
}

QVariant SqlGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (headers_.contains(section))
            return headers_.value(section);
        if (section >= 0 && section < fieldNames_.size())
            return fieldNames_.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SqlGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                 int role) {
    if (orientation != Qt::Horizontal || section < 0 ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Headers set here win over the field names in headerData and stay when runQuery loads another
    // query.
    headers_.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool SqlGridModel::canFetchMore(const QModelIndex& parent) const {
    // Not while the grid is being reset: rows announced inside the reset would be announced to
    // views and checkers that have not taken in the reset yet.
    return !parent.isValid() && !atEnd_ && !resetting_;
}

void SqlGridModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        fetch(Page, {});
}

void SqlGridModel::fetchAll() {
    if (canFetchMore())
        fetch(ToTheEnd, {});
}

void SqlGridModel::readAhead(int rows) {
    if (canFetchMore())
        fetch(Page, {}, rows);
}

QString SqlGridModel::wholeStatement(const Database& database, const GridQuery& query) {
    return WholeGridStatement(database, query);
}

// The values are bound by position, so their order must match the statement: the query's own
// values, the keys of the last row held, the bounds, and the limit for a page only.
QVector<QVector<QVariant>> SqlGridModel::readRows(Reach reach, const QVariantList& bounds,
                                                  int limit) {
    const bool after = !rows_.isEmpty();
    QSqlQuery query = db_->prepare(GridStatement(*db_, query_, after, reach));
    query.setForwardOnly(true);
    for (const QVariant& value : query_.values)
        query.addBindValue(value);
    if (after) {
        const QVector<QVariant>& last = rows_.constLast();
        // The first order key is bound once by itself and again in the loop: last keys A and 7
        // bind as A, A, 7.
        query.addBindValue(last.at(columns_));
        for (int key = 0; key < query_.order.size(); ++key)
            query.addBindValue(last.at(columns_ + key));
    }
    for (const QVariant& bound : bounds)
        query.addBindValue(bound);
    if (reach == Page)
        query.addBindValue(limit);
    db_->exec(query);
    const QSqlRecord record = query.record();
    const int width = record.count();
    // The first read after runQuery learns the width: a result of 7 fields with 2 order keys shows
    // 5 columns. Later reads keep it.
    if (columns_ == 0) {
        columns_ = width - int(query_.order.size());
        for (int column = 0; column < columns_; ++column)
            fieldNames_ << record.fieldName(column);
    }
    QVector<QVector<QVariant>> rows;
    while (query.next()) {
        QVector<QVariant> row(width);
        for (int column = 0; column < width; ++column)
            row[column] = query.value(column);
        rows.append(std::move(row));
    }
    return rows;
}

void SqlGridModel::appendRows(QVector<QVector<QVariant>> rows, bool announce) {
    // An empty read must stop here, because beginInsertRows needs a last row that is not before
    // the first. With 256 rows held and 10 new ones it announces 256 to 265.
    if (rows.isEmpty())
        return;
    const int first = int(rows_.size());
    if (announce)
        beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    rows_ += std::move(rows);
    if (announce)
        endInsertRows();
}

void SqlGridModel::fetch(Reach reach, const QVariantList& bounds, int limit) {
    try {
        QVector<QVector<QVariant>> rows = readRows(reach, bounds, limit);
        if (reach == Page)
            atEnd_ = rows.size() < limit;
        else if (reach == ToTheEnd)
            atEnd_ = true;
        readFailed_ = false;
        appendRows(std::move(rows), true);
    } catch (const DbError& error) {
        // The grid shows what it has; the screen tells the failure.
        atEnd_ = true;
        readFailed_ = true;
        emit readFailure(error);
    }
}

void SqlGridModel::runQuery(Database& database, GridQuery query) {
    // Stays true until the function is left, so canFetchMore also refuses while endResetModel
    // notifies the views.
    const QScopedValueRollback resetting(resetting_, true);
    beginResetModel();
    // A read that fails (a lost connection) leaves the grid showing what it showed, so the
    // next action after the database is back still has its rows to work on.
    Database* const shownDb = db_;
    GridQuery shownQuery = query_;
    QVector<QVector<QVariant>> shownRows = rows_;
    const int shownColumns = columns_;
    const QStringList shownNames = fieldNames_;
    const bool shownAtEnd = atEnd_;
    db_ = &database;
    query_ = std::move(query);
    rows_.clear();
    columns_ = 0;
    fieldNames_.clear();
    atEnd_ = true;
    try {
        QVector<QVector<QVariant>> rows = readRows(Page, {}, kPageSize);
        atEnd_ = rows.size() < kPageSize;
        readFailed_ = false;
        appendRows(std::move(rows), false);
    } catch (...) {
        // When no query was shown before, the new database is kept, so db_ does not go back to
        // null.
        db_ = shownDb ? shownDb : &database;
        query_ = std::move(shownQuery);
        rows_ = std::move(shownRows);
        columns_ = shownColumns;
        fieldNames_ = shownNames;
        atEnd_ = shownAtEnd;
        // The reset is closed before the exception goes on, so that views are never left inside an
        // open reset.
        endResetModel();
        throw;
    }
    endResetModel();
}

// Looks through the rows held first, comparing values as text. Otherwise it asks the database for
// the record's order keys under the grid's own conditions, and reads on through those keys.
int SqlGridModel::rowOfRecord(int column, const QVariant& value) {
    const auto holds = [&](int row) {
        return rawValue(row, column).toString() == value.toString();
    };
    for (int row = 0; row < rows_.size(); ++row)
        if (holds(row))
            return row;
    if (atEnd_ || column < 0 || column >= columns_)
        return -1;
    // Its order keys, then every row up to it in one statement.
    QStringList conditions = GridConditions(query_);
    conditions << fieldNames_.at(column) + QStringLiteral(" = ?");
    QVariantList values = query_.values;
    values << value;
    QVariantList keys;
    try {
        QSqlQuery query = db_->run(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                       .arg(GridOrderKeys(*db_, query_).join(QStringLiteral(", ")),
                                            query_.table, conditions.join(QStringLiteral(" AND "))),
                                   values);
        if (!query.next())
            return -1;
        for (int key = 0; key < query_.order.size(); ++key)
            keys << query.value(key);
    } catch (const DbError&) {
        return -1;
    }
    const int from = int(rows_.size());
    // A failure in here is reported by fetch itself and adds no rows, so the search below then
    // ends with -1. Only the rows from the old count on are new.
    fetch(ThroughKeys, keys);
    for (int row = from; row < rows_.size(); ++row)
        if (holds(row))
            return row;
    return -1;
}

QString SqlGridModel::firstKey(int row) const {
    return rows_.at(row).at(columns_).toString();
}

int SqlGridModel::firstRowFrom(const QString& text) {
    // The rows are read in key order: while the last one read is below the text, the rest up to
    // the text comes in one statement, then a page that starts with the first row at or after it.
    if (!atEnd_ && (rows_.isEmpty() || firstKey(int(rows_.size()) - 1) < text)) {
        fetch(BelowText, {text});
        // Skipped when the read before it failed, as fetch then sets atEnd_.
        if (!atEnd_)
            fetch(Page, {});
    }
    int low = 0;
    int high = int(rows_.size());
    // Halves the range until low is the first row not below the text; this relies on the rows
    // being in character code order. For keys A, C, E and text D it tries C, then E, and returns
    // 2. When all are below, it returns the row count.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (firstKey(middle) < text)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace kdt
