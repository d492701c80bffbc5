#pragma once

#include "clients/store/ClientStore.h"
#include "core/Database.h"
#include "ui/SqlGridModel.h"

#include <QSqlQueryModel>
#include <algorithm>

namespace kdt {

// The representatives (Vertegenwoordiger) in name order, for the client screen's " Contact " list.
class RepresentativeModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum Column { Adres, Commisie, Gemeente, IDVT, Naam };

    explicit RepresentativeModel(QObject* parent = nullptr) : QSqlQueryModel(parent) {}
    void refresh(Database& database);
    // The row of the representative, or -1.
    int rowOf(qint32 idvt) const;
    qint32 idAt(int row) const;
};

// The client chooser's list: Naam, Voornaam, klantnummer, Gemeente and IDklant of the clients
// (Kontakt 0) or contacts (1) in the client order. It holds a stretch of the list around the row
// it was last placed on, each read one seek on the index of that order: so a name is found in as
// little time at 20,000 clients as at 20. It reads on as the grid scrolls down (fetchMore) and
// back as it reaches the top (readBefore), and knows roughly where in the whole list the
// stretch lies (the rank of its first row, counted on the index as it is read).
class ClientChoiceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Naam, Voornaam, KlantNummer, Gemeente, IDklant };
    // Rows read from the place of a search until the grid says how many it shows, and the rows
    // read before the end of the list when a text is past its last name.
    static constexpr int kRowsFrom = 32;
    static constexpr int kRowsBefore = 16;
    // Rows read at a time on scrolling.
    static constexpr int kPageSize = 128;

    explicit ClientChoiceModel(Database& database, QObject* parent = nullptr);
    // Reads the list from its first row. A failure throws DbError and leaves the grid empty.
    void refresh(qint32 kontakt);
    // The first row whose last name, ignoring case, is at or after the text; rowCount() when
    // there is none. When the rows held do not show where that row is, the list is read again
    // around it (the rows held before it are dropped).
    int firstRowAtOrAfter(const QString& text);
    // Reads the list from the client on; returns its row, or -1 when the list does not hold it
    // (the rows held stay). A failure throws DbError and leaves the rows held.
    int placeAtClient(qint32 id);
    // Reads the list from the row with `rank` rows before it; returns that row. A failure throws
    // DbError and leaves the rows held.
    int placeAtRank(qint64 rank);
    qint32 idAt(int row) const;
    // The rows a search reads from the found name on: as many as the grid shows and one more.
    void setRowsShown(int rows) { rowsFrom_ = std::max(rows + 1, 8); }
    int rowsFrom() const { return rowsFrom_; }
    // Whether the first row held is the list's first.
    bool atListStart() const { return atStart_; }
    // How many rows of the whole list come before the first row held, and how many it holds,
    // as counted when they were read.
    qint64 firstRowRank() const { return firstRank_; }
    qint64 listSize() const { return std::max<qint64>(listSize_, firstRank_ + rows_.size()); }
    // Reads up to a page of the rows before the first one held, in front of it. Returns how many
    // rows came.
    int readBefore();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

signals:
    // A read of further rows failed (the grid shows what it has); the chooser shows it.
    void readFailure(const kdt::DbError& error);

private:
    // Shows the rows around the first name at or after the upper-case text in place of what was
    // shown; returns the row of that name. A failure throws DbError and leaves the rows shown.
    int placeAt(const QString& upperName);
    // Shows the rows from the row of these order keys on; returns 0.
    int placeAtKeys(const QVariantList& keys);
    void showRows(QVector<QVector<QVariant>> rows);
    // The first row held whose first key is at or after the upper-case name (binary search).
    int heldRowAtOrAfter(const QString& upperName) const;
    QVariantList keysOf(int row) const;
    QString firstKey(int row) const;
    // A failed read of further rows: signalled, the search goes on through the rows held.
    void tellReadFailure(const DbError& error);

    Database& db_;
    ChooserSearch search_;
    qint32 kontakt_ = 0;
    int rowsFrom_ = kRowsFrom;
    // The upper-case text the rows held were placed on (empty: the list's start).
    QString placedName_;
    bool placedOnText_ = true;        // false: placed on a client or a rank, not on a text
    QVector<QVector<QVariant>> rows_; // the columns, then the order keys
    bool atStart_ = true;
    bool atEnd_ = true;
    qint64 firstRank_ = 0;
    qint64 listSize_ = 0;
    // While rows are being shown or added: views and checkers that react to the change do not
    // start another one inside it.
    bool changing_ = false;
};

// The client screen's way through the records: the IDklant of the clients (or contacts) in the
// client order, read a page at a time as the screen moves on.
class ClientIdList : public SqlGridModel {
    Q_OBJECT
public:
    using SqlGridModel::SqlGridModel;
    void refresh(Database& database, qint32 kontakt);
    qint32 idAt(int row) const { return rawValue(row, 0).toInt(); }
    // The row of the client, reading on until it is found; -1 when the list does not hold it.
    int rowOf(qint32 id);
    // Makes sure the row is read when the list has it; returns the row, or the last row when the
    // list ends before it.
    int reach(int row);
};

} // namespace kdt
