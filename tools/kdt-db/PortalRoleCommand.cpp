// kdt-db portal-role: the PostgreSQL role the portal connects as.
#include "core/Schema.h"
#include "tools/kdt-db/Command.h"
#include "tools/kdt-db/PortalRole.h"

namespace kdt::kdtdb {

// The checks run from cheap to costly: the number of arguments, the target's text, the engine, the
// role's name and the password, and only then the connection and the layout version. A wrong
// number of arguments returns 2, any later refusal 1.
int portalRoleCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser, command,
             {QStringLiteral("postgresql://user@host:port/dbname"),
              KdtDb::tr("the role's name: lower-case letters, digits and _")});
    processArguments(parser, command, arguments);
    if (parser.positionalArguments().size() != 2) {
        err() << "kdt-db portal-role: " << KdtDb::tr("give TARGET and ROLE (see --help).") << "\n";
        return 2;
    }
    DatabaseTarget target;
    // parseExistingTarget has already printed its reason when it returns false, as openTarget does
    // below, so nothing is added here.
    if (!parseExistingTarget(parser.positionalArguments().at(0), &target))
        return 1;
    const QString role = parser.positionalArguments().at(1);
    if (target.engine != Engine::PostgreSQL) {
        err() << "kdt-db: "
              << KdtDb::tr("roles are a PostgreSQL matter; on SQLite the portal reads the file "
                           "with the rights of its user. Nothing was changed.")
              << "\n";
        return 1;
    }
    // CreatePortalRole makes the same check and throws; made here as well, it stops a bad name
    // before the password lookup and the connection, with a translated message.
    if (!IsPlainRoleName(role)) {
        err() << "kdt-db: "
              << KdtDb::tr("the role name must be lower-case letters, digits and _ (at most 63); "
                           "nothing was changed.")
              << "\n";
        return 1;
    }
    // An engaged value is never empty, because both the environment variable and the file entry
    // are passed over when they are; testing for a missing value is enough.
    const std::optional<QString> password = PortalRolePassword(target, role);
    if (!password) {
        err() << "kdt-db: "
              << KdtDb::tr("no password for %1: set KDT_PORTAL_PASSWORD, or add a line for it to "
                           "~/.pgpass (host:port:database:%1:password). Nothing was changed.")
                     .arg(role)
              << "\n";
        return 1;
    }
    Database database;
    if (!openTarget(target, database))
        return 1;
    // The versions must be equal, so a newer layout is refused as well as an older one. The grants
    // name fixed tables and columns, which another layout need not have.
    if (database.schemaVersion() != kSchemaVersion) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 does not have layout version %2 (kdt-db upgrade first); nothing "
                           "was changed.")
                     .arg(target.describe())
                     .arg(kSchemaVersion)
              << "\n";
        return 1;
    }
    try {
        // The list holds the portal's own tables that were found and granted. With both present
        // the message ends in "PortalSession, PortalTry"; with none the shorter message is used.
        const QStringList writable = CreatePortalRole(database, role, *password);
        out() << (writable.isEmpty()
                      ? KdtDb::tr("The role %1 reads the portal's data of %2.")
                            .arg(role, target.describe())
                      : KdtDb::tr("The role %1 reads the portal's data of %2 and writes %3.")
                            .arg(role, target.describe(), writable.join(QStringLiteral(", "))))
              << "\n";
    } catch (const DbError& e) {
        // The exception left CreatePortalRole before its commit, which is what the second sentence
        // of the message rests on.
        err() << "kdt-db: " << e.message() << "\n" << KdtDb::tr("Nothing was changed.") << "\n";
        return 1;
    }
    return 0;
}

} // namespace kdt::kdtdb
