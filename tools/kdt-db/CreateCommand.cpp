// kdt-db create, demo and bench: the delivered database, empty, with demo data or with large
// benchmark data.
#include "core/Schema.h"
#include "tools/kdt-db/Command.h"
#include "tools/kdt-db/DemoData.h"

#include <QFile>

namespace kdt::kdtdb {

namespace {

// The SQLite file a failed creation left behind is removed.
void removeFailedFile(const QString& text, Database& database) {
    // The connection is closed first, since some systems do not delete a file that is still open.
    // Deleting by path relies on openNewTarget having refused a file that existed before. For
    // PostgreSQL nothing is removed here.
    DatabaseTarget target;
    QString error;
    database.close();
    if (DatabaseTarget::parse(text, &target, &error) && target.engine == Engine::SQLite)
        QFile::remove(target.path);
}

} // namespace

// Serves three rows of the command table; the row's name decides which options exist and what is
// filled in after the schema.
int createCommand(const Command& row, const QStringList& arguments) {
    const QString command = QString::fromLatin1(row.name);
    QCommandLineParser parser;
    describe(parser, row, {targetHelp()});
    BenchSizes sizes;
    // Each option name is paired with a pointer to its field in sizes, so registering the options
    // and reading them use one list. The fields still hold their defaults when the help text
    // quotes them.
    const QList<std::pair<QString, int*>> sizeOptions{{"clients", &sizes.clients},
                                                      {"pigeons", &sizes.pigeons},
                                                      {"subscriptions", &sizes.subscriptions},
                                                      {"entries", &sizes.entries},
                                                      {"results", &sizes.results}};
    // Only bench knows these options, so "create --clients 5" ends with the parser's message about
    // an unknown option.
    if (command == QLatin1String("bench"))
        for (const auto& [name, value] : sizeOptions)
            parser.addOption(
                {name, KdtDb::tr("number of %1 (default %2)").arg(name).arg(*value), "N"});
    processArguments(parser, row, arguments);
    if (parser.positionalArguments().size() != 1) {
        err() << "kdt-db " << command << ": " << KdtDb::tr("give one TARGET (see --help).") << "\n";
        return 2;
    }
    for (const auto& [name, value] : sizeOptions) {
        // The name is tested first because the parser warns when asked about an option that was
        // never added to it.
        if (command != QLatin1String("bench") || !parser.isSet(name))
            continue;
        bool ok = false;
        *value = parser.value(name).toInt(&ok);
        // Zero is accepted; "-5", "10k" and a number too large for an int are refused.
        if (!ok || *value < 0) {
            err() << "kdt-db bench: " << KdtDb::tr("--%1 takes a whole number.").arg(name) << "\n";
            return 2;
        }
    }
    const QString text = parser.positionalArguments().first();
    Database database;
    if (!openNewTarget(text, database))
        return 1;
    // Started after the target is open, so the reported time covers the schema and the data but
    // not the connection.
    QElapsedTimer timer;
    timer.start();
    // A DbError from the schema or from the filling ends the same way: the message is shown, a
    // SQLite file is deleted and the status is 1.
    try {
        installSchema(database);
        if (command == QLatin1String("demo"))
            fillDemoData(database);
        else if (command == QLatin1String("bench"))
            fillBenchData(database, sizes);
    } catch (const DbError& e) {
        err() << "kdt-db: " << e.message() << "\n";
        removeFailedFile(text, database);
        return 1;
    }
    out() << KdtDb::tr("Created %1 in %2 s.").arg(database.target().describe(), seconds(timer))
          << "\n";
    return 0;
}

} // namespace kdt::kdtdb
