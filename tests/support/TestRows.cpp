/*
 * Builds a client's column values and has insertNumbered store them.
 */
#include "tests/support/TestRows.h"

#include "core/RecordIdentity.h"

namespace kdt::test {

qint32 addClient(Database& db, const QString& naam, const QString& voornaam,
                 const QVariantMap& more) {
    QVariantMap fields{{QStringLiteral("Kontakt"), 0}, {QStringLiteral("Naam"), naam}};
    if (!voornaam.isNull())
        fields.insert(QStringLiteral("Voornaam"), voornaam);
    // Inserted last, so the caller's values replace earlier ones: Kontakt 1 in `more` wins over 0.
    fields.insert(more);
    return insertNumbered(db, Numbered::Klanten, fields);
}

} // namespace kdt::test
