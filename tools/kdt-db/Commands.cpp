// The commands of kdt-db. A new command is a row here (and the line declaring its function
// below) and a file of its own with that function; its name, its line in kdt-db --help, the
// usage line of its own help and its description all come from the row.
#include "tools/kdt-db/Command.h"

namespace kdt::kdtdb {

// The functions of the rows, each in its own file (CreateCommand.cpp, ...).
int createCommand(const Command& command, const QStringList& arguments); // create, demo, bench
// These declarations must match the definitions exactly, parameters and namespace included: a
// definition that differs is another overload, and the table's reference to this one then fails at
// link time. The signature is also that of Command::run, which lets the table hold the functions
// directly.
int upgradeCommand(const Command& command, const QStringList& arguments);
int backupCommand(const Command& command, const QStringList& arguments);
int restoreCommand(const Command& command, const QStringList& arguments);
int configCommand(const Command& command, const QStringList& arguments);
int portalRoleCommand(const Command& command, const QStringList& arguments);
int raceResultsCommand(const Command& command,
                       const QStringList& arguments); // results, results-role

// The table is built on the first call and kept for the life of the program, so references to it
// and pointers to its rows stay valid. Several rows may share a function, as create, demo and
// bench do; the function receives the row and tells them apart by its name, so renaming such a row
// means changing its function too.
const QList<Command>& commands() {
    // QT_TRANSLATE_NOOP only marks a text for translation and yields the English literal;
    // KdtDb::tr looks up the translation when the text is shown, so the table does not depend on a
    // translator being installed when it is built. The context must stay "KdtDb", the name of the
    // struct whose tr is used, or the lookup finds nothing. The second value of a row is split at
    // spaces by describe, so adding or removing a word there calls for the same change in the
    // texts its function passes.
    static const QList<Command> table{
        {"create", "TARGET", QT_TRANSLATE_NOOP("KdtDb", "the delivered empty database"),
         QT_TRANSLATE_NOOP("KdtDb", "Creates the delivered empty database at TARGET."),
         createCommand},
        {"demo", "TARGET",
         QT_TRANSLATE_NOOP("KdtDb", "the delivered database with demo data to try every screen"),
         QT_TRANSLATE_NOOP("KdtDb", "Creates the delivered database at TARGET with demo data."),
         createCommand},
        {"bench", "TARGET",
         QT_TRANSLATE_NOOP("KdtDb", "the delivered database with large data for benchmarks"),
         QT_TRANSLATE_NOOP("KdtDb",
                           "Creates the delivered database at TARGET with large benchmark data."),
         createCommand},
        {"upgrade", "TARGET",
         QT_TRANSLATE_NOOP("KdtDb", "brings an existing database to the layout this release needs"),
         QT_TRANSLATE_NOOP("KdtDb",
                           "Brings the database at TARGET to the layout this release needs, in one "
                           "transaction. When rows stand in the way (two clients with one client "
                           "number), each is listed and nothing is changed."),
         upgradeCommand},
        {"backup", "TARGET FILE",
         QT_TRANSLATE_NOOP(
             "KdtDb", "copies every row of the database into FILE, while the programs work on"),
         QT_TRANSLATE_NOOP(
             "KdtDb",
             "Copies every row of every table of the database at TARGET into FILE, a SQLite file "
             "that records the layout version, where and when it was taken and a checksum of its "
             "rows (table BackupInfo). The rows are read in one snapshot, so a backup taken while "
             "the programs work holds each of their saves whole or not at all. FILE is written "
             "beside itself (FILE.part) and replaces an existing FILE only once complete: a failed "
             "backup leaves an older FILE as it was. An existing FILE is replaced only when it is "
             "a backup itself, never a database or any other file."),
         backupCommand},
        {"restore", "FILE TARGET",
         QT_TRANSLATE_NOOP("KdtDb", "makes a new database at TARGET from a backup FILE"),
         QT_TRANSLATE_NOOP(
             "KdtDb",
             "Makes a new database at TARGET from a backup FILE that kdt-db backup wrote, from "
             "either engine to either engine: the tables of the backup's layout version and every "
             "row, in one transaction. Before anything is written the backup is checked whole (its "
             "size, SQLite's integrity check, the checksum of its rows), its tables against the "
             "layout of its version, and every value against its column; a backup that fails is "
             "refused. TARGET must be new (a file that does not exist, or an empty PostgreSQL "
             "database); on a failure nothing is left of it. A backup of an older layout is "
             "restored as it is and then needs kdt-db upgrade TARGET."),
         restoreCommand},
        {"config", "FOLDER", QT_TRANSLATE_NOOP("KdtDb", "writes KDT.CNF into FOLDER"),
         QT_TRANSLATE_NOOP("KdtDb", "Writes KDT.CNF into FOLDER (an existing file is replaced)."),
         configCommand},
        {"portal-role", "TARGET ROLE",
         QT_TRANSLATE_NOOP("KdtDb", "creates the PostgreSQL role the portal connects as (reads the "
                                    "pages'\ndata only; its password from KDT_PORTAL_PASSWORD or "
                                    "~/.pgpass)"),
         QT_TRANSLATE_NOOP(
             "KdtDb",
             "Creates on the PostgreSQL database at TARGET the role ROLE that the portal connects "
             "as: it logs in with a password and reads only what the fanciers' pages show (no card "
             "numbers, bank account or phone numbers), and writes only the portal's own session "
             "and try tables. An existing role gets the password and these rights, and loses any "
             "others on the tables. The password comes from the environment variable "
             "KDT_PORTAL_PASSWORD, or else from the line of ~/.pgpass (or PGPASSFILE) for "
             "TARGET's host, port and database and ROLE; never from the command line."),
         portalRoleCommand},
        {"results", "import TARGET FILE [--dry-run]",
         QT_TRANSLATE_NOOP("KdtDb", "stores a race-results file (CSV) in the race tables"),
         QT_TRANSLATE_NOOP(
             "KdtDb", "Checks a race-results file (CSV) and stores its races in the race "
                      "tables of the database at TARGET, in one transaction: all or nothing. "
                      "A race stored before is replaced whole; a release site not yet known is "
                      "added. With --dry-run the file is checked and nothing is stored."),
         raceResultsCommand},
        {"results-role", "TARGET ROLE",
         QT_TRANSLATE_NOOP("KdtDb", "creates the PostgreSQL role a results program fills them as"),
         QT_TRANSLATE_NOOP("KdtDb",
                           "Creates on the PostgreSQL database at TARGET the role ROLE that a "
                           "results program connects as: it writes the race tables and reads only "
                           "what it needs to find a pigeon."),
         raceResultsCommand},
    };
    return table;
}

// The comparison is exact and case-sensitive: "backup" finds its row, "Backup" finds none. The
// pointer leads into the static table, so the caller neither owns nor deletes it, and must handle
// nullptr for an unknown name.
const Command* findCommand(const QString& name) {
    // The first row with the name wins, so a second row of the same name would be listed in the
    // help but never run.
    for (const Command& command : commands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// Built anew on each call from the table and the translations, so a new row appears here without a
// change to this function. The text is returned, not printed; writing it is up to the caller.
QString usage() {
    // The summaries start in one column; a command whose usage is wider starts them on the next
    // line.
    constexpr int kUsageWidth = 20;
    // Two spaces before the usage, its 20 characters and one space after it make 23, the column in
    // which each summary begins.
    const QString indent(2 + kUsageWidth + 1, QLatin1Char(' '));
    // The whole block is one message for translation, looked up by its English text: changing a
    // word or a line break here makes the existing translation miss, and the English text is shown
    // until it is translated again.
    QString text = KdtDb::tr("Usage: kdt-db COMMAND [options]\n"
                             "       kdt-db [-h | --help | -v | --version]\n"
                             "\n"
                             "Commands:\n");
    for (const Command& command : commands()) {
        // Both values are filled in by one call, so a percent sign in the first could not be
        // mistaken for the second placeholder.
        const QString line = QStringLiteral("%1 %2").arg(QLatin1String(command.name),
                                                         QLatin1String(command.arguments));
        // "backup TARGET FILE" has 18 characters, so it is padded to 20 and its summary follows on
        // the same line; a usage of exactly 20 still fits. "portal-role TARGET ROLE" has 23, so
        // its summary moves to the next line behind the indent. Line breaks inside a summary are
        // replaced after translation, which keeps the continuation lines in the column wherever a
        // translator puts the breaks.
        text += QStringLiteral("  ") +
                (line.size() > kUsageWidth ? line + QLatin1Char('\n') + indent
                                           : line.leftJustified(kUsageWidth) + QLatin1Char(' ')) +
                KdtDb::tr(command.summary).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) +
                QLatin1Char('\n');
    }
    // The leading line break follows the one that ends the last command's line, which leaves a
    // blank line between the list and this text. It is one translated message too, and its list of
    // commands that need an empty database is typed by hand, not taken from the table.
    return text + KdtDb::tr("\n"
                            "TARGET is a file path (SQLite) or postgresql://user@host:port/dbname "
                            "(PostgreSQL: the database\n"
                            "must exist, and be empty for create, demo, bench and restore; the "
                            "password comes from ~/.pgpass\n"
                            "or PGPASSWORD).\n"
                            "Run \"kdt-db COMMAND --help\" for the options of a command.\n");
}

} // namespace kdt::kdtdb
