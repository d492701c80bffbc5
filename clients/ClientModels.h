#pragma once

#include "core/Database.h"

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

} // namespace kdt
