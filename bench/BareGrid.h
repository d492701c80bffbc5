#pragma once

// The reference of a grid screen's opening: a bare QTableView over a QSqlQueryModel of the same
// query, left to fetch the way Qt does by itself (a first batch, more only when scrolled).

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
    QSqlQuery query = db.prepare(SqlGridModel::wholeStatement(db, grid));
    for (const QVariant& value : grid.values)
        query.addBindValue(value);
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
