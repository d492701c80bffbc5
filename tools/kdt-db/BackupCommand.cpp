// kdt-db backup: copies every row of a database into a backup file while the programs work.
#include "backup/Backup.h"
#include "tools/kdt-db/Command.h"

#include <QFileInfo>

namespace kdt::kdtdb {

// Returns 2 for a wrong number of arguments, 1 for a refusal or a failure, and 0 only when the
// backup was written and a restore would take its values. The checks of both arguments come before
// the database is opened and anything is written.
int backupCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser, command,
             {targetHelp(), KdtDb::tr("the backup file to write (an older backup is replaced)")});
    processArguments(parser, command, arguments);
    if (parser.positionalArguments().size() != 2) {
        err() << "kdt-db backup: " << KdtDb::tr("give TARGET and FILE (see --help).") << "\n";
        return 2;
    }
    const QString file = parser.positionalArguments().at(1);
    DatabaseTarget target;
    if (!parseExistingTarget(parser.positionalArguments().first(), &target))
        return 1;
    // Asked only for SQLite, where the target is a file that could itself be a backup. The one arg
    // call fills both %1 markers of the message.
    if (target.engine == Engine::SQLite && isBackupFile(target.path)) {
        err() << "kdt-db: "
              << KdtDb::tr("%1 is a backup, not a database: make a database of it with kdt-db "
                           "restore %1 TARGET. Nothing was changed.")
                     .arg(target.path)
              << "\n";
        return 1;
    }
    const QFileInfo fileInfo(file);
    // absolutePath() is the folder that would hold the file, so a bare file name is checked
    // against the current folder.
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
        // isSymLink() is asked besides exists() because exists() follows a link and is false when
        // the link's target is gone.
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
    // Started after the database is open, so the seconds reported leave out the time spent
    // connecting.
    QElapsedTimer timer;
    timer.start();
    CopyReport report;
    try {
        report = writeBackup(database, file);
    } catch (const DbError& e) {
        // The disk is asked again here, and a file found there is reported as the older backup.
        err() << "kdt-db: " << e.message() << "\n"
              << (QFileInfo::exists(file)
                      ? KdtDb::tr("No backup was written; the older %1 is as it was.").arg(file)
                      : KdtDb::tr("No backup was written."))
              << "\n";
        return 1;
    }
    printTables(report);
    // The arg call with two strings fills %3 and %4 together, which leaves %5 for the rows and %6
    // for the seconds.
    out() << KdtDb::tr("Backed up %1 (layout version %2, %3) to %4: %5 rows in %6 s.")
                 .arg(shownSafely(report.info.source))
                 .arg(report.info.version)
                 .arg(report.info.takenUtc, file)
                 .arg(report.totalRows())
                 .arg(seconds(timer))
          << "\n";
    // The backup has been written and summed up by now and is not removed, but the exit code is
    // still 1, so a calling script does not count it as a success.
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

} // namespace kdt::kdtdb
