#pragma once

#include "core/Database.h"

#include <QSqlQueryModel>

namespace kdt {

// Base of the account grids' models: runs a prepared statement with bound values and reads all
// its rows at once, inside one reset. (Read in batches, the rows would be announced inside the
// reset and again from nested reads, which views and model checkers take for a broken model.)
class SqlGridModel : public QSqlQueryModel {
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;

protected:
    void runQuery(Database& database, const QString& sql, const QVariantList& values);
};

} // namespace kdt
