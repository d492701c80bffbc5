#pragma once
// Rows the tests add as a desk would store them, numbered as the desk numbers them.
#include "core/Database.h"

#include <QString>
#include <QVariantMap>

namespace kdt::test {

// A client (Kontakt 0) of that name; `more` adds columns or overrides Kontakt. Returns its id.
qint32 addClient(Database& db, const QString& naam, const QString& voornaam = QString(),
                 const QVariantMap& more = {});

} // namespace kdt::test
