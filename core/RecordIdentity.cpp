#include "core/RecordIdentity.h"

#include <QCoreApplication>
#include <QStringList>

namespace kdt {

namespace {
struct NumberedInfo {
    const char* table;
    const char* id;
    const char* maxStatement;
};

const NumberedInfo& info(Numbered table) {
    static const NumberedInfo infos[] = {
        {"Duiven", "IDDuif", "SELECT MAX(IDDuif) as Laatste FROM Duiven"},
        {"Inschrijving", "IDInschrijving",
         "SELECT MAX(IDinschrijving) as Laatste from Inschrijving"},
        {"Eigenaar", "IDEigenaar", "SELECT MAX(IDeigenaar) as Laatste from Eigenaar"},
        {"Hok", "IDHok", "SELECT Max(IDHok) as Laatste from Hok"},
        {"RekeningCourant", "IDrekening",
         "SELECT MAX(IDrekening) as Laatste from RekeningCourant "},
        {"InternetMessage", "IDmessage", "SELECT Max(IDmessage) as laatste from InternetMessage"},
        {"Klanten", "IDklant", "SELECT MAX(IDKlant) AS Laatste FROM Klanten"},
        {"PortalAccess", "IDPortalAccess", "SELECT MAX(IDPortalAccess) FROM PortalAccess"},
    };
    return infos[static_cast<int>(table)];
}

bool isPlainName(const QString& name) {
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return !name.isEmpty();
}

} // namespace

void lockForNumbering(Database& database, Numbered table) {
    // SQLite took its write lock with BEGIN IMMEDIATE; PostgreSQL locks the one table against
    // other numbering, so readers and changes of its rows go on while a second desk waits for
    // the number.
    database.lockForNumbering(tableName(table));
}

QString tableName(Numbered table) {
    return QLatin1String(info(table).table);
}
QString idField(Numbered table) {
    return QLatin1String(info(table).id);
}

qint32 NextId(Database& database, Numbered table) {
    const QVariant highest = database.scalar(QLatin1String(info(table).maxStatement));
    return highest.isNull() ? 1 : highest.toInt() + 1;
}

QString nextIdExpression(Numbered table) {
    // The highest alone in its own subquery, which both engines read off the end of the index.
    return QStringLiteral("COALESCE((SELECT MAX(%1) FROM %2), 0) + 1")
        .arg(idField(table), tableName(table));
}

qint32 insertNumbered(Database& database, Numbered table, const QVariantMap& fields) {
    QStringList names{idField(table)};
    QStringList marks{nextIdExpression(table)};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!isPlainName(it.key()))
            throw DbError(QCoreApplication::translate("RecordIdentity", "Invalid field name %1")
                              .arg(it.key()));
        names << it.key();
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                            .arg(tableName(table), names.join(QLatin1String(", ")),
                                 marks.join(QLatin1String(", ")), idField(table));
    // The table stays locked to the end of the transaction, so a second writer waits for the
    // number; the rows of a list written together are numbered on from the first, each seeing
    // the ones before it.
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        values << it.value();
    Transaction transaction(database);
    database.keep(sql);
    database.lockForNumbering(tableName(table));
    const qint32 id = database.runKept(sql, values).value(0).toInt();
    // A writer that counts numbers on itself in the same transaction goes on after this one.
    database.numberTaken(tableName(table), id);
    transaction.commit();
    return id;
}

void LogChange(Database& database, qint32 idRecord, const QString& tableName, bool transmitted,
               bool acknowledged, const QString& action) {
    // Written as the change commits: every desk then takes the change messages' numbering lock
    // last, holding it waits for no other table or row, and no desk can deadlock on it (a
    // pigeon entry holding it while waiting for a subscription that waits for a client row
    // whose editor waits for it).
    const QVariantMap fields{{QStringLiteral("IDrecord"), idRecord},
                             {QStringLiteral("TabelNaam"), tableName},
                             {QStringLiteral("TX"), transmitted},
                             {QStringLiteral("Ack"), acknowledged},
                             {QStringLiteral("Actie"), action}};
    database.beforeCommit(
        [&database, fields] { insertNumbered(database, Numbered::InternetMessage, fields); });
}

} // namespace kdt
