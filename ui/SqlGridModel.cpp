#include "ui/SqlGridModel.h"

#include "ui/ShowMessage.h"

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
        fetchPage(nullptr);
}

void SqlGridModel::fetchAll() {
    while (canFetchMore())
        fetchPage(nullptr);
}

namespace {
// The statement of a grid's rows: after the row whose order keys are bound (a page), below a
// bound text in the first key, at most a bound number of rows.
QString gridStatement(const Database& db, const GridQuery& query, bool afterLastRow, bool belowText,
                      bool limited) {
    QStringList keys;
    for (const GridQuery::Key& key : query.order)
        keys << (key.text ? db.textByCharacterCode(key.expression) : key.expression);
    QStringList conditions;
    if (!query.condition.isEmpty())
        conditions << QLatin1Char('(') + query.condition + QLatin1Char(')');
    if (afterLastRow) {
        QStringList placeholders;
        for (int i = 0; i < keys.size(); ++i)
            placeholders << QStringLiteral("?");
        conditions << QStringLiteral("(%1) > (%2)")
                          .arg(keys.join(QStringLiteral(", ")),
                               placeholders.join(QStringLiteral(", ")));
    }
    if (belowText)
        conditions << keys.first() + QStringLiteral(" < ?");
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                      .arg(query.columns, keys.join(QStringLiteral(", ")), query.table);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    if (limited)
        sql += QStringLiteral(" LIMIT ?");
    return sql;
}
} // namespace

QString SqlGridModel::wholeStatement(const Database& database, const GridQuery& query) {
    return gridStatement(database, query, false, false, false);
}

QVector<QVector<QVariant>> SqlGridModel::readRows(const QString* below) {
    const bool after = !rows_.isEmpty();
    QSqlQuery query =
        db_->prepare(gridStatement(*db_, query_, after, below != nullptr, below == nullptr));
    query.setForwardOnly(true);
    for (const QVariant& value : query_.values)
        query.addBindValue(value);
    if (after) {
        const QVector<QVariant>& last = rows_.constLast();
        for (int key = 0; key < query_.order.size(); ++key)
            query.addBindValue(last.at(columns_ + key));
    }
    if (below)
        query.addBindValue(*below);
    else
        query.addBindValue(kPageSize);
    db_->exec(query);
    const QSqlRecord record = query.record();
    const int width = record.count();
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
    if (rows.isEmpty())
        return;
    const int first = int(rows_.size());
    if (announce)
        beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    rows_ += std::move(rows);
    if (announce)
        endInsertRows();
}

void SqlGridModel::fetchPage(const QString* below) {
    try {
        QVector<QVector<QVariant>> rows = readRows(below);
        if (!below)
            atEnd_ = rows.size() < kPageSize;
        appendRows(std::move(rows), true);
    } catch (const DbError& error) {
        // The grid shows what it has; the failure is told once the view has done its work.
        atEnd_ = true;
        QTimer::singleShot(0, [message = error.message()] {
            ShowMessage(message, MsgExclamation, QStringLiteral("KDT Subscriptions"));
        });
    }
}

void SqlGridModel::runQuery(Database& database, GridQuery query) {
    const QScopedValueRollback resetting(resetting_, true);
    beginResetModel();
    db_ = &database;
    query_ = std::move(query);
    rows_.clear();
    columns_ = 0;
    fieldNames_.clear();
    atEnd_ = true;
    try {
        QVector<QVector<QVariant>> rows = readRows(nullptr);
        atEnd_ = rows.size() < kPageSize;
        appendRows(std::move(rows), false);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

QString SqlGridModel::firstKey(int row) const {
    return rows_.at(row).at(columns_).toString();
}

int SqlGridModel::firstRowFrom(const QString& text) {
    // The rows are read in key order: while the last one read is below the text, the rest up to
    // the text comes in one statement, then a page that starts with the first row at or after it.
    if (!atEnd_ && (rows_.isEmpty() || firstKey(int(rows_.size()) - 1) < text)) {
        fetchPage(&text);
        if (!atEnd_)
            fetchPage(nullptr);
    }
    int low = 0;
    int high = int(rows_.size());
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
