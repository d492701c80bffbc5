// kdt-db restore: makes a new database from a backup file, on either engine.
#include "backup/Backup.h"
#include "core/Schema.h"
#include "tools/kdt-db/Command.h"

#include <QFileInfo>

namespace kdt::kdtdb {

// Turns a backup file into a new database and prints what was copied. The target text decides the
// path: for SQLite the file path is checked here and handed to restoreBackupToFile, while
// otherwise openNewTarget opens a connection that restoreBackup fills. Either way a CopyReport
// comes back, and the table counts, the summary and the notes on checksum and layout version are
// printed from it. A wrong number of arguments returns 2, a refused or failed restore 1.
int restoreCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser, command, {KdtDb::tr("a backup file"), targetHelp()});
    processArguments(parser, command, arguments);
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
    QElapsedTimer timer;
    timer.start();
    CopyReport report;
    try {
        if (target.engine == Engine::SQLite) {
            // exists() follows links, so a link to a missing file counts as absent; isSymLink()
            // catches that case and keeps the restore from writing through the link.
            if (QFileInfo::exists(target.path) || QFileInfo(target.path).isSymLink()) {
                err() << "kdt-db: " << existsAlready(target.path) << "\n";
                return 1;
            }
            if (!QFileInfo(QFileInfo(target.path).absolutePath()).isDir()) {
                err() << "kdt-db: " << folderMissing(target.path) << "\n";
                return 1;
            }
            report = restoreBackupToFile(file, target.path);
        } else {
            Database database;
            if (!openNewTarget(text, database))
                return 1;
            report = restoreBackup(file, database);
        }
    } catch (const BackupRefused& e) {
        // A refused backup gets its own message alone; the line that nothing was restored is added
        // for database errors only.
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
    if (info.checksum.isEmpty())
        out() << KdtDb::tr("The backup was written by an earlier release and carries no checksum "
                           "of its rows: the engine's integrity check and the layout vouch for it.")
              << "\n";
    // Still a success: with a backup of layout 4 and a release at 5, say, the restore stands and
    // the user is told to upgrade it.
    if (info.version < kSchemaVersion)
        out() << KdtDb::tr("The backup has layout version %1; this release needs %2. Next: kdt-db "
                           "upgrade %3")
                     .arg(info.version)
                     .arg(kSchemaVersion)
                     .arg(target.describe())
              << "\n";
    return 0;
}

} // namespace kdt::kdtdb
