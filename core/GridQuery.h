#pragma once

#include "core/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kdt {

// What a grid lists, as its store describes it. The order's last key must be unique (a record
// number), so that each page starts exactly after the row that ended the one before.
struct GridQuery {
    struct Key {
        QString expression;
        bool text = false; // compared as text, by character code on every engine
    };
    QString columns;     // the shown and hidden columns, in the model's column order
    QString table;       // what FROM names
    QString condition;   // the WHERE condition without the paging; empty for every row
    QVariantList values; // bound to the condition's placeholders, in order
    QList<Key> order;

    // How far a read goes on from the last row read: a page; every row whose first key is below
    // a text; every row up to given order keys; every row left.
    enum Reach { Page, BelowText, ThroughKeys, ToTheEnd };
};

// The order keys as the statements compare them (text keys by character code).
QStringList GridOrderKeys(const Database& database, const GridQuery& query);
// The query's condition in brackets, or none.
QStringList GridConditions(const GridQuery& query);
// The statement of a grid's rows: after the row whose order keys are bound (when `afterLastRow`),
// and as far as `reach` says. Bound in order: the query's values, the last row's keys, then the
// reach's bounds (a text, the keys, or the page's row count).
QString GridStatement(const Database& database, const GridQuery& query, bool afterLastRow,
                      GridQuery::Reach reach);
// The statement of every row at once; its values are the query's.
QString WholeGridStatement(const Database& database, const GridQuery& query);

} // namespace kdt
