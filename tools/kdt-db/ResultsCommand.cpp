// kdt-db results import: a race-results file into the race tables; kdt-db results-role: the
// PostgreSQL role another program fills them as.
#include "tools/kdt-db/ResultsCommand.h"
#include "tools/kdt-db/Command.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "results/store/ResultsImport.h"
#include "results/store/ResultsReportText.h"
#include "tools/kdt-db/PortalRole.h"
#include "tools/kdt-db/ResultsRole.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <unistd.h>

namespace kdt {

namespace {

// Loads a race-results file into the database, or sets up the PostgreSQL role that another program
// uses to do so. resultsCommand picks importCommand or roleCommand by the command word. Both parse
// their arguments first, then settle what can be judged without a connection (the readable file,
// or the engine, role name and password), and only then let openExisting connect and check the
// layout version. The writing itself is left to ResultsImport and CreateResultsRole, whose DbError
// becomes a message and exit code 1; wrong usage gives 2.
struct KdtDbResults {
    Q_DECLARE_TR_FUNCTIONS(KdtDb)
};

// The stream is built on the first call and shared from then on, so all text keeps its order in
// one buffer. What must show at once, such as progress, needs a flush().
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Parses the command's arguments; --help shows its help and ends the program.
bool parse(QCommandLineParser& parser, const QString& command, const QStringList& arguments) {
    parser.addHelpOption();
    // parse() reports a wrong option instead of ending the program as process() would, so the
    // callers can return 2. It skips the first list entry as the program name, hence the name put
    // in front.
    if (!parser.parse(QStringList{QStringLiteral("kdt-db ") + command} + arguments)) {
        err() << "kdt-db " << command << ": " << parser.errorText() << "\n";
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QString help = parser.helpText();
        // helpText() names the program as it was started; the user should read the command there,
        // so ./kdt-db becomes kdt-db results.
        help.replace(QCoreApplication::arguments().constFirst(),
                     QStringLiteral("kdt-db ") + command);
        out() << help;
        out().flush();
        std::exit(0);
    }
    return true;
}

// Opens a database that must be there already and have exactly this release's layout. On false the
// reason has been printed, so callers just return 1.
bool openExisting(const QString& text, Database& database) {
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(text, &target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return false;
    }
    // Checked before opening, because SQLite by default creates a missing file and a mistyped path
    // could leave an empty database behind. A PostgreSQL target is first tested by the connection
    // itself.
    if (target.engine == Engine::SQLite && !QFileInfo(target.path).isFile()) {
        err() << "kdt-db: " << KdtDbResults::tr("%1 does not exist.").arg(target.path) << "\n";
        return false;
    }
    if (!database.openRaw(target, &error)) {
        err() << "kdt-db: " << KdtDbResults::tr("cannot reach %1: %2").arg(target.describe(), error)
              << "\n";
        return false;
    }
    // The test is for equality: older and newer layouts are both refused before a caller writes
    // anything.
    if (database.schemaVersion() != kSchemaVersion) {
        err() << "kdt-db: "
              << KdtDbResults::tr("%1 does not have layout version %2 (kdt-db upgrade first); "
                                  "nothing was changed.")
                     .arg(target.describe())
                     .arg(kSchemaVersion)
              << "\n";
        return false;
    }
    return true;
}

// Reads the whole file into memory, then has ResultsImport check or store it as one piece. The
// exit code is 0 only for an accepted report.
int importCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(KdtDbResults::tr(
        "Stores the race results of FILE (a CSV file, one line per pigeon and race, see the "
        "README) in the database at TARGET, in one transaction: a race already stored (same date, "
        "release site and category) is replaced by the file's results, a release site not yet "
        "known is added. A file with any line that cannot be taken is refused whole, each such "
        "line with its number and the reason, and nothing is stored."));
    parser.addPositionalArgument(QStringLiteral("import"), QString());
    parser.addPositionalArgument(
        QStringLiteral("TARGET"),
        KdtDbResults::tr("file path or postgresql://user@host:port/dbname"));
    parser.addPositionalArgument(QStringLiteral("FILE"), KdtDbResults::tr("the results file"));
    parser.addOption(
        {QStringLiteral("dry-run"),
         KdtDbResults::tr("check the file and say what it would store; store nothing")});
    if (!parse(parser, QStringLiteral("results"), arguments))
        return 2;
    const QStringList positional = parser.positionalArguments();
    // The word import arrives as the first positional, so TARGET is at index 1 and FILE at 2. The
    // size is tested first, which keeps first() off an empty list.
    if (positional.size() != 3 || positional.first() != QLatin1String("import")) {
        err() << "kdt-db results: "
              << KdtDbResults::tr("give import, TARGET and FILE (see --help).") << "\n";
        return 2;
    }
    // The file is read before the database is opened, so an unreadable file ends the command
    // without a connection.
    QFile file(positional.at(2));
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "kdt-db: "
              << KdtDbResults::tr("cannot read %1: %2").arg(file.fileName(), file.errorString())
              << "\n";
        return 1;
    }
    const QByteArray bytes = file.readAll();
    Database database;
    if (!openExisting(positional.at(1), database))
        return 1;
    // Progress rewrites one line with a carriage return, which makes sense on a terminal only; in
    // a pipe or a log file it would pile up, so the callback does nothing there.
    const bool terminal = isatty(STDOUT_FILENO);
    const ResultsProgress progress = [terminal](qint64 done, qint64 total) {
        if (!terminal)
            return;
        // Whole percent by integer division: 50 of 200 gives 25, 199 of 200 gives 99. A total of 0
        // would divide by zero and is shown as 100.
        out() << "\r" << KdtDbResults::tr("%1 % done").arg(total > 0 ? done * 100 / total : 100)
              << "   ";
        out().flush();
    };
    QElapsedTimer timer;
    timer.start();
    ResultsReport report;
    try {
        // check() and store() take the same bytes and callback and give the same kind of report,
        // so the code below serves both.
        ResultsImport import(database);
        report = parser.isSet(QStringLiteral("dry-run")) ? import.check(bytes, progress)
                                                         : import.store(bytes, progress);
    } catch (const DbError& e) {
        if (terminal)
            out() << "\r";
        err() << "kdt-db: " << e.message() << "\n"
              << KdtDbResults::tr("Nothing was stored.") << "\n";
        return 1;
    }
    // Twenty blanks wipe the progress text, and the second carriage return puts the next line at
    // the left edge.
    if (terminal)
        out() << "\r" << QString(20, QLatin1Char(' ')) << "\r";
    // A refused file is no exception: it comes back as a report that is not accepted. Its refusals
    // go to stderr with the file name in front, then the summary, and the exit code is 1, in a dry
    // run too.
    if (!report.accepted()) {
        for (const QString& line : reportRefusals(report))
            err() << file.fileName() << ": " << line << "\n";
        err() << "kdt-db: " << reportSummary(report).join(QLatin1Char('\n')) << "\n";
        return 1;
    }
    for (const QString& line : reportSummary(report))
        out() << line << "\n";
    if (parser.isSet(QStringLiteral("dry-run")))
        out() << KdtDbResults::tr("Checked only (--dry-run): nothing was stored.") << "\n";
    out() << KdtDbResults::tr("%1 s.").arg(timer.elapsed() / 1000.0) << "\n";
    return 0;
}

int roleCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(KdtDbResults::tr(
        "Creates on the PostgreSQL database at TARGET the role ROLE that a results program "
        "connects as: it logs in with a password, reads of the pigeons only what finds one (band "
        "number columns and transponder code) and the release-site categories, and reads and "
        "writes the race tables (Losplaats, Wedstrijd, WedstrijdDetail); nothing else. An "
        "existing role gets the password and these rights, and loses any others on the tables. "
        "The password comes from the environment variable KDT_RESULTS_PASSWORD, or else from "
        "the line of ~/.pgpass (or PGPASSFILE) for TARGET's host, port and database and ROLE."));
    parser.addPositionalArgument(QStringLiteral("TARGET"),
                                 QStringLiteral("postgresql://user@host:port/dbname"));
    parser.addPositionalArgument(
        QStringLiteral("ROLE"),
        KdtDbResults::tr("the role's name: lower-case letters, digits and _"));
    if (!parse(parser, QStringLiteral("results-role"), arguments))
        return 2;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        err() << "kdt-db results-role: " << KdtDbResults::tr("give TARGET and ROLE (see --help).")
              << "\n";
        return 2;
    }
    // Parsed here for the engine and the password lookup; openExisting parses the same text again
    // to connect.
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(positional.at(0), &target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return 1;
    }
    const QString role = positional.at(1);
    if (target.engine != Engine::PostgreSQL) {
        err() << "kdt-db: "
              << KdtDbResults::tr("roles are a PostgreSQL matter; on SQLite a program writes the "
                                  "file with the rights of its user. Nothing was changed.")
              << "\n";
        return 1;
    }
    if (!IsPlainRoleName(role)) {
        err() << "kdt-db: "
              << KdtDbResults::tr("the role name must be lower-case letters, digits and _ (at "
                                  "most 63); nothing was changed.")
              << "\n";
        return 1;
    }
    std::optional<QString> password;
    // A variable that is set but empty counts as not set, so the password file is tried next.
    if (const QString fromEnvironment = qEnvironmentVariable("KDT_RESULTS_PASSWORD");
        !fromEnvironment.isEmpty())
        password = fromEnvironment;
    else
        password = PasswordFileEntry(target, role);
    if (!password) {
        err() << "kdt-db: "
              << KdtDbResults::tr("no password for %1: set KDT_RESULTS_PASSWORD, or add a line "
                                  "for it to ~/.pgpass (host:port:database:%1:password). Nothing "
                                  "was changed.")
                     .arg(role)
              << "\n";
        return 1;
    }
    Database database;
    if (!openExisting(positional.at(0), database))
        return 1;
    // The password can be dereferenced here because an empty optional has returned above.
    try {
        CreateResultsRole(database, role, *password);
    } catch (const DbError& e) {
        err() << "kdt-db: " << e.message() << "\n"
              << KdtDbResults::tr("Nothing was changed.") << "\n";
        return 1;
    }
    out() << KdtDbResults::tr("The role %1 writes the race results of %2.")
                 .arg(role, target.describe())
          << "\n";
    return 0;
}

} // namespace

// Only results-role is compared; whatever else comes in goes to importCommand, which then insists
// on the word import.
int resultsCommand(const QString& command, const QStringList& arguments) {
    return command == QLatin1String("results-role") ? roleCommand(arguments)
                                                    : importCommand(arguments);
}

} // namespace kdt

namespace kdt::kdtdb {

// The rows "results" and "results-role" of the table of commands.
int raceResultsCommand(const Command& command, const QStringList& arguments) {
    // Passes on the row's own name, which is what resultsCommand chooses by, so one function
    // serves both rows.
    return resultsCommand(QString::fromLatin1(command.name), arguments);
}

} // namespace kdt::kdtdb
