/*
 * Finds the password for a PostgreSQL role and gives that role a fixed set of rights on the
 * database. The password lookup tries an environment variable and then the lines of a password
 * file, and changes nothing. CreatePortalRole does its work inside one transaction: it creates or
 * alters the role, revokes its rights on the tables, and then grants anew from the three lists of
 * columns and tables. Those lists therefore decide what the role may do, and the revoking has to
 * come before the granting.
 */
#include "tools/kdt-db/PortalRole.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace kdt {

// The names go unquoted into a GRANT on Klanten, so PostgreSQL folds them to lower case. A name
// added here becomes readable to the role the next time the role is set up.
QStringList PortalClientColumns() {
    return {QStringLiteral("IDklant"),  QStringLiteral("Kontakt"),  QStringLiteral("klantnummer"),
            QStringLiteral("Naam"),     QStringLiteral("Voornaam"), QStringLiteral("Adres"),
            QStringLiteral("Postcode"), QStringLiteral("Gemeente"), QStringLiteral("Provincie"),
            QStringLiteral("Land"),     QStringLiteral("Taal")};
}

// Every table listed must exist: they are granted in one statement, and one missing table makes it
// fail.
QStringList PortalReadTables() {
    return {QStringLiteral("SchemaInfo"),
            QStringLiteral("Kleur"),
            QStringLiteral("Geslacht"),
            QStringLiteral("Status"),
            QStringLiteral("Hok"),
            QStringLiteral("Duiven"),
            QStringLiteral("Eigenaar"),
            QStringLiteral("Inschrijving"),
            QStringLiteral("BoekingCodes"),
            QStringLiteral("BTW"),
            QStringLiteral("RekeningCourant"),
            QStringLiteral("LosplaatsCodering"),
            QStringLiteral("Losplaats"),
            QStringLiteral("Wedstrijd"),
            QStringLiteral("WedstrijdDetail"),
            QStringLiteral("PortalAccess"),
            QStringLiteral("RaceChange")};
}

// Unlike the read tables these may be absent; CreatePortalRole looks for each before granting.
QStringList PortalOwnTables() {
    return {QStringLiteral("PortalSession"), QStringLiteral("PortalTry")};
}

bool IsPlainRoleName(const QString& name) {
    // One first character and up to 62 more make 63, the longest name PostgreSQL keeps by default.
    // An empty name, "Portal" and "1role" do not match.
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    return plain.match(name).hasMatch();
}

namespace {
// The fields of a password file line; "\:" and "\\" stand for ":" and "\".
QStringList passwordFileFields(const QString& line) {
    // Starting with one empty field means a line without a colon gives one field, and a colon at
    // the end gives an empty last one. The line "a\:b:c" yields "a:b" and "c".
    QStringList fields{QString()};
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // The character after a backslash is taken as it is and skipped by the loop, so an escaped
        // colon does not split. A backslash at the very end has nothing to escape and is kept.
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            fields.last() += line.at(++i);
        else if (c == QLatin1Char(':'))
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

bool fieldMatches(const QString& field, const QString& value) {
    return field == QLatin1String("*") || field == value;
}
} // namespace

std::optional<QString> PortalRolePassword(const DatabaseTarget& target, const QString& role) {
    const QString fromEnvironment = qEnvironmentVariable("KDT_PORTAL_PASSWORD");
    // A variable that is set but empty counts as not set, and the password file is tried.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return PasswordFileEntry(target, role);
}

std::optional<QString> PasswordFileEntry(const DatabaseTarget& target, const QString& role) {
    QString fileName = qEnvironmentVariable("PGPASSFILE");
    if (fileName.isEmpty())
        fileName = QDir::home().filePath(QStringLiteral(".pgpass"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // A target without a host is looked up as "localhost", so that is what its line in the file
    // must say.
    const QString host = target.host.isEmpty() ? QStringLiteral("localhost") : target.host;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = passwordFileFields(line);
        // Host, port, database, role and password make five. A password with an unescaped colon
        // gives six fields, and the line is passed over.
        if (fields.size() != 5)
            continue;
        // The first matching line wins, so a line with "*" placed above a more specific one hides
        // it. A match with an empty password does not count, and the search goes on.
        if (fieldMatches(fields[0], host) &&
            fieldMatches(fields[1], QString::number(target.port)) &&
            fieldMatches(fields[2], target.databaseName) && fieldMatches(fields[3], role) &&
            !fields[4].isEmpty())
            return fields[4];
    }
    return std::nullopt;
}

QStringList CreatePortalRole(Database& database, const QString& role, const QString& password) {
    // Checked before the transaction starts, so a refused name sends nothing to the server.
    if (!IsPlainRoleName(role))
        throw DbError(QStringLiteral("The role name must be lower-case letters, digits and _."));
    Transaction transaction(database);
    // The names and the password reach the server as bound values; format() quotes them into
    // the statements, which take no parameters of their own.
    database.scalar(QStringLiteral("SELECT set_config('kdt.portal_role', ?, true)"), {role});
    // The last argument, true, limits the setting to the current transaction, which is why the
    // transaction must already be open.
    database.scalar(QStringLiteral("SELECT set_config('kdt.portal_password', ?, true)"),
                    {password});
    database.run(QStringLiteral(
        "DO $$ DECLARE r text := current_setting('kdt.portal_role'); "
        "p text := current_setting('kdt.portal_password'); BEGIN "
        "IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN "
        "EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', r, p); "
        "ELSE EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', r, p); END IF; "
        "EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %I', r); "
        "EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), r); "
        // Temporary tables would let the role write what nobody reads back; no program of
        // ours makes them, the database's owner keeps the right.
        "EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database()); "
        "EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM %I', current_database(), r); "
        "EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', r); END $$"));
    // The block above has used the password by now, so the setting is overwritten and the later
    // statements run without it.
    database.scalar(QStringLiteral("SELECT set_config('kdt.portal_password', '', true)"));
    // Table and column names come from this program, never from typed text.
    const QString quotedRole =
        database.scalar(QStringLiteral("SELECT quote_ident(?)"), {role}).toString();
    // The right covers the listed columns only, so the server refuses the role a SELECT * on
    // Klanten.
    database.run(QStringLiteral("GRANT SELECT (%1) ON Klanten TO %2")
                     .arg(PortalClientColumns().join(QStringLiteral(", ")), quotedRole));
    database.run(QStringLiteral("GRANT SELECT ON %1 TO %2")
                     .arg(PortalReadTables().join(QStringLiteral(", ")), quotedRole));
    QStringList writable;
    for (const QString& table : PortalOwnTables()) {
        // to_regclass gives NULL for an unknown table where a GRANT would raise an error and abort
        // the transaction. The name is lowered because the unquoted one in the GRANT is folded:
        // PortalTry is stored as portaltry.
        if (database.scalar(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"), {table.toLower()})
                .toBool()) {
            database.run(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO %2")
                             .arg(table, quotedRole));
            writable << table;
        }
    }
    // Nothing takes effect before this commit; an exception thrown earlier skips it.
    transaction.commit();
    return writable;
}

} // namespace kdt
