#pragma once

#include "core/Database.h"
#include "core/GridQuery.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVector>

namespace kdt {

// Base of the grids' models: reads a page of rows when the grid opens and the next page when
// the grid is scrolled to the end of what it holds, each page one short statement of its own
// (no result set stays open between pages, so no other program waits on this one). Rows once
// read stay as they were read: a row another workstation adds before them does not shift them.
class SqlGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageSize = 256;
    using Reach = GridQuery::Reach;
    using enum GridQuery::Reach;

    explicit SqlGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    // The value of a column of a row read so far.
    QVariant rawValue(int row, int column) const;
    // Reads every row that is left, in one statement.
    void fetchAll();
    // True when the last read of further rows failed: the grid then lists fewer rows than the
    // query has (the failure is signalled by readFailure).
    bool readFailed() const { return readFailed_; }
    // Reads up to so many further rows, in one statement (reading ahead while the user is idle).
    void readAhead(int rows);
    // The row of the record whose column (a record number) holds the value, reading on to it in
    // one statement when it is not read yet; -1 when the grid does not list it.
    int rowOfRecord(int column, const QVariant& value);
    // The first row whose first order key (a text key) is greater than or equal to the text,
    // compared by character code; rowCount() when there is none. Reads the rows up to it first
    // when they are not read yet, in one statement, and a page after it.
    int firstRowFrom(const QString& text);

    // The statement of every row at once, as a bare grid of the same query runs it (benchmarks);
    // its values are the query's.
    static QString wholeStatement(const Database& database, const GridQuery& query);

protected:
    // Shows the first page of the query's rows in place of what was shown. A failure throws
    // DbError and leaves the grid empty.
    void runQuery(Database& database, GridQuery query);

signals:
    // A read of further rows failed (the grid shows what it has). The screen shows it: the model
    // opens no box of its own.
    void readFailure(const kdt::DbError& error);

private:
    // Reads rows after the last one read, as far as `reach` says (`bounds`: the text or the
    // keys). Returns them; a failure throws DbError.
    QVector<QVector<QVariant>> readRows(Reach reach, const QVariantList& bounds, int limit);
    void appendRows(QVector<QVector<QVariant>> rows, bool announce);
    // Reads and shows further rows; a failure is shown to the user and ends the reading.
    void fetch(Reach reach, const QVariantList& bounds, int limit = kPageSize);
    QString firstKey(int row) const;

    Database* db_ = nullptr;
    GridQuery query_;
    int columns_ = 0;
    QStringList fieldNames_;
    QVector<QVector<QVariant>> rows_; // the columns, then the order keys
    bool atEnd_ = true;
    bool readFailed_ = false;
    bool resetting_ = false;
    QHash<int, QVariant> headers_;
};

} // namespace kdt
