// kdt-db upgrade: brings a database to the layout this release needs.
#include "core/Schema.h"
#include "tools/kdt-db/Command.h"

namespace kdt::kdtdb {

// Moves an existing database up to kSchemaVersion and reports the step. The target is parsed and
// opened and its version read; that number alone decides whether the command refuses, has nothing
// to do or calls upgradeSchema. Rows that block the change come back as conflicts and are listed,
// while a database failure arrives as DbError; both return 1. A wrong number of arguments returns
// 2.
int upgradeCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser, command, {targetHelp()});
    processArguments(parser, command, arguments);
    if (parser.positionalArguments().size() != 1) {
        err() << "kdt-db upgrade: " << KdtDb::tr("give one TARGET (see --help).") << "\n";
        return 2;
    }
    DatabaseTarget target;
    if (!parseExistingTarget(parser.positionalArguments().first(), &target))
        return 1;
    Database database;
    if (!openTarget(target, database))
        return 1;
    const int version = database.schemaVersion();
    // Zero or less means that no layout version was found, so the database is left alone rather
    // than given tables.
    if (version <= 0) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 is not a registration desk database; nothing was changed.")
                     .arg(target.describe())
              << "\n";
        return 1;
    }
    // Upgrades go one way: a newer layout is refused, and only a lower version gets past this test
    // and the next.
    if (version > kSchemaVersion) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 has layout version %2, newer than this release knows (%3); "
                           "nothing was changed.")
                     .arg(target.describe())
                     .arg(version)
                     .arg(kSchemaVersion)
              << "\n";
        return 1;
    }
    // Exit code 0, so running the command twice is no error.
    if (version == kSchemaVersion) {
        out() << KdtDb::tr("%1 has layout version %2 already; nothing to do.")
                     .arg(target.describe())
                     .arg(version)
              << "\n";
        return 0;
    }
    try {
        const SchemaUpgrade upgrade = upgradeSchema(database);
        // Conflicts are a normal return value, not an exception, so they must be looked at before
        // the success message.
        if (!upgrade.conflicts.isEmpty()) {
            err() << "kdt-db: "
                  << KdtDb::tr("%1 cannot go from layout version %2 to %3 while these rows are "
                               "in the way (nothing was changed):")
                         .arg(target.describe())
                         .arg(version)
                         .arg(kSchemaVersion)
                  << "\n";
            for (const QString& line : upgrade.conflicts)
                err() << "  " << line << "\n";
            return 1;
        }
    } catch (const DbError& e) {
        err() << "kdt-db: " << e.message() << "\n" << KdtDb::tr("Nothing was changed.") << "\n";
        return 1;
    }
    out() << KdtDb::tr("Upgraded %1 from layout version %2 to %3.")
                 .arg(target.describe())
                 .arg(version)
                 .arg(kSchemaVersion)
          << "\n";
    return 0;
}

} // namespace kdt::kdtdb
