/*
 * Builds the SQL that spells a ring code backwards and adds it to Duiven as a generated column
 * with an index.
 */
#include "core/RingSearchKey.h"

#include <QStringList>

namespace kdt {

QString reversedRingCodeExpression() {
    QStringList characters;
    // Positions past the end of a code yield empty text, so "123" gives seventeen empty pieces,
    // then "321".
    for (int position = 20; position >= 1; --position)
        characters << QStringLiteral("substr(RingCode, %1, 1)").arg(position);
    return characters.join(QLatin1String(" || "));
}

void addRingSearchKey(Database& database) {
    Transaction transaction(database);
    // Comes first because the column added next names a collation.
    database.installCollations();
    database.addGeneratedColumn(QStringLiteral("Duiven"), QStringLiteral("RingCodeOmgekeerd"),
                                QStringLiteral("VARCHAR(20) COLLATE \"binary\""),
                                reversedRingCodeExpression());
    database.run(QStringLiteral("CREATE INDEX Duiven_RingOmgekeerd ON Duiven "
                                "(RingCodeOmgekeerd, Landcode, Jaar, RingCode, IDDuif)"));
    transaction.commit();
}

} // namespace kdt
