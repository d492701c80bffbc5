#include "backup/Backup.h"

#include "backup/BackupFile.h"
#include "backup/BackupLayout.h"
#include "backup/Checksum.h"
#include "backup/FileShape.h"
#include "backup/RowCopy.h"
#include "backup/SafeFile.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace kdt {

using namespace backup;

qint64 CopyReport::totalRows() const {
    qint64 total = 0;
    for (const Table& table : tables)
        total += table.rows;
    return total;
}

namespace {

QString utcNow() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

// A SQLite source is copied by the engine itself (VACUUM INTO) to a file beside the part file,
// in one read transaction: the writers wait for that copy only, a second or so for a centre of
// 200,000 pigeons, not for the rows going into the backup's tables one by one afterwards.
void copyFromSqlite(Database& source, Database& copy, const QString& part,
                    const QList<LayoutTable>& layout, CopyReport& report) {
    const QString stage = part + QStringLiteral(".stage");
    removeWithJournal(stage);
    try {
        report.info.takenUtc = utcNow();
        source.run(QStringLiteral("VACUUM INTO ?"), {stage});
        copy.run(QStringLiteral("ATTACH DATABASE ? AS stage"), {stage});
        {
            Transaction writing(copy);
            DeferredIndexes indexes(copy);
            for (const LayoutTable& table : layout)
                report.tables.append(
                    {table.name, copyRowsFromAttached(table, QStringLiteral("stage"), copy)});
            indexes.build();
            const ContentCheck content = checkContent(copy.connection(), layout, report.info);
            report.info.checksum = content.checksum;
            report.misfit = content.problem;
            writeInfoTable(copy, report.info);
            writing.commit();
        }
        copy.run(QStringLiteral("DETACH DATABASE stage"));
    } catch (...) {
        removeWithJournal(stage);
        throw;
    }
    removeWithJournal(stage);
}

// The rows come from PostgreSQL by COPY, row by row through the program, converting its values
// to the file's. They are committed to the part file (a backup only once renamed) before the
// indexes are built, so that a connection of its own computes the checksum and the value check
// over them meanwhile; the index pages stay in the cache until that reader is done, since the
// file cannot be written while it reads.
void copyFromPostgres(Database& source, Database& copy, const QString& part,
                      const QList<LayoutTable>& layout, CopyReport& report) {
    DeferredIndexes indexes(copy);
    {
        Transaction writing(copy);
        report.info.takenUtc = utcNow();
        ReadSnapshot snapshot(source);
        for (const LayoutTable& table : layout)
            report.tables.append({table.name, copyRowsFromPostgres(table, source, copy)});
        snapshot.end();
        writing.commit();
    }
    const BackupInfo info = report.info;
    std::future<ContentCheck> checked = std::async(std::launch::async, [&part, &layout, info] {
        BackupReader reader(part);
        if (!reader.opened())
            throw DbError(QCoreApplication::translate("Backup", "%1 cannot be opened: %2")
                              .arg(part, reader.connection().lastError().text()));
        return checkContent(reader.connection(), layout, info);
    });
    Transaction writing(copy);
    copy.run(QStringLiteral("PRAGMA cache_spill = OFF"));
    try {
        indexes.build();
    } catch (...) {
        checked.wait();
        throw;
    }
    const ContentCheck content = checked.get();
    report.info.checksum = content.checksum;
    report.misfit = content.problem;
    writeInfoTable(copy, report.info);
    writing.commit();
}

void openSqlite(Database& database, const QString& path) {
    DatabaseTarget target;
    target.engine = Engine::SQLite;
    target.path = path;
    QString error;
    if (!database.openRaw(target, &error))
        throw DbError(
            QCoreApplication::translate("Backup", "%1 cannot be opened: %2").arg(path, error));
}

// A SQLite file written whole or thrown away whole needs no journal on the disk; it is put on
// the disk once, when complete.
void writeWithoutJournal(Database& database) {
    database.run(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    database.run(QStringLiteral("PRAGMA synchronous = OFF"));
    // Building the indexes of a million rows reads their pages again and again.
    database.run(QStringLiteral("PRAGMA cache_size = -262144"));
}

// Whether the SQLite database holds exactly the tables, columns and indexes of the layout (as a
// restore checks them), and the table BackupInfo.
bool holdsLayout(const QSqlDatabase& db, const VersionLayout& layout, int version) {
    try {
        checkLayout(db, layout, db.databaseName(), version);
        return tablesVersion(db) == version;
    } catch (const DbError&) {
        return false;
    }
}

// The engine's copy of a SQLite source (VACUUM INTO, in one read transaction: the writers wait
// for that copy only) becomes the backup itself when it holds exactly the tables of its layout,
// as a database that this release made or upgraded does: only BackupInfo is added to it, its
// rows and indexes are the engine's own copy. False, with nothing left at `part`, for a database
// whose schema differs, which copyFromSqlite copies table by table.
bool copyWholeFromSqlite(Database& source, const QString& part, CopyReport& report) {
    report.info.takenUtc = utcNow();
    source.run(QStringLiteral("VACUUM INTO ?"), {part});
    const VersionLayout layout = versionLayout(report.info.version);
    {
        Database copy;
        openSqlite(copy, part);
        writeWithoutJournal(copy);
        if (!holdsBackupInfo(copy.connection())) {
            Transaction writing(copy);
            // A backup holds plain tables: the engine's copy also took the triggers that count
            // the race tables' writes, which a restore makes again.
            if (report.info.version >= kRaceChangeVersion)
                stopCountingRaceWrites(copy);
            createInfoTable(copy);
            if (holdsLayout(copy.connection(), layout, report.info.version)) {
                for (const LayoutTable& table : layout.tables)
                    report.tables.append(
                        {table.name,
                         copy.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.name))
                             .toLongLong()});
                const ContentCheck content =
                    checkContent(copy.connection(), layout.tables, report.info);
                report.info.checksum = content.checksum;
                report.misfit = content.problem;
                writeInfoTable(copy, report.info);
                writing.commit();
                return true;
            }
        }
    }
    removeWithJournal(part);
    report.tables.clear();
    return false;
}

QString engineName(Engine engine) {
    return engine == Engine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

// Copies the verified backup into the target's new tables, in one transaction.
CopyReport copyBackupInto(const QString& file, const BackupInfo& info, Database& target) {
    CopyReport report;
    report.info = info;
    const VersionLayout layout = versionLayout(info.version);
    BackupReader backup(file);
    if (!backup.opened())
        throw DbError(damaged(file));
    const bool sqlite = target.engine() == Engine::SQLite;
    std::optional<AttachedForReading> attached;
    if (sqlite)
        attached.emplace(target, file, QStringLiteral("backup"));
    Transaction transaction(target);
    installSchema(target, /*fixedRows*/ false, info.version);
    // The race tables' count of writes is restored as the backup holds it, not counted up again
    // by every row put back (on SQLite one write to the counter per row).
    const bool counted = info.version >= kRaceChangeVersion;
    if (counted)
        stopCountingRaceWrites(target);
    DeferredIndexes indexes(target);
    for (const LayoutTable& table : layout.tables)
        report.tables.append(
            {table.name, sqlite ? copyRowsFromAttached(table, QStringLiteral("backup"), target)
                                : copyRowsToPostgres(table, backup.connection(), target)});
    indexes.build();
    if (counted)
        countRaceWrites(target);
    transaction.commit();
    return report;
}

} // namespace

// A text from a file shown on a terminal or in a message: control and format characters (an
// escape sequence, a bidirectional override) as \\x1b or \\u202e, long texts cut.
QString shownSafely(const QString& text, qsizetype maxCharacters) {
    QString shown;
    for (const QChar c : text.left(maxCharacters)) {
        const QChar::Category category = c.category();
        if (c == QLatin1Char('\\'))
            shown += QStringLiteral("\\\\");
        else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                 category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
                 category == QChar::Other_NotAssigned || c.isSurrogate())
            shown += c.unicode() < 0x100
                         ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                         : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > maxCharacters)
        shown += QStringLiteral("...");
    return shown;
}

CopyReport writeBackup(Database& source, const QString& file) {
    const int version = source.schemaVersion();
    if (version <= 0)
        throw DbError(
            QCoreApplication::translate("Backup", "%1 is not a registration desk database.")
                .arg(source.target().describe()));
    if (version > kSchemaVersion)
        throw DbError(QCoreApplication::translate(
                          "Backup", "%1 has layout version %2, newer than this release knows "
                                    "(%3).")
                          .arg(source.target().describe())
                          .arg(version)
                          .arg(kSchemaVersion));

    const QString part = file + QStringLiteral(".part");
    removeWithJournal(part);
    CopyReport report;
    report.info.version = version;
    report.info.sourceEngine = engineName(source.engine());
    report.info.source = source.engine() == Engine::SQLite
                             ? QFileInfo(source.target().path).absoluteFilePath()
                             : source.target().describe();
    try {
        if (source.engine() == Engine::SQLite && copyWholeFromSqlite(source, part, report)) {
            syncToDisk(part);
            replaceFile(part, file);
            syncFolderToDisk(QFileInfo(file).absolutePath());
            return report;
        }
        Database copy;
        openSqlite(copy, part);
        writeWithoutJournal(copy);
        installSchema(copy, /*fixedRows*/ false, version);
        if (version >= kRaceChangeVersion)
            stopCountingRaceWrites(copy); // plain tables: the count is copied as a row
        createInfoTable(copy);
        const QList<LayoutTable> layout = readLayout(copy.connection());

        if (source.engine() == Engine::SQLite) {
            copyFromSqlite(source, copy, part, layout, report);
        } else {
            copyFromPostgres(source, copy, part, layout, report);
        }
        copy.close();
        syncToDisk(part);
    } catch (...) {
        removeWithJournal(part);
        throw;
    }
    // Renaming replaces an older backup of the name in one step: it is there whole until then.
    replaceFile(part, file);
    syncFolderToDisk(QFileInfo(file).absolutePath());
    return report;
}

bool isBackupFile(const QString& file) {
    if (!QFileInfo(file).isFile() || fileShape(file) == FileShape::NotSqlite)
        return false;
    BackupReader reader(file);
    return reader.opened() && holdsBackupInfo(reader.connection());
}

BackupInfo readBackupInfo(const QString& file) {
    const QFileInfo fileInfo(file);
    if (!fileInfo.exists())
        throw DbError(QCoreApplication::translate("Backup", "%1 does not exist.").arg(file));
    if (!fileInfo.isFile() || !fileInfo.isReadable())
        throw DbError(QCoreApplication::translate("Backup", "%1 cannot be read.").arg(file));
    if (fileShape(file) == FileShape::NotSqlite)
        throw BackupRefused(notABackup(file));
    BackupReader reader(file);
    if (!reader.opened() || !holdsBackupInfo(reader.connection()))
        throw BackupRefused(notABackup(file));
    return readInfoRow(reader.connection(), file);
}

BackupInfo verifyBackup(const QString& file) {
    const QFileInfo fileInfo(file);
    if (!fileInfo.exists())
        throw BackupRefused(
            QCoreApplication::translate("Backup", "%1 does not exist; nothing was changed.")
                .arg(file));
    if (!fileInfo.isFile() || !fileInfo.isReadable())
        throw BackupRefused(
            QCoreApplication::translate("Backup", "%1 cannot be read; nothing was changed.")
                .arg(file));
    switch (fileShape(file)) {
    case FileShape::NotSqlite:
        throw BackupRefused(notABackup(file));
    case FileShape::Cut:
        throw BackupRefused(damaged(file));
    case FileShape::Whole:
        break;
    }
    BackupReader reader(file);
    if (!reader.opened())
        throw BackupRefused(damaged(file));
    const QSqlDatabase backup = reader.connection();
    try {
        QSqlQuery schema(backup);
        if (!schema.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            throw BackupRefused(damaged(file));
        schema.finish();
        if (!holdsBackupInfo(backup))
            throw BackupRefused(notABackup(file));
        const BackupInfo info = readInfoRow(backup, file);
        if (info.version < 1 || info.version > kSchemaVersion)
            throw BackupRefused(unknownVersion(file, info.version));
        // Nothing of the file's own is read before its schema is known to be the layout's: a view
        // or a trigger in place of a table never runs.
        const VersionLayout layout = versionLayout(info.version);
        checkLayout(backup, layout, file, info.version);
        // The engine's integrity check reads every page on a connection of its own meanwhile;
        // a damage it finds is what the restore reports, whatever the other checks found.
        std::future<bool> whole = std::async(std::launch::async, [&file] {
            BackupReader own(file);
            QSqlQuery integrity(own.connection());
            return own.opened() && integrity.exec(QStringLiteral("PRAGMA integrity_check(1)")) &&
                   integrity.next() && integrity.value(0).toString() == QLatin1String("ok");
        });
        const auto damageFirst = [&] {
            if (!whole.get())
                throw BackupRefused(damaged(file));
        };
        try {
            if (tablesVersion(backup) != info.version)
                throw BackupRefused(damaged(file));
            const ContentCheck content = checkContent(backup, layout.tables, info);
            if (!info.checksum.isEmpty() && content.checksum != info.checksum)
                throw BackupRefused(damaged(file));
            if (!content.problem.isEmpty())
                throw BackupRefused(
                    QCoreApplication::translate("Backup", "%1 holds a value that does not fit the "
                                                          "layout: %2; nothing was changed.")
                        .arg(file, content.problem));
            checkLinks(backup, layout.tables, file);
        } catch (...) {
            damageFirst();
            throw;
        }
        damageFirst();
        return info;
    } catch (const BackupRefused&) {
        throw;
    } catch (const DbError&) {
        // The engine could not read a part of it: a page that is no page, a record cut short.
        throw BackupRefused(damaged(file));
    }
}

QString backupChecksum(const QString& file) {
    const BackupInfo info = readBackupInfo(file);
    BackupReader reader(file);
    return checkContent(reader.connection(), versionLayout(info.version).tables, info).checksum;
}

CopyReport restoreBackup(const QString& file, Database& target) {
    const BackupInfo info = verifyBackup(file);
    return copyBackupInto(file, info, target);
}

CopyReport restoreBackupToFile(const QString& file, const QString& path) {
    const BackupInfo info = verifyBackup(file);
    const QFileInfo pathInfo(path);
    if (pathInfo.exists() || pathInfo.isSymLink())
        throw BackupRefused(
            QCoreApplication::translate("Backup", "%1 exists already; nothing was changed.")
                .arg(path));

    // The file is built under a name of its own, locked while this restore lives: one found
    // unlocked is what a killed restore left, and is started again.
    const QString building = path + QStringLiteral(".restoring");
    const int lock =
        ::open(QFile::encodeName(building).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        throw DbError(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                          .arg(building, systemError()));
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        throw BackupRefused(
            QCoreApplication::translate("Backup", "Another restore to %1 is running; nothing was "
                                                  "changed.")
                .arg(path));
    }
    const auto giveUp = [&] {
        removeWithJournal(building);
        ::close(lock); // only after the engine closed the file: closing drops its locks too
    };
    CopyReport report;
    try {
        if (::ftruncate(lock, 0) != 0)
            throw DbError(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                              .arg(building, systemError()));
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QFile::remove(building + QLatin1String(suffix));
        {
            Database target;
            openSqlite(target, building);
            writeWithoutJournal(target);
            report = copyBackupInto(file, info, target);
        }
        syncToDisk(building);
        renameNoReplace(building, path);
    } catch (...) {
        giveUp();
        throw;
    }
    ::close(lock);
    syncFolderToDisk(pathInfo.absolutePath());
    return report;
}

} // namespace kdt
