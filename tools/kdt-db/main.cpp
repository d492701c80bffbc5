// kdt-db: creates the delivered database (empty, with demo data, or with benchmark data), writes
// the configuration file KDT.CNF, and backs a database up and restores it.
#include "core/Backup.h"
#include "core/ConfigFile.h"
#include "core/Database.h"
#include "core/Language.h"
#include "core/Schema.h"
#include "tools/kdt-db/DemoData.h"
#include "tools/kdt-db/PortalRole.h"
#include "tools/kdt-db/ResultsCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdlib>

using namespace kdt;

namespace {

// The context of kdt-db's texts: it speaks the workstation's language.
struct KdtDb {
    Q_DECLARE_TR_FUNCTIONS(KdtDb)
};

// A function-local static is built on the first call, so every command writes through this one
// buffered stream. Results and help go here; refusals and errors go to err(), which keeps them
// apart when the output is redirected.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// main prints this text on stdout when asked for help and on stderr after an unknown command. The
// list is written by hand: a new command needs a line here as well as its branch in main.
QString usage() {
    return KdtDb::tr(
        "Usage: kdt-db COMMAND [options]\n"
        "       kdt-db [-h | --help | -v | --version]\n"
        "\n"
        "Commands:\n"
        "  create TARGET        the delivered empty database\n"
        "  demo TARGET          the delivered database with demo data to try every screen\n"
        "  bench TARGET         the delivered database with large data for benchmarks\n"
        "  upgrade TARGET       brings an existing database to the layout this release needs\n"
        "  backup TARGET FILE   copies every row of the database into FILE, while the programs "
        "work on\n"
        "  restore FILE TARGET  makes a new database at TARGET from a backup FILE\n"
        "  config FOLDER        writes KDT.CNF into FOLDER\n"
        "  portal-role TARGET ROLE\n"
        "                       creates the PostgreSQL role the portal connects as (reads the "
        "pages'\n"
        "                       data only; its password from KDT_PORTAL_PASSWORD or ~/.pgpass)\n"
        "  results import TARGET FILE [--dry-run]\n"
        "                       stores a race-results file (CSV) in the race tables\n"
        "  results-role TARGET ROLE\n"
        "                       creates the PostgreSQL role a results program fills them as\n"
        "\n"
        "TARGET is a file path (SQLite) or postgresql://user@host:port/dbname (PostgreSQL: the "
        "database\n"
        "must exist, and be empty for create, demo, bench and restore; the password comes from "
        "~/.pgpass\n"
        "or PGPASSWORD).\n"
        "Run \"kdt-db COMMAND --help\" for the options of a command.\n");
}

// KDT_VERSION must be a macro that expands to a string literal, because the compiler joins it with
// its neighbours into one literal.
QString versionLine() {
    return QStringLiteral("kdt-db " KDT_VERSION "\n");
}

// Reads a command's arguments; -h or --help shows the command's help (its usage line naming the
// command) and ends, as a wrong option ends with the parser's message.
void processArguments(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments) {
    // Help is looked for before the parser runs, so it is shown even when other arguments are
    // wrong or missing. After "--" everything is positional, so a file named -h can still be given
    // there.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
            argument == QLatin1String("--help-all")) {
            // The parser's usage line (in the workstation's language) names the program as it was
            // started.
            const QString started = QCoreApplication::arguments().constFirst();
            // Only a match before the first line break is replaced. Started as kdt-db, the usage
            // line of restore then reads kdt-db restore, while the kdt-db upgrade TARGET further
            // down in its description stays as written.
            QString help = parser.helpText();
            const qsizetype at = help.indexOf(started);
            if (at >= 0 && at < help.indexOf(QLatin1Char('\n')))
                help.replace(at, started.size(), QStringLiteral("kdt-db ") + command);
            out() << help;
            out().flush();
            std::exit(0);
        }
    }
    // process() takes the first entry as the program's name and skips it, so without the one added
    // here the first real argument would be lost. On a wrong option it ends the program itself and
    // does not return; code after this call can rely on valid options, but must still count the
    // positional arguments.
    parser.process(QStringList{"kdt-db " + command} + arguments);
}

// Shared by openNewTarget and restoreCommand, which each test the path themselves, so that both
// refuse with the same words.
QString existsAlready(const QString& path) {
    return KdtDb::tr("%1 exists already; nothing was changed.").arg(path);
}

QString folderMissing(const QString& path) {
    return KdtDb::tr("the folder of %1 does not exist; nothing was changed.").arg(path);
}

// Both texts go into a single arg() call, which fills the places in one pass: a %2 inside the
// target's description is not taken for the place of the error.
QString cannotReach(const DatabaseTarget& target, const QString& error) {
    return KdtDb::tr("cannot reach %1: %2").arg(target.describe(), error);
}

// Opens the target for a new database; refuses one that exists already (a file, or a
// PostgreSQL database that holds tables) or that cannot be reached.
bool openNewTarget(const QString& text, Database& database) {
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(text, &target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return false;
    }
    // The file checks come before openRaw, because opening a SQLite path that does not exist
    // normally creates the file, and afterwards it could no longer be told from one that was there
    // before.
    if (target.engine == Engine::SQLite) {
        if (QFileInfo::exists(target.path)) {
            err() << "kdt-db: " << existsAlready(target.path) << "\n";
            return false;
        }
        // SQLite creates a file but not its folder. absolutePath() resolves a bare name such as
        // new.db against the current folder, so that passes whenever the current folder exists.
        if (!QFileInfo(QFileInfo(target.path).absolutePath()).isDir()) {
            err() << "kdt-db: " << folderMissing(target.path) << "\n";
            return false;
        }
    }
    if (!database.openRaw(target, &error)) {
        err() << "kdt-db: " << cannotReach(target, error) << "\n";
        return false;
    }
    // A PostgreSQL database has to exist before it can be filled, so existence proves nothing here
    // and emptiness is tested instead. The view information_schema.tables lists views too, so a
    // single view in the public schema is enough for a refusal; tables in other schemas do not
    // count.
    if (target.engine == Engine::PostgreSQL) {
        const QVariant tables = database.scalar(QStringLiteral(
            "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'"));
        if (tables.toInt() > 0) {
            // The version only chooses the wording; both cases refuse.
            err() << "kdt-db: "
                  << (database.schemaVersion() > 0
                          ? KdtDb::tr("%1 holds a registration desk database already; nothing "
                                      "was changed.")
                          : KdtDb::tr("%1 is not empty and not one of ours; nothing was changed."))
                         .arg(target.describe())
                  << "\n";
            return false;
        }
    }
    return true;
}

// Turns milliseconds into seconds with at most six significant digits: 1534 gives 1.534, and
// 1234567 gives 1234.57.
QString seconds(const QElapsedTimer& timer) {
    return QString::number(timer.elapsed() / 1000.0);
}

QString targetHelp() {
    return KdtDb::tr("file path or postgresql://user@host:port/dbname");
}

// Clears away the SQLite file of a failed create, demo or bench. It deletes without asking, so
// call it only after openNewTarget has succeeded on the same text: that proves the file was not
// there before this run. The connection is closed first so that it no longer holds the file. For
// PostgreSQL only the connection is closed, and nothing is dropped.
void removeFailedFile(const QString& text, Database& database) {
    DatabaseTarget target;
    QString error;
    database.close();
    if (DatabaseTarget::parse(text, &target, &error) && target.engine == Engine::SQLite)
        QFile::remove(target.path);
}

// Serves create, demo and bench, which share all steps: check the target, open it, install the
// schema. They differ in the help text, in the size options of bench and in what is filled in
// after the schema.
int createCommand(const QString& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        command == QLatin1String("create")
            ? KdtDb::tr("Creates the delivered empty database at TARGET.")
        : command == QLatin1String("demo")
            ? KdtDb::tr("Creates the delivered database at TARGET with demo data.")
            : KdtDb::tr("Creates the delivered database at TARGET with large benchmark data."));
    parser.addHelpOption();
    parser.addPositionalArgument("TARGET", targetHelp());
    BenchSizes sizes;
    // Ties each option name to the member it sets, so that declaring and reading the options run
    // over one list. The pointers lead into sizes, which therefore has to stay in scope and in
    // place until both loops are done.
    const QList<std::pair<QString, int*>> sizeOptions{{"clients", &sizes.clients},
                                                      {"pigeons", &sizes.pigeons},
                                                      {"subscriptions", &sizes.subscriptions},
                                                      {"entries", &sizes.entries},
                                                      {"results", &sizes.results}};
    // The default in the help is read through the pointer before any argument is applied. Because
    // only bench declares these options, create --clients=5 is refused by the parser as unknown.
    if (command == QLatin1String("bench"))
        for (const auto& [name, value] : sizeOptions)
            parser.addOption(
                {name, KdtDb::tr("number of %1 (default %2)").arg(name).arg(*value), "N"});
    processArguments(parser, command, arguments);
    if (parser.positionalArguments().size() != 1) {
        err() << "kdt-db " << command << ": " << KdtDb::tr("give one TARGET (see --help).") << "\n";
        return 2;
    }
    // The command is tested before isSet(), since asking the parser about an option that was not
    // declared makes Qt print a warning. Sizes not given keep their defaults.
    for (const auto& [name, value] : sizeOptions) {
        if (command != QLatin1String("bench") || !parser.isSet(name))
            continue;
        // toInt() returns 0 on failure, so ok is needed to tell a bad text from a real 0. Accepted
        // are 0 and up; 2.5, abc, -5 and numbers too large for an int are refused.
        bool ok = false;
        *value = parser.value(name).toInt(&ok);
        if (!ok || *value < 0) {
            err() << "kdt-db bench: " << KdtDb::tr("--%1 takes a whole number.").arg(name) << "\n";
            return 2;
        }
    }
    const QString text = parser.positionalArguments().first();
    // A refusal by openNewTarget returns without removeFailedFile: at that point the file may be
    // an existing database of the user.
    Database database;
    if (!openNewTarget(text, database))
        return 1;
    QElapsedTimer timer;
    timer.start();
    try {
        // The schema has to be there first, as the demo and bench data go into its tables. For
        // plain create this is all the work.
        installSchema(database);
        if (command == QLatin1String("demo"))
            fillDemoData(database);
        else if (command == QLatin1String("bench"))
            fillBenchData(database, sizes);
    } catch (const DbError& e) {
        // From here the target is known to be new, so a half-made file can be removed and the same
        // command run again without meeting the refusal of an existing file.
        err() << "kdt-db: " << e.message() << "\n";
        removeFailedFile(text, database);
        return 1;
    }
    out() << KdtDb::tr("Created %1 in %2 s.").arg(database.target().describe(), seconds(timer))
          << "\n";
    return 0;
}

// The TARGET of a database that exists: a SQLite file must be there.
bool parseExistingTarget(const QString& text, DatabaseTarget* target) {
    QString error;
    if (!DatabaseTarget::parse(text, target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return false;
    }
    // isFile() is false for a folder too, so a folder given as TARGET gets the same message. A
    // PostgreSQL target passes here untested; whether it can be reached shows in openTarget.
    if (target->engine == Engine::SQLite && !QFileInfo(target->path).isFile()) {
        err() << "kdt-db: " << KdtDb::tr("%1 does not exist.").arg(target->path) << "\n";
        return false;
    }
    return true;
}

// Connects and no more: the layout version is not looked at, so callers that depend on it must
// check it themselves, as upgradeCommand and portalRoleCommand do. On false the reason has been
// printed.
bool openTarget(const DatabaseTarget& target, Database& database) {
    QString error;
    if (!database.openRaw(target, &error)) {
        err() << "kdt-db: " << cannotReach(target, error) << "\n";
        return false;
    }
    return true;
}

// Reads the layout version and sorts the database into one of four cases: not ours, too new,
// already current, or older. Only the last reaches upgradeSchema.
int upgradeCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        KdtDb::tr("Brings the database at TARGET to the layout this release needs, in one "
                  "transaction. When rows stand in the way (two clients with one client number), "
                  "each is listed and nothing is changed."));
    parser.addHelpOption();
    parser.addPositionalArgument("TARGET", targetHelp());
    processArguments(parser, QStringLiteral("upgrade"), arguments);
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
    // Read once before the upgrade and kept, because the messages after it still need the old
    // number.
    const int version = database.schemaVersion();
    if (version <= 0) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 is not a registration desk database; nothing was changed.")
                     .arg(target.describe())
              << "\n";
        return 1;
    }
    // There is no way back to a lower layout, so a database from a newer release is refused
    // instead of being touched by code that does not know its tables.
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
    // Nothing to do counts as success, so a script can run upgrade without first asking for the
    // version.
    if (version == kSchemaVersion) {
        out() << KdtDb::tr("%1 has layout version %2 already; nothing to do.")
                     .arg(target.describe())
                     .arg(version)
              << "\n";
        return 0;
    }
    try {
        // Blocking rows are returned, not thrown. Leaving out this test would print the success
        // line for a database that is still at the old version.
        const SchemaUpgrade upgrade = upgradeSchema(database);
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

// Fills a ConfigRecord from the options and has writeConfigFile store it in the folder. No
// database is involved. All values are checked before the file is written, so a wrong number
// leaves an existing KDT.CNF alone.
int configCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        KdtDb::tr("Writes KDT.CNF into FOLDER (an existing file is replaced)."));
    parser.addHelpOption();
    parser.addPositionalArgument("FOLDER", KdtDb::tr("the folder the \"Root\" setting names"));
    // The default is the text 0, so that value() gives something the number conversion below
    // accepts when the option is left out; an empty text would fail it.
    parser.addOption({"price", KdtDb::tr("price of one entry including VAT"), "P", "0"});
    parser.addOption({"vat-id",
                      KdtDb::tr("IDBtw of the VAT rate proposed for a subscription (0: none)"), "N",
                      "0"});
    // The order matters: the position of a name here is its index in record.texts, so name goes to
    // 0, zip to 2 and vat-number to 8. Moving an entry would put the texts into the wrong fields
    // without any error, and a new one needs room in the array.
    const QStringList textOptions{"name",  "address", "zip",   "city",      "country",
                                  "phone", "fax",     "email", "vat-number"};
    for (const QString& option : textOptions)
        parser.addOption({option, KdtDb::tr("the centre's %1").arg(option), "TEXT"});
    processArguments(parser, QStringLiteral("config"), arguments);
    if (parser.positionalArguments().size() != 1) {
        err() << "kdt-db config: " << KdtDb::tr("give one FOLDER (see --help).") << "\n";
        return 2;
    }
    ConfigRecord record;
    bool priceOk = false;
    bool vatOk = false;
    // A comma is accepted as the decimal sign: 1,25 becomes 1.25. With a thousands sign as well,
    // 1.234,50 becomes 1.234.50, which is no number and is refused below.
    record.DefaultPrice = parser.value("price").replace(',', '.').toFloat(&priceOk);
    record.DefaultVatId = parser.value("vat-id").toInt(&vatOk);
    if (!priceOk || !vatOk) {
        err() << "kdt-db config: "
              << KdtDb::tr("--price takes a number and --vat-id a whole number.") << "\n";
        return 2;
    }
    // Options not given yield an empty text, so the record carries nothing over from a KDT.CNF
    // that is being replaced.
    for (int i = 0; i < textOptions.size(); ++i)
        record.texts[i] = parser.value(textOptions[i]);
    const QString folder = parser.positionalArguments().first();
    // The folder must exist and is not created, so a mistyped path is reported instead of getting
    // a configuration file.
    if (!QFileInfo(folder).isDir()) {
        err() << "kdt-db config: " << KdtDb::tr("the folder %1 does not exist.").arg(folder)
              << "\n";
        return 1;
    }
    QString error;
    if (!writeConfigFile(folder, record, &error)) {
        err() << "kdt-db config: " << error << "\n";
        return 1;
    }
    out() << KdtDb::tr("Wrote %1.").arg(folder + "/KDT.CNF") << "\n";
    return 0;
}

// Prints one line per table in two columns: the name filled up to 20 characters on the right, the
// count to 10 on the left. Longer values are not cut; they only push the rest of the line along.
void printTables(const CopyReport& report) {
    for (const CopyReport::Table& table : report.tables)
        out() << "  " << table.name.leftJustified(20)
              << QString::number(table.rows).rightJustified(10) << " " << KdtDb::tr("rows") << "\n";
}

// Checks both paths before connecting, because the two arguments are easily swapped and FILE may
// be overwritten. Then writeBackup does the copying, and its report supplies the printed counts
// and the summary.
int backupCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        KdtDb::tr("Copies every row of every table of the database at TARGET into FILE, a SQLite "
                  "file that records the layout version, where and when it was taken and a "
                  "checksum of its rows (table BackupInfo). The rows are read in one snapshot, so "
                  "a backup taken while the programs work holds each of their saves whole or not "
                  "at all. FILE is written beside itself (FILE.part) and replaces an existing "
                  "FILE only once complete: a failed backup leaves an older FILE as it was. An "
                  "existing FILE is replaced only when it is a backup itself, never a database or "
                  "any other file."));
    parser.addHelpOption();
    parser.addPositionalArgument("TARGET", targetHelp());
    parser.addPositionalArgument(
        "FILE", KdtDb::tr("the backup file to write (an older backup is replaced)"));
    processArguments(parser, QStringLiteral("backup"), arguments);
    if (parser.positionalArguments().size() != 2) {
        err() << "kdt-db backup: " << KdtDb::tr("give TARGET and FILE (see --help).") << "\n";
        return 2;
    }
    const QString file = parser.positionalArguments().at(1);
    DatabaseTarget target;
    if (!parseExistingTarget(parser.positionalArguments().first(), &target))
        return 1;
    // A backup is itself a SQLite file and would open like a database, so it has to be recognised
    // by isBackupFile and turned away here. PostgreSQL targets skip the test, having no path.
    if (target.engine == Engine::SQLite && isBackupFile(target.path)) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 is a backup, not a database: make a database of it with kdt-db "
                           "restore %1 TARGET. Nothing was changed.")
                     .arg(target.path)
              << "\n";
        return 1;
    }
    const QFileInfo fileInfo(file);
    // Two mistakes share this branch, and the message is chosen by isDir(): an existing folder
    // named as FILE gets the first text, a missing parent folder the second.
    if (!QFileInfo(fileInfo.absolutePath()).isDir() || fileInfo.isDir()) {
        err() << "kdt-db: "
              << (fileInfo.isDir() ? KdtDb::tr("%1 cannot be written: it is a folder.")
                                   : KdtDb::tr("%1 cannot be written: its folder does not exist."))
                     .arg(file)
              << "\n";
        return 1;
    }
    // Only an older backup is replaced: the arguments swapped, or another workstation's
    // database named by mistake, must not lose a database.
    if ((fileInfo.exists() || fileInfo.isSymLink()) && !isBackupFile(file)) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 exists and is not a backup, so it is not replaced (a backup "
                           "replaces only an older backup). Nothing was changed.")
                     .arg(file)
              << "\n";
        return 1;
    }
    Database database;
    if (!openTarget(target, database))
        return 1;
    QElapsedTimer timer;
    timer.start();
    CopyReport report;
    try {
        report = writeBackup(database, file);
    } catch (const DbError& e) {
        // The disk is asked again through the static exists() rather than fileInfo, which can hold
        // an answer from before the attempt. A file found now is called the older one, since the
        // checks above let only an existing backup through.
        err() << "kdt-db: " << e.message() << "\n"
              << (QFileInfo::exists(file)
                      ? KdtDb::tr("No backup was written; the older %1 is as it was.").arg(file)
                      : KdtDb::tr("No backup was written."))
              << "\n";
        return 1;
    }
    printTables(report);
    out() << KdtDb::tr("Backed up %1 (layout version %2, %3) to %4: %5 rows in %6 s.")
                 .arg(shownSafely(report.info.source))
                 .arg(report.info.version)
                 .arg(report.info.takenUtc, file)
                 .arg(report.totalRows())
                 .arg(seconds(timer))
          << "\n";
    // The backup is written and stays where it is, and its counts have been printed; the exit code
    // 1 is there so that a scheduled run does not pass for a success while a value would stop a
    // later restore.
    if (!report.misfit.isEmpty()) {
        // Found now, not on the day the backup is needed.
        err() << "kdt-db: "
              << KdtDb::tr("the database holds a value that a restore refuses (%1): correct it "
                           "and back up again.")
                     .arg(report.misfit)
              << "\n";
        return 1;
    }
    return 0;
}

// The mirror of backupCommand, with FILE before TARGET. The engine of the target decides how it is
// checked and filled; the engine the backup came from plays no part here.
int restoreCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        KdtDb::tr("Makes a new database at TARGET from a backup FILE that kdt-db backup wrote, "
                  "from either engine to either engine: the tables of the backup's layout version "
                  "and every row, in one transaction. Before anything is written the backup is "
                  "checked whole (its size, SQLite's integrity check, the checksum of its rows), "
                  "its tables against the layout of its version, and every value against its "
                  "column; a backup that fails is refused. TARGET must be new (a file that does "
                  "not exist, or an empty PostgreSQL database); on a failure nothing is left of "
                  "it. A backup of an older layout is restored as it is and then needs kdt-db "
                  "upgrade TARGET."));
    parser.addHelpOption();
    parser.addPositionalArgument("FILE", KdtDb::tr("a backup file"));
    parser.addPositionalArgument("TARGET", targetHelp());
    processArguments(parser, QStringLiteral("restore"), arguments);
    if (parser.positionalArguments().size() != 2) {
        err() << "kdt-db restore: " << KdtDb::tr("give FILE and TARGET (see --help).") << "\n";
        return 2;
    }
    const QString file = parser.positionalArguments().first();
    const QString text = parser.positionalArguments().at(1);
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(text, &target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return 1;
    }
    // Started before the checks of the target and the backup, so the seconds reported cover them
    // and not just the copying.
    QElapsedTimer timer;
    timer.start();
    CopyReport report;
    try {
        if (target.engine == Engine::SQLite) {
            // Stricter than the test in openNewTarget: a link whose destination is missing counts
            // as absent for exists(), so isSymLink() is asked as well and such a link is refused.
            if (QFileInfo::exists(target.path) || QFileInfo(target.path).isSymLink()) {
                err() << "kdt-db: " << existsAlready(target.path) << "\n";
                return 1;
            }
            if (!QFileInfo(QFileInfo(target.path).absolutePath()).isDir()) {
                err() << "kdt-db: " << folderMissing(target.path) << "\n";
                return 1;
            }
            // For SQLite the path is passed on and no Database is opened here, so creating the
            // file is left to restoreBackupToFile.
            report = restoreBackupToFile(file, target.path);
        } else {
            Database database;
            // Called inside the try block because its count of tables is a query that can throw
            // DbError; such an error then ends in the message below like a failure of the restore
            // itself.
            if (!openNewTarget(text, database))
                return 1;
            report = restoreBackup(file, database);
        }
    } catch (const BackupRefused& e) {
        // Kept apart from DbError so that the reason for refusing the backup stands alone, without
        // the extra line that follows a database error.
        err() << "kdt-db: " << e.message() << "\n";
        return 1;
    } catch (const DbError& e) {
        err() << "kdt-db: " << e.message() << "\n" << KdtDb::tr("Nothing was restored.") << "\n";
        return 1;
    }
    printTables(report);
    const BackupInfo& info = report.info;
    out() << KdtDb::tr("Restored %1 from %2 (taken of %3 at %4): %5 rows in %6 s.")
                 .arg(target.describe(), file, shownSafely(info.source), shownSafely(info.takenUtc))
                 .arg(report.totalRows())
                 .arg(seconds(timer))
          << "\n";
    // An empty checksum does not stop the restore. The user is told which checks remain, and the
    // exit code is still 0.
    if (info.checksum.isEmpty())
        out() << KdtDb::tr("The backup was written by an earlier release and carries no checksum "
                           "of its rows: the engine's integrity check and the layout vouch for it.")
              << "\n";
    // Only an older layout gets this hint. If the backup has layout 6 and the release needs 8, for
    // instance, the new database stays at 6 until the upgrade named here has been run.
    if (info.version < kSchemaVersion)
        out() << KdtDb::tr("The backup has layout version %1; this release needs %2. Next: kdt-db "
                           "upgrade %3")
                     .arg(info.version)
                     .arg(kSchemaVersion)
                     .arg(target.describe())
              << "\n";
    return 0;
}

// Sets up the role for the portal in order of cost: target text, engine, role name and password
// are settled first, and only then is a connection opened and the layout compared. A failure in
// the early steps therefore never reaches the server.
int portalRoleCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Creates on the PostgreSQL database at TARGET the role ROLE that the portal connects as: "
        "it logs in with a password and reads only what the fanciers' pages show (no card "
        "numbers, bank account or phone numbers), and writes only the portal's own session and "
        "try tables. An existing role gets the password and these rights, and loses any others "
        "on the tables. The password comes from the environment variable KDT_PORTAL_PASSWORD, "
        "or else from the line of ~/.pgpass (or PGPASSFILE) for TARGET's host, port and database "
        "and ROLE; never from the command line.");
    parser.addHelpOption();
    parser.addPositionalArgument("TARGET", "postgresql://user@host:port/dbname");
    parser.addPositionalArgument("ROLE", "the role's name: lower-case letters, digits and _");
    processArguments(parser, QStringLiteral("portal-role"), arguments);
    if (parser.positionalArguments().size() != 2) {
        err() << "kdt-db portal-role: give TARGET and ROLE (see --help).\n";
        return 2;
    }
    DatabaseTarget target;
    // Runs before the engine is looked at, so a SQLite path without a file is reported as missing,
    // and an existing one as the wrong engine.
    if (!parseExistingTarget(parser.positionalArguments().at(0), &target))
        return 1;
    const QString role = parser.positionalArguments().at(1);
    if (target.engine != Engine::PostgreSQL) {
        err() << "kdt-db: roles are a PostgreSQL matter; on SQLite the portal reads the file "
                 "with the rights of its user. Nothing was changed.\n";
        return 1;
    }
    // A role name cannot be sent as an ordinary parameter of CREATE ROLE or GRANT, so it is held
    // to a plain alphabet before it is used for anything.
    if (!IsPlainRoleName(role)) {
        err() << "kdt-db: the role name must be lower-case letters, digits and _ (at most 63); "
                 "nothing was changed.\n";
        return 1;
    }
    // The target goes along with the role because a line in the password file is found by host,
    // port and database as well as by role.
    const std::optional<QString> password = PortalRolePassword(target, role);
    if (!password) {
        err() << "kdt-db: no password for " << role << ": set KDT_PORTAL_PASSWORD, or add a line "
              << "for it to ~/.pgpass (host:port:database:" << role
              << ":password). Nothing was changed.\n";
        return 1;
    }
    Database database;
    if (!openTarget(target, database))
        return 1;
    // The version must match exactly; an older and a newer layout both end here, before rights are
    // granted on tables that might differ.
    if (database.schemaVersion() != kSchemaVersion) {
        err() << "kdt-db: " << target.describe() << " does not have layout version "
              << kSchemaVersion << " (kdt-db upgrade first); nothing was changed.\n";
        return 1;
    }
    try {
        // The call comes before the first piece of output, so a DbError cannot leave half a
        // sentence on stdout. It returns the names of what the role may write; with A and B the
        // line ends in "and writes A and B", and with an empty list that part is left out.
        const QStringList writable = CreatePortalRole(database, role, *password);
        out() << "The role " << role << " reads the portal's data of " << target.describe();
        if (!writable.isEmpty())
            out() << " and writes " << writable.join(QStringLiteral(" and "));
        out() << ".\n";
    } catch (const DbError& e) {
        err() << "kdt-db: " << e.message() << "\nNothing was changed.\n";
        return 1;
    }
    return 0;
}

} // namespace

// Takes the first argument as the command and hands the rest to its function, whose return value
// becomes the exit code: 0 for success, 1 for a refusal or failure, 2 for wrong usage.
int main(int argc, char* argv[]) {
    // The application object comes first, since arguments() depends on it. The language is
    // installed before any text is built, because tr() translates at the moment it is called and
    // usage() may be needed right away.
    QCoreApplication app(argc, argv);
    InstallProgramLanguage();
    QStringList arguments = app.arguments().mid(1);
    // The empty list is tested first, as first() must not be called on one. Both cases print the
    // same text, but a call without a command counts as wrong usage and returns 2, while asking
    // for help returns 0.
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") ||
        arguments.first() == QLatin1String("-h")) {
        out() << usage();
        return arguments.isEmpty() ? 2 : 0;
    }
    if (arguments.first() == QLatin1String("--version") ||
        arguments.first() == QLatin1String("-v")) {
        out() << versionLine();
        return 0;
    }
    // takeFirst() also removes the command from the list, so the functions below see only their
    // own options and positional arguments.
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("create") || command == QLatin1String("demo") ||
        command == QLatin1String("bench"))
        return createCommand(command, arguments);
    if (command == QLatin1String("config"))
        return configCommand(arguments);
    if (command == QLatin1String("upgrade"))
        return upgradeCommand(arguments);
    if (command == QLatin1String("backup"))
        return backupCommand(arguments);
    if (command == QLatin1String("restore"))
        return restoreCommand(arguments);
    if (command == QLatin1String("portal-role"))
        return portalRoleCommand(arguments);
    // The command word is passed along because resultsCommand needs it to tell the two apart; for
    // results, the word import is still in the arguments.
    if (command == QLatin1String("results") || command == QLatin1String("results-role"))
        return resultsCommand(command, arguments);
    // Commands are compared exactly, so Create or a misspelt name ends here too. An option placed
    // before the command, such as --dry-run, is likewise taken for an unknown command.
    err() << "kdt-db: " << KdtDb::tr("unknown command \"%1\".").arg(command) << "\n" << usage();
    return 2;
}
