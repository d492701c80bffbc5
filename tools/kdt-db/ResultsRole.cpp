#include "tools/kdt-db/ResultsRole.h"

#include "results/store/ResultsImport.h"
#include "tools/kdt-db/PortalRole.h"

namespace kdt {

void CreateResultsRole(Database& database, const QString& role, const QString& password) {
    if (!IsPlainRoleName(role))
        throw DbError(QStringLiteral("The role name must be lower-case letters, digits and _."));
    Transaction transaction(database);
    // The name and the password reach the server as bound values; format() quotes them into
    // the statements, which take no parameters of their own.
    database.scalar(QStringLiteral("SELECT set_config('kdt.results_role', ?, true)"), {role});
    database.scalar(QStringLiteral("SELECT set_config('kdt.results_password', ?, true)"),
                    {password});
    database.run(QStringLiteral(
        "DO $$ DECLARE r text := current_setting('kdt.results_role'); "
        "p text := current_setting('kdt.results_password'); BEGIN "
        "IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN "
        "EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', r, p); "
        "ELSE EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', r, p); END IF; "
        "EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %I', r); "
        "EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), r); "
        "EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', r); END $$"));
    database.scalar(QStringLiteral("SELECT set_config('kdt.results_password', '', true)"));
    // Table and column names come from this program, never from typed text.
    const QString quotedRole =
        database.scalar(QStringLiteral("SELECT quote_ident(?)"), {role}).toString();
    database.run(QStringLiteral("GRANT SELECT (%1) ON Duiven TO %2")
                     .arg(resultsPigeonColumns().join(QStringLiteral(", ")), quotedRole));
    database.run(
        QStringLiteral("GRANT SELECT ON SchemaInfo, LosplaatsCodering TO %1").arg(quotedRole));
    database.run(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO %2")
                     .arg(resultsWrittenTables().join(QStringLiteral(", ")), quotedRole));
    // Every write to those tables counts itself in RaceChange, as the role that writes.
    database.run(QStringLiteral("GRANT SELECT, UPDATE ON RaceChange TO %1").arg(quotedRole));
    transaction.commit();
}

} // namespace kdt
