#pragma once

// The reference of a grid screen's opening: a bare QTableView over a QSqlQueryModel of the same
// query, left to fetch the way Qt does by itself (a first batch, more only when scrolled). That
// is lazy on SQLite only: Qt's PostgreSQL driver reads a whole result when the statement runs, so
// there the reference's statement asks for the first page alone (LIMIT of a grid's page), the
// rows a lazy grid would show first.

#include "core/Database.h"
#include "ui/SqlGridModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQueryModel>
#include <QTableView>
#include <algorithm>
#include <functional>

namespace kdt::bench {

inline void openBareGrid(Database& db, const GridQuery& grid) {
    const bool readsWholeResult = db.engine() == Engine::PostgreSQL;
    QSqlQuery query = db.prepare(readsWholeResult ? GridStatement(db, grid, false, GridQuery::Page)
                                                  : SqlGridModel::wholeStatement(db, grid));
    for (const QVariant& value : grid.values)
        query.addBindValue(value);
    if (readsWholeResult)
        query.addBindValue(SqlGridModel::kPageSize);
    db.exec(query);
    QSqlQueryModel model;
    model.setQuery(std::move(query));
    QTableView view;
    view.setModel(&model);
    view.resize(1024, 700);
    view.show();
    QCoreApplication::processEvents();
}

// The median time of an action in milliseconds, after one run to warm the caches.
inline double medianMs(const std::function<void()>& action, int runs = 9) {
    action();
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace kdt::bench
