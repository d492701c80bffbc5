#pragma once

#include "core/Database.h"
#include "ui/SqlGridModel.h"

#include <QSqlQueryModel>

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

// The client chooser's list: Naam, Voornaam and IDklant of the clients (Kontakt 0) or contacts
// (1) in the client order.
class ClientChoiceModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column { Naam, Voornaam, IDklant };

    explicit ClientChoiceModel(Database& database, QObject* parent = nullptr)
        : SqlGridModel(parent), db_(database) {}
    void refresh(qint32 kontakt);
    // The first row whose last name, ignoring case, is at or after the text; rowCount() when
    // there is none. Searches the list as shown (reading on to the row when it is not read yet),
    // so a client added meanwhile at another workstation shifts nothing.
    int firstRowAtOrAfter(const QString& text);
    qint32 idAt(int row) const { return rawValue(row, IDklant).toInt(); }

private:
    Database& db_;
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
