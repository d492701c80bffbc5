#include "core/Schema.h"

#include <QFile>
#include <QStringList>

namespace kdt {

QStringList scriptStatements(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The delivered script %1 is missing.").arg(resource));
    QStringList statements;
    QString current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    return statements;
}

void installSchema(Database& database, bool fixedRows) {
    Transaction transaction(database);
    database.installCollations();
    for (const QString& statement : scriptStatements(QStringLiteral(":/db/schema.sql")))
        database.run(statement);
    if (fixedRows)
        for (const QString& statement : scriptStatements(QStringLiteral(":/db/fixed_rows.sql")))
            database.run(statement);
    transaction.commit();
}

} // namespace kdt
