#include "accounts/store/SubscriptionStore.h"
#include "backup/Backup.h"
#include "bench/soak/DeskWork.h"
#include "bench/soak/Invariants.h"
#include "clients/store/ClientStore.h"
#include "core/Schema.h"
#include "portal/PortalStore.h"
#include "results/store/RaceResultsStore.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace kdt;

namespace {

// A backup changed on purpose carries the checksum of its changed rows again, so that what
// a restore then finds is the change itself, not a damage.
void reseal(Database& backup, const QString& file) {
    backup.run("UPDATE BackupInfo SET Checksum = ?", {backupChecksum(file)});
}

void openFile(Database& db, const QString& path) {
    DatabaseTarget raw;
    raw.path = path;
    QString error;
    QVERIFY2(db.openRaw(raw, &error), qPrintable(error));
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A copy of the demo backup that a test damages, and the ways it damages it.
struct DamagedBackup {
    QString file;
    QByteArray bytes;
    int pageSize = 0;

    void write(const QByteArray& changed) { QVERIFY(writeAll(file, changed)); }
    void cut(qsizetype count) { write(bytes.chopped(count)); }
    void flip(qsizetype at) {
        bytes[at] = char(bytes[at] ^ 0x5a);
        write(bytes);
    }
    // Runs the statements on the backup; `sealed` gives it the checksum of its rows again.
    void edit(const QStringList& statements, bool sealed) {
        Database backup;
        openFile(backup, file);
        for (const QString& statement : statements)
            backup.run(statement);
        if (sealed)
            reseal(backup, file);
    }
    void editSealed(const QStringList& statements) { edit(statements, true); }
    void editValue(const QString& statement, const QVariant& value) {
        Database backup;
        openFile(backup, file);
        backup.run(statement, {value});
        reseal(backup, file);
    }
};

using Damage = std::function<void(DamagedBackup&)>;

} // namespace

Q_DECLARE_METATYPE(Damage)

// kdt-db backup and restore, run as staff run them: copies that hold the same rows on either
// engine, refusals that leave everything as it was, and backups taken while desks write.
class TestBackup : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString output;
    };
    static QString tool(const QString& name) {
        return qEnvironmentVariable("KDT_TOOLS_DIR", QCoreApplication::applicationDirPath()) +
               QLatin1Char('/') + name;
    }
    // Runs kdt-db to its end, or kills it after `timeoutMs` (a restore that never ends fails
    // the test, it does not hang it); `inChild` runs in the child before the tool starts.
    static Run kdtDb(const QStringList& arguments, int timeoutMs = 300000,
                     const std::function<void()>& inChild = {}) {
        QProcess process;
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(tool("kdt-db"), arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {-1, QStringLiteral("kdt-db %1 did not end within %2 s")
                            .arg(arguments.join(' '))
                            .arg(timeoutMs / 1000)};
        }
        if (process.exitStatus() == QProcess::CrashExit)
            return {-2, QStringLiteral("kdt-db %1 was ended by a signal").arg(arguments.join(' '))};
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                           process.readAllStandardError())};
    }

    // A target the tool may create a database in: a new file path, or an empty PostgreSQL
    // database (dropped with `holder`).
    static QString newTarget(const QString& engine, QTemporaryDir& folder, const QString& name,
                             std::unique_ptr<test::TempDatabase>& holder) {
        if (engine == "sqlite")
            return folder.filePath(name);
        holder = std::make_unique<test::TempDatabase>(engine);
        if (!holder->ok())
            return QString();
        holder->db().run("DROP SCHEMA public CASCADE");
        holder->db().run("CREATE SCHEMA public");
        return holder->setting();
    }

    static void open(Database& db, const QString& setting) {
        QString error;
        QVERIFY2(db.open(setting, &error), qPrintable(error));
    }

    // A demo database with one client of a name found nowhere else, and its backup, made once.
    QTemporaryDir fixtures_;
    QString demo_;
    QString pristine_;
    static constexpr const char* kMarkerName = "UNIQUEMARKERNAME";

    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Nothing of a restore is at the target: no file and nothing the engine keeps beside it
    // (SQLite), no table (PostgreSQL).
    static void verifyNothingRestored(const QString& engine, const QString& target,
                                      test::TempDatabase* holder) {
        if (engine == "sqlite") {
            for (const char* suffix :
                 {"", "-journal", "-wal", "-shm", ".restoring", ".restoring-journal"})
                QVERIFY2(!QFileInfo::exists(target + suffix), qPrintable(target + suffix));
        } else {
            QCOMPARE(holder->db()
                         .scalar("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                 "table_schema = 'public'")
                         .toInt(),
                     0);
        }
    }

    // The tables and columns of the layout (the computed finder column too), from a fresh
    // database of this release.
    struct Column {
        QString name;
        QString type;
    };
    static QList<std::pair<QString, QList<Column>>> layout() {
        static QList<std::pair<QString, QList<Column>>> tables;
        if (!tables.isEmpty())
            return tables;
        test::TempDatabase fresh("sqlite", false);
        QSqlQuery names = fresh.db().run(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
        while (names.next()) {
            QList<Column> columns;
            QSqlQuery info =
                fresh.db().run("SELECT name, type FROM pragma_table_xinfo(?) ORDER BY cid",
                               {names.value(0).toString()});
            while (info.next())
                columns.append({info.value(0).toString(), info.value(1).toString().toUpper()});
            tables.append({names.value(0).toString(), columns});
        }
        return tables;
    }

    // One value as text, the same for both engines: dates and moments from SQLite's text or
    // PostgreSQL's values, flags as 0/1, reals at the single precision the columns keep.
    static QString canonical(const QVariant& value, const QString& type) {
        if (value.isNull())
            return QStringLiteral("NULL");
        if (type == "DATE")
            return Database::toDate(value).toString(Qt::ISODate);
        if (type == "TIMESTAMP") {
            if (value.metaType() == QMetaType::fromType<QDateTime>())
                return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz");
            const QString text = value.toString().replace('T', ' ');
            QDateTime moment = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss.zzz");
            if (!moment.isValid())
                moment = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
            return moment.isValid() ? moment.toString("yyyy-MM-dd HH:mm:ss.zzz") : "bad " + text;
        }
        if (type == "BOOLEAN")
            return QString::number(value.toBool());
        if (type == "REAL")
            return QString::number(double(value.toFloat()), 'g', 9);
        return value.toString();
    }

    // Every row of the table in key order (the first column is each table's key).
    static QStringList rows(Database& db, const QString& table, const QList<Column>& columns) {
        QStringList names;
        for (const Column& column : columns)
            names << column.name;
        QSqlQuery query = db.run(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                     .arg(names.join(", "), table, names.first()));
        QStringList result;
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < columns.size(); ++c)
                values << canonical(query.value(c), columns[c].type);
            result << values.join(" | ");
        }
        return result;
    }

    // Rows a program could hold beyond the demo: texts in other scripts, empty fields, a moment
    // with milliseconds (PostgreSQL keeps them).
    static void addUnusualRows(Database& db) {
        const QVariant none(QMetaType::fromType<QString>());
        db.run("INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, Voornaam, Gemeente, "
               "GeboorteDatum, Opmerking, Reclamebord) VALUES (900, 1, ?, ?, ?, ?, ?, ?, ?)",
               {none, QStringLiteral("Ğüneş-Łódź"), QStringLiteral("Zoë «Ñ»"),
                QStringLiteral("鳩舎 Liège"), db.dateValue(QDate()),
                QStringLiteral("line one\nline 'two' \"three\"\ttab \\N back\\slash\r\\"), true});
        db.run("INSERT INTO Inschrijving (IDInschrijving, IDklant, Datum, Duiven, Prijs, Btw) "
               "VALUES (900, 900, ?, 3, 12.34, 6)",
               {db.dateTimeValue(QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7, 654)))});
    }

private slots:
    void initTestCase() {
        demo_ = fixtures_.filePath("demo.mdb");
        pristine_ = fixtures_.filePath("pristine.kdtbak");
        Run run = kdtDb({"demo", demo_});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        {
            Database db;
            open(db, demo_);
            db.run("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (800, 1, ?)",
                   {QString(kMarkerName)});
        }
        run = kdtDb({"backup", demo_, pristine_});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    // A demo database with a few unusual rows, backed up and restored to the same engine and
    // across: every table holds the same rows (the finder column computed again), the layout
    // version is kept, and the restored database hands out numbers after the restored ones.
    void restoredCopyHoldsTheSameRows_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString& from : test::engines())
            for (const QString& to : test::engines())
                QTest::newRow(qPrintable(from + " to " + to)) << from << to;
    }
    void restoredCopyHoldsTheSameRows() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> sourceHolder;
        std::unique_ptr<test::TempDatabase> targetHolder;
        const QString source = newTarget(from, folder, "demo.mdb", sourceHolder);
        QVERIFY(!source.isEmpty());
        Run run = kdtDb({"demo", source});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        Database original;
        open(original, source);
        addUnusualRows(original);

        const QString file = folder.filePath("daily.kdtbak");
        run = kdtDb({"backup", source, file});
        QVERIFY2(run.exitCode == 0 && run.output.contains("Backed up"), qPrintable(run.output));
        QVERIFY(!QFileInfo::exists(file + ".part"));
        const BackupInfo info = readBackupInfo(file);
        QCOMPARE(info.version, kSchemaVersion);
        QCOMPARE(info.sourceEngine, from == "sqlite" ? "SQLite" : "PostgreSQL");
        QCOMPARE(info.source, from == "sqlite" ? QFileInfo(source).absoluteFilePath() : source);
        const QDateTime taken = QDateTime::fromString(info.takenUtc, Qt::ISODate);
        QVERIFY2(taken.isValid() && taken.timeSpec() == Qt::UTC &&
                     qAbs(taken.secsTo(QDateTime::currentDateTimeUtc())) < 300,
                 qPrintable(info.takenUtc));

        const QString target = newTarget(to, folder, "restored.mdb", targetHolder);
        QVERIFY(!target.isEmpty());
        run = kdtDb({"restore", file, target});
        QVERIFY2(run.exitCode == 0 && run.output.contains("Restored"), qPrintable(run.output));
        QVERIFY2(!run.output.contains("upgrade"), qPrintable(run.output));

        Database restored;
        open(restored, target);
        QCOMPARE(restored.schemaVersion(), kSchemaVersion);
        for (const auto& [table, columns] : layout()) {
            const QStringList expected = rows(original, table, columns);
            QCOMPARE(rows(restored, table, columns), expected);
        }

        // New rows go after the restored ones.
        const qint32 lastClient = restored.scalar("SELECT MAX(IDklant) FROM Klanten").toInt();
        const qint32 lastSubscription =
            restored.scalar("SELECT MAX(IDInschrijving) FROM Inschrijving").toInt();
        const qint32 lastEntry =
            restored.scalar("SELECT MAX(IDrekening) FROM RekeningCourant").toInt();
        ClientRecord client;
        client.naam = "Nieuw";
        client.voornaam = "Na Herstel";
        ClientStore(restored).save(client, true);
        QCOMPARE(client.id, lastClient + 1);
        QVERIFY(!client.klantnummer.isEmpty());
        QCOMPARE(
            restored
                .scalar("SELECT COUNT(*) FROM Klanten WHERE klantnummer = ?", {client.klantnummer})
                .toInt(),
            1);
        SubscriptionOrder order;
        order.clientId = client.id;
        order.pigeons = 4;
        order.price = 25;
        const SubscriptionIds ids = SubscriptionStore(restored).subscribe(order);
        QCOMPARE(ids.subscription, lastSubscription + 1);
        QCOMPARE(ids.accountEntry, lastEntry + 1);
    }

    // The race tables' count of writes travels as a row of a backup of plain tables (no
    // trigger in the file), comes back as it stood, and the restored database counts every
    // later write: the portal's results kept from before add up a result stored since.
    void restoredDatabaseCountsRaceWrites_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString& from : test::engines())
            for (const QString& to : test::engines())
                QTest::newRow(qPrintable(from + " to " + to)) << from << to;
    }
    void restoredDatabaseCountsRaceWrites() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> sourceHolder;
        std::unique_ptr<test::TempDatabase> targetHolder;
        const QString source = newTarget(from, folder, "demo.mdb", sourceHolder);
        QVERIFY(!source.isEmpty());
        Run run = kdtDb({"demo", source});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        qint64 changes = 0;
        {
            Database original;
            open(original, source);
            original.run("UPDATE Wedstrijd SET Datum = Datum");
            changes = RaceResultsStore(original).changes();
            QVERIFY(changes > 0);
        }
        const QString file = folder.filePath("daily.kdtbak");
        run = kdtDb({"backup", source, file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        {
            Database backup;
            openFile(backup, file);
            QCOMPARE(
                backup.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'").toInt(),
                0);
            QCOMPARE(backup.scalar("SELECT Changes FROM RaceChange").toLongLong(), changes);
        }
        const QString target = newTarget(to, folder, "restored.mdb", targetHolder);
        QVERIFY(!target.isEmpty());
        run = kdtDb({"restore", file, target});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));

        Database restored;
        open(restored, target);
        QCOMPARE(RaceResultsStore(restored).changes(), changes);
        const qint32 pigeon = restored.scalar("SELECT MIN(IDDuif) FROM Duiven").toInt();
        const qint32 owner =
            restored.scalar("SELECT IDEigenaar FROM Duiven WHERE IDDuif = ?", {pigeon}).toInt();
        portal::PortalStore portal(restored);
        const auto entries = [&] {
            qint64 total = 0;
            for (const portal::PortalPigeon& shown : portal.pigeons(owner))
                if (shown.id == pigeon)
                    for (const CategoryResult& category : shown.results)
                        total += category.entries;
            return total;
        };
        const qint64 before = entries();
        restored.run("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, IDDuif, Plaats, "
                     "KDTPLaats, KDTPunten) SELECT MAX(IDWedstrijdDetail) + 1, MIN(IDWedstrijd), "
                     "?, 3, 2, 40 FROM WedstrijdDetail",
                     {pigeon});
        QCOMPARE(RaceResultsStore(restored).changes(), changes + 1);
        QCOMPARE(entries(), before + 1);
    }

    // A SQLite database holding more than the layout (a centre's own table and index) is backed
    // up table by table: the backup holds the layout's tables with every row and nothing else,
    // and restores; one holding the layout alone becomes the backup as the engine copied it.
    void backupOfAnAmendedDatabaseHoldsTheLayoutOnly_data() {
        QTest::addColumn<QStringList>("amendments");
        QTest::newRow("as made") << QStringList{};
        QTest::newRow("own table") << QStringList{"CREATE TABLE Notes (Text VARCHAR(50))",
                                                  "INSERT INTO Notes VALUES ('stick in drawer')"};
        QTest::newRow("own index") << QStringList{"CREATE INDEX Klanten_Gemeente ON Klanten "
                                                  "(Gemeente)"};
    }
    void backupOfAnAmendedDatabaseHoldsTheLayoutOnly() {
        QFETCH(QStringList, amendments);
        QTemporaryDir folder;
        const QString source = folder.filePath("amended.mdb");
        QVERIFY(QFile::copy(demo_, source));
        Database original;
        open(original, source);
        addUnusualRows(original);
        for (const QString& amendment : amendments)
            original.run(amendment);

        const QString file = folder.filePath("amended.kdtbak");
        Run run = kdtDb({"backup", source, file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        {
            Database backup;
            openFile(backup, file);
            QCOMPARE(backup
                         .scalar("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Notes', "
                                 "'Klanten_Gemeente')")
                         .toInt(),
                     0);
        }
        const QString target = folder.filePath("restored.mdb");
        run = kdtDb({"restore", file, target});
        QVERIFY2(run.exitCode == 0 && run.output.contains("Restored"), qPrintable(run.output));
        Database restored;
        open(restored, target);
        for (const auto& [table, columns] : layout())
            QCOMPARE(rows(restored, table, columns), rows(original, table, columns));
    }

    // An older layout is restored as it is, names the upgrade as the next step, and the upgrade
    // then brings it to this release's layout with the finder column filled.
    void olderBackupRestoresAndNamesTheUpgrade_data() { test::addEngineRows(); }
    void olderBackupRestoresAndNamesTheUpgrade() {
        QFETCH(QString, engine);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> holder;
        const QString old = folder.filePath("old.mdb");
        {
            Database db;
            DatabaseTarget target;
            target.path = old;
            QString error;
            QVERIFY2(db.openRaw(target, &error), qPrintable(error));
            installSchema(db, true, 1);
            db.run("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'Oud')");
            db.run("INSERT INTO Duiven (IDDuif, IDEigenaar, RingCode) VALUES (1, 1, '12345')");
        }
        const QString file = folder.filePath("old.kdtbak");
        Run run = kdtDb({"backup", old, file});
        QVERIFY2(run.exitCode == 0 && run.output.contains("layout version 1"),
                 qPrintable(run.output));
        const QString target = newTarget(engine, folder, "restored.mdb", holder);
        run = kdtDb({"restore", file, target});
        QVERIFY2(run.exitCode == 0 && run.output.contains("kdt-db upgrade " + target),
                 qPrintable(run.output));
        run = kdtDb({"upgrade", target});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        Database restored;
        open(restored, target);
        QCOMPARE(restored.scalar("SELECT RingCodeOmgekeerd FROM Duiven WHERE IDDuif = 1"),
                 QVariant("54321"));
    }

    // Whatever is refused leaves every file and database as it was, and no half backup behind.
    void refusalsChangeNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("message");
        for (const QString& engine : test::engines()) {
            const auto row = [&](const char* name, const char* kind, const char* message) {
                QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(name, engine)))
                    << kind << engine << message;
            };
            row("restore into a database holding data", "target holds data",
                engine == "sqlite" ? "exists already; nothing was changed"
                                   : "holds a registration desk database already; nothing was "
                                     "changed");
            row("restore of a database file, not a backup", "database as backup",
                "is not a backup of the registration desk");
            row("restore of a backup newer than this release", "newer backup",
                "newer than this release knows");
            // Refused before a row is written, like any other damage, naming the first row in
            // the way.
            row("restore of a backup whose rows break a link", "broken backup",
                "which no row of Klanten has as IDklant; nothing was changed");
            row("restore of a backup with a pigeon of a missing client", "pigeon without client",
                "holds a row that refers to one it does not hold: table Duiven, row IDDuif 1, "
                "column IDEigenaar: 987654, which no row of Klanten has as IDklant; nothing was "
                "changed");
            row("restore of a backup with a result of a missing pigeon", "result without pigeon",
                "holds a row that refers to one it does not hold: table WedstrijdDetail, row "
                "IDWedstrijdDetail 1, column IDDuif: 876543, which no row of Duiven has as "
                "IDDuif; nothing was changed");
            row("backup of a database with a table missing", "failing backup",
                "No backup was written; the older");
        }
        QTest::newRow("restore of bytes that are no database")
            << "text as backup"
            << "sqlite"
            << "is not a backup of the registration desk";
        QTest::newRow("restore of a missing file") << "missing backup"
                                                   << "sqlite"
                                                   << "does not exist";
        QTest::newRow("backup of a missing database") << "missing source"
                                                      << "sqlite"
                                                      << "does not exist";
        QTest::newRow("backup of a foreign database") << "foreign source"
                                                      << "sqlite"
                                                      << "is not a registration desk database";
    }
    void refusalsChangeNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, engine);
        QFETCH(QString, message);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> demoHolder;
        std::unique_ptr<test::TempDatabase> targetHolder;
        // A demo database and its backup, on the row's engine.
        const QString demo = newTarget(engine, folder, "demo.mdb", demoHolder);
        QVERIFY(!demo.isEmpty());
        Run run = kdtDb({"demo", demo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QString file = folder.filePath("good.kdtbak");
        run = kdtDb({"backup", demo, file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QString target = newTarget(engine, folder, "restored.mdb", targetHolder);
        QStringList command{"restore", file, target};

        const auto editBackup = [&](const QStringList& statements) {
            Database backup;
            DatabaseTarget raw;
            raw.path = file;
            QString error;
            QVERIFY2(backup.openRaw(raw, &error), qPrintable(error));
            for (const QString& statement : statements)
                backup.run(statement);
            reseal(backup, file);
        };
        if (kind == "target holds data") {
            target = demo;
            command = {"restore", file, target};
        } else if (kind == "database as backup") {
            const QString dbFile = folder.filePath("a-database.mdb");
            QVERIFY2(kdtDb({"demo", dbFile}).exitCode == 0, "demo");
            command = {"restore", dbFile, target};
        } else if (kind == "newer backup") {
            editBackup(
                {"UPDATE BackupInfo SET Version = 99", "UPDATE SchemaInfo SET Version = 99"});
        } else if (kind == "broken backup") {
            // A pigeon whose owner is missing: the link check refuses it halfway through.
            editBackup({"PRAGMA foreign_keys = OFF",
                        "DELETE FROM Klanten WHERE IDklant IN (SELECT IDEigenaar FROM Duiven)"});
        } else if (kind == "pigeon without client") {
            editBackup({"PRAGMA foreign_keys = OFF",
                        "UPDATE Duiven SET IDEigenaar = 987654 WHERE IDDuif = 1"});
        } else if (kind == "result without pigeon") {
            editBackup({"PRAGMA foreign_keys = OFF",
                        "UPDATE WedstrijdDetail SET IDDuif = 876543 WHERE IDWedstrijdDetail = 1"});
        } else if (kind == "failing backup") {
            Database source;
            open(source, demo);
            source.run("DROP TABLE WedstrijdDetail");
            command = {"backup", demo, file};
        } else if (kind == "text as backup") {
            file = folder.filePath("notes.txt");
            QFile notes(file);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("Backups are on the USB stick in the drawer.\n");
            notes.close();
            command = {"restore", file, target};
        } else if (kind == "missing backup") {
            command = {"restore", folder.filePath("none.kdtbak"), target};
        } else if (kind == "missing source") {
            command = {"backup", folder.filePath("none.mdb"), file};
        } else if (kind == "foreign source") {
            const QString foreign = folder.filePath("foreign.db");
            {
                Database db;
                DatabaseTarget raw;
                raw.path = foreign;
                QString error;
                QVERIFY2(db.openRaw(raw, &error), qPrintable(error));
                db.run("CREATE TABLE Notes (Text VARCHAR(50))");
            }
            command = {"backup", foreign, file};
        }

        QByteArray fileBefore;
        if (QFile existing(file); existing.open(QIODevice::ReadOnly))
            fileBefore = existing.readAll();
        Database demoDb;
        open(demoDb, demo);
        const int demoClients = demoDb.scalar("SELECT COUNT(*) FROM Klanten").toInt();

        run = kdtDb(command);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(message), qPrintable(run.output));

        // The backup file as it was and nothing beside it; the demo as it was; no restored
        // database (no file; no tables in the PostgreSQL database).
        if (!fileBefore.isEmpty()) {
            QFile after(file);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QVERIFY(after.readAll() == fileBefore);
        }
        QVERIFY(!QFileInfo::exists(file + ".part"));
        QCOMPARE(demoDb.scalar("SELECT COUNT(*) FROM Klanten").toInt(), demoClients);
        if (target != demo) {
            if (engine == "sqlite")
                QVERIFY(!QFileInfo::exists(target));
            else
                QCOMPARE(targetHolder->db()
                             .scalar("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                     "table_schema = 'public'")
                             .toInt(),
                         0);
        }
    }

    // While two desks save every 10 ms, several backups are taken. Each restored copy obeys every
    // rule a committed state of the desks' work obeys, and holds every save journaled before its
    // backup began; the desks meanwhile met no error.
    void backupsWhileDesksWriteAreConsistent_data() { test::addEngineRows(); }
    void backupsWhileDesksWriteAreConsistent() {
        QFETCH(QString, engine);
        QTemporaryDir folder;
        test::TempDatabase source(engine);
        KDT_VERIFY_DB(source);
        const QString seedJournal = folder.filePath("seed.log");
        {
            soak::Journal journal(seedJournal);
            soak::seed(source.db(), 60, journal);
        }
        QStringList journals{seedJournal};
        std::vector<std::unique_ptr<QProcess>> desks;
        for (int d = 1; d <= 2; ++d) {
            journals << folder.filePath(QStringLiteral("desk%1.log").arg(d));
            desks.push_back(std::make_unique<QProcess>());
            desks.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            desks.back()->start(tool("kdt-soak"),
                                {source.setting(), "--desk", QString::number(d), "--seconds", "8",
                                 "--pause", "10", "--journal", journals.last()});
        }
        const auto deskLines = [&] {
            qsizetype lines = 0;
            for (const QString& text : soak::readJournalTexts(journals.mid(1)))
                lines += text.count('\n');
            return lines;
        };
        QTRY_VERIFY_WITH_TIMEOUT(deskLines() >= 10, 20000);

        struct Taken {
            QString file;
            QStringList journalsBefore;
        };
        QList<Taken> backups;
        // One backup after another while the desks work: a copy read in pieces would, now and
        // then, catch a subscription without its entry or an entry of a client it lacks.
        const auto desksWorking = [&] {
            return std::all_of(desks.cbegin(), desks.cend(),
                               [](const auto& desk) { return desk->state() == QProcess::Running; });
        };
        for (int b = 0; b < 40 && desksWorking(); ++b) {
            Taken taken{folder.filePath(QStringLiteral("backup%1.kdtbak").arg(b)),
                        soak::readJournalTexts(journals)};
            const Run run = kdtDb({"backup", source.setting(), taken.file});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            if (b == 0)
                qInfo().noquote() << run.output.split('\n').filter("Backed up").value(0);
            backups << taken;
            QTest::qWait(100);
        }
        QVERIFY(backups.size() >= 3);
        for (auto& desk : desks) {
            QVERIFY(desk->state() == QProcess::NotRunning || desk->waitForFinished(60000));
            QCOMPARE(desk->exitStatus(), QProcess::NormalExit);
            QCOMPARE(desk->exitCode(), 0);
        }
        // The desks wrote between the backups, and every save of theirs is in the database
        // with nothing shown to them as an error.
        QVERIFY(backups.last().journalsBefore.join(QString()).size() >
                backups.first().journalsBefore.join(QString()).size());
        const soak::SoakReport live = soak::checkSoak(source.db(), journals);
        QVERIFY2(live.errors.isEmpty(), qPrintable(live.errors.join('\n')));
        QVERIFY2(live.violations.isEmpty(), qPrintable(live.violations.join('\n')));

        const QSet<qint32> deleted = soak::deletedEntries(soak::readJournalTexts(journals));
        for (const Taken& taken : backups) {
            std::unique_ptr<test::TempDatabase> holder;
            const QString target =
                newTarget(engine, folder, QFileInfo(taken.file).baseName() + ".mdb", holder);
            const Run run = kdtDb({"restore", taken.file, target});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            Database restored;
            open(restored, target);
            const soak::SoakReport consistency = soak::checkConsistency(restored);
            QVERIFY(consistency.checks > 0);
            QVERIFY2(consistency.violations.isEmpty(),
                     qPrintable(taken.file + ":\n" + consistency.violations.join('\n')));
            const soak::SoakReport saved =
                soak::checkSavedBefore(restored, taken.journalsBefore, deleted);
            QVERIFY2(saved.violations.isEmpty(),
                     qPrintable(taken.file + ":\n" + saved.violations.join('\n')));
        }
    }

    // Backups damaged, cut short or made hostile, restored to either engine: each is refused
    // before anything is written, with a message that says why, in seconds.
    void hostileBackupsAreRefused_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("message");
        const QString damaged = "is damaged or incomplete; nothing was changed.";
        const QString layout =
            QStringLiteral("does not hold the tables of layout version %1").arg(kSchemaVersion);
        const QString misfit = "holds a value that does not fit the layout: ";
        const QString firstClient = "(SELECT MIN(IDklant) FROM Klanten)";
        const auto cutBy = [](qsizetype bytes, int pages = 0) {
            return
                [bytes, pages](DamagedBackup& b) { b.cut(qsizetype(pages) * b.pageSize + bytes); };
        };
        const auto sealed = [](const QStringList& statements) {
            return [statements](DamagedBackup& b) { b.editSealed(statements); };
        };
        const auto unsealed = [](const QStringList& statements) {
            return [statements](DamagedBackup& b) { b.edit(statements, false); };
        };
        const auto firstClientsValue = [firstClient](const QString& column, const QVariant& value) {
            return [firstClient, column, value](DamagedBackup& b) {
                b.editValue("UPDATE Klanten SET " + column + " = ? WHERE IDklant = " + firstClient,
                            value);
            };
        };
        const auto layoutVersion = [](const QString& version) {
            return [version](DamagedBackup& b) {
                b.editSealed({"UPDATE BackupInfo SET Version = " + version,
                              "UPDATE SchemaInfo SET Version = " + version});
            };
        };
        const QList<std::tuple<const char*, Damage, QString>> cases{
            {"cut by 1 byte", cutBy(1), damaged},
            {"cut by 6 bytes", cutBy(6), damaged},
            {"cut by 7 bytes", cutBy(7), damaged},
            {"cut by 100 bytes", cutBy(100), damaged},
            {"cut by a page less a byte", cutBy(-1, 1), damaged},
            {"cut by a page", cutBy(0, 1), damaged},
            {"cut by three pages", cutBy(0, 3), damaged},
            {"cut to its header", [](DamagedBackup& b) { b.write(b.bytes.left(60)); }, damaged},
            {"flipped byte in a name",
             [](DamagedBackup& b) {
                 const qsizetype at = b.bytes.indexOf(kMarkerName);
                 QVERIFY(at > 0);
                 b.flip(at + 3);
             },
             damaged},
            {"flipped byte in the page count", [](DamagedBackup& b) { b.flip(31); }, damaged},
            {"flipped byte in a page header",
             [](DamagedBackup& b) { b.flip(qsizetype(b.pageSize) * 2); }, damaged},
            {"zeroed page",
             [](DamagedBackup& b) {
                 b.bytes.replace(qsizetype(b.pageSize) * 3, b.pageSize,
                                 QByteArray(b.pageSize, '\0'));
                 b.write(b.bytes);
             },
             damaged},
            {"flipped checksum",
             [](DamagedBackup& b) {
                 const BackupInfo info = readBackupInfo(b.file);
                 const qsizetype at = b.bytes.indexOf(info.checksum.toLatin1());
                 QVERIFY(at > 0);
                 b.bytes[at] = b.bytes[at] == '0' ? '1' : '0';
                 b.write(b.bytes);
             },
             damaged},
            {"table replaced by a recursive view",
             unsealed({"DROP TABLE WedstrijdDetail",
                       "CREATE VIEW WedstrijdDetail AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                       "SELECT i + 1 FROM n) SELECT i AS IDWedstrijdDetail, 1 AS IDWedstrijd, "
                       "1 AS IDDuif, i AS Plaats, i AS KDTPLaats, 1.0 AS KDTPunten FROM n"}),
             layout + " (it holds view wedstrijddetail"},
            {"trigger added",
             unsealed({"CREATE TRIGGER Hok_Nieuw AFTER INSERT ON Hok BEGIN DELETE FROM Klanten; "
                       "END"}),
             layout + " (it holds trigger"},
            {"table added", unsealed({"CREATE TABLE Notes (Text VARCHAR(50))"}),
             layout + " (it holds table notes"},
            {"column missing", unsealed({"ALTER TABLE Hok DROP COLUMN Verdieping"}),
             layout + " (the columns of Hok differ)"},
            {"layout version 0", layoutVersion("0"), "has layout version 0, which no release"},
            {"layout version -1", layoutVersion("-1"), "has layout version -1, which no release"},
            {"text in an integer column",
             sealed({"UPDATE Duiven SET IDKleur = 'abc' WHERE IDDuif = 1"}),
             misfit + "table Duiven, row IDDuif 1, column IDKleur: text where a number belongs"},
            {"not a date in a date column",
             sealed({"UPDATE Klanten SET GeboorteDatum = 'not a date' WHERE IDklant = " +
                     firstClient}),
             misfit + "table Klanten, row IDklant 1, column GeboorteDatum: not a date"},
            {"maybe in a flag",
             sealed({"UPDATE Klanten SET Reclamebord = 'maybe' WHERE IDklant = " + firstClient}),
             misfit + "table Klanten, row IDklant 1, column Reclamebord: not a yes/no flag"},
            {"61-character Naam", firstClientsValue("Naam", QString(61, 'N')),
             misfit + "table Klanten, row IDklant 1, column Naam: 61 characters where at most 60 "
                      "fit"},
            {"20 MB name", firstClientsValue("Naam", QString(20 * 1024 * 1024, 'N')),
             misfit + "table Klanten, row IDklant 1, column Naam: 20971520 characters where at "
                      "most 60 fit"},
            {"record number beyond 32 bits",
             sealed({"INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES "
                     "(9223372036854775807, 0, 'LAST')"}),
             misfit + "table Klanten, row IDklant 9223372036854775807, column IDklant: "
                      "9223372036854775807, outside the range"},
            {"amount beyond single precision",
             sealed({"UPDATE RekeningCourant SET Credit = 1e300 WHERE IDrekening = "
                     "(SELECT MIN(IDrekening) FROM RekeningCourant)"}),
             "column Credit: a number outside the range of a single-precision"},
            {"NUL character in a name",
             firstClientsValue("Voornaam", QString("An") + QChar(0) + QString("na")),
             "column Voornaam: text holding a NUL"},
            {"bytes in a text column",
             sealed({"UPDATE Klanten SET Gemeente = X'00FF10' WHERE IDklant = " + firstClient}),
             "column Gemeente: binary data"},
        };
        for (const QString& engine : test::engines())
            for (const auto& [name, damage, message] : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(name, engine)))
                    << engine << damage << message;
    }
    void hostileBackupsAreRefused() {
        QFETCH(QString, engine);
        QFETCH(Damage, damage);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString file = folder.filePath("hostile.kdtbak");
        QVERIFY(QFile::copy(pristine_, file));
        DamagedBackup backup{file, readAll(file)};
        backup.pageSize = (quint8(backup.bytes[16]) << 8) | quint8(backup.bytes[17]);
        QVERIFY(backup.bytes.size() > 4 * backup.pageSize);
        damage(backup);
        if (QTest::currentTestFailed())
            return;

        std::unique_ptr<test::TempDatabase> holder;
        const QString target = newTarget(engine, folder, "restored.mdb", holder);
        QVERIFY(!target.isEmpty());
        const Run run = kdtDb({"restore", file, target}, 30000);
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        const QString expected = message.startsWith("is damaged")   ? file + ' ' + message
                                 : message.startsWith("has layout") ? file + ' ' + message
                                                                    : message;
        QVERIFY2(run.output.contains(expected), qPrintable(run.output.left(2000)));
        QVERIFY2(run.output.contains("nothing was changed"), qPrintable(run.output));
        QVERIFY2(run.output.size() < 2000, qPrintable(run.output.left(2000)));
        verifyNothingRestored(engine, target, holder.get());
    }

    // A restore into a new SQLite file that fails halfway (the disk full) or is killed leaves
    // nothing at the target, journal included; a restore to that path then works.
    void failedRestoreLeavesNothing_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("disk full") << false;
        QTest::newRow("killed") << true;
    }
    void failedRestoreLeavesNothing() {
        QFETCH(bool, killed);
        QTemporaryDir folder;
        const QString target = folder.filePath("KDT.MDB");
        // A file size limit below the database's size: a write beyond it fails as on a full
        // disk, or (its signal left to its default) ends the program on the spot.
        const rlim_t limit = rlim_t(QFileInfo(demo_).size() / 2);
        const auto limited = [limit, killed] {
            const rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        };
        Run run = kdtDb({"restore", pristine_, target}, 300000, limited);
        if (killed)
            QVERIFY2(run.exitCode == -2, qPrintable(run.output));
        else
            QVERIFY2(run.exitCode == 1 && run.output.contains("Nothing was restored"),
                     qPrintable(run.output));
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QVERIFY2(!QFileInfo::exists(target + suffix), qPrintable(target + suffix));
        if (!killed)
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        run = kdtDb({"restore", pristine_, target});
        QVERIFY2(run.exitCode == 0 && run.output.contains("Restored"), qPrintable(run.output));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"KDT.MDB"});
        Database restored;
        open(restored, target);
        QCOMPARE(restored.scalar("SELECT Naam FROM Klanten WHERE IDklant = 800").toString(),
                 QString(kMarkerName));
    }

    // A restore into PostgreSQL that the server stops halfway through a table's rows (a name
    // that a LATIN1 database cannot hold) leaves the database empty and says so; a restore into
    // a database that takes the rows then works.
    void restoreStoppedByTheServerLeavesNothing() {
        if (!test::engines().contains("postgresql"))
            QSKIP("no PostgreSQL server for the tests");
        QTemporaryDir folder;
        const QString source = folder.filePath("unusual.mdb");
        QVERIFY(QFile::copy(demo_, source));
        {
            Database original;
            open(original, source);
            addUnusualRows(original);
        }
        const QString file = folder.filePath("unusual.kdtbak");
        Run run = kdtDb({"backup", source, file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));

        test::TempDatabase server("postgresql", false);
        KDT_VERIFY_DB(server);
        const QString latin = "kdt_latin_" + QString::number(QCoreApplication::applicationPid());
        server.db().run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(latin));
        server.db().run(QStringLiteral("CREATE DATABASE %1 ENCODING 'LATIN1' LC_COLLATE 'C' "
                                       "LC_CTYPE 'C' TEMPLATE template0")
                            .arg(latin));
        const auto dropLatin = qScopeGuard(
            [&] { server.db().run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(latin)); });
        QString target = server.setting();
        target = target.left(target.lastIndexOf('/') + 1) + latin;

        run = kdtDb({"restore", file, target});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("Nothing was restored") && run.output.contains("LATIN1"),
                 qPrintable(run.output));
        {
            Database restored;
            DatabaseTarget raw;
            QString error;
            QVERIFY2(DatabaseTarget::parse(target, &raw, &error), qPrintable(error));
            QVERIFY2(restored.openRaw(raw, &error), qPrintable(error));
            QCOMPARE(restored
                         .scalar("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                 "table_schema = 'public'")
                         .toInt(),
                     0);
        }

        std::unique_ptr<test::TempDatabase> holder;
        const QString utf8 = newTarget("postgresql", folder, QString(), holder);
        QVERIFY(!utf8.isEmpty());
        run = kdtDb({"restore", file, utf8});
        QVERIFY2(run.exitCode == 0 && run.output.contains("Restored"), qPrintable(run.output));
    }

    // kdt-db backup replaces only an older backup: a database or any other file named as FILE
    // is refused by name and kept, and so is a backup named as the database to copy.
    void backupReplacesOnlyABackup_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        for (const QString& engine : test::engines()) {
            const auto row = [&](const char* kind, const char* message) {
                QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(kind, engine)))
                    << engine << kind << message;
            };
            row("another workstation's database as FILE", "desk2.mdb exists and is not a backup");
            row("a text file as FILE", "notes.txt exists and is not a backup");
            row("an empty file as FILE", "empty.kdtbak exists and is not a backup");
            row("an older backup as FILE", "");
            row("a cut backup as FILE", "");
        }
        QTest::newRow("arguments swapped (sqlite)") << "sqlite"
                                                    << "arguments swapped"
                                                    << "old.kdtbak is a backup, not a database";
    }
    void backupReplacesOnlyABackup() {
        QFETCH(QString, engine);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> holder;
        const QString source = newTarget(engine, folder, "live.mdb", holder);
        QVERIFY(!source.isEmpty());
        Run run = kdtDb({"demo", source});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QString oldBackup = folder.filePath("old.kdtbak");
        QVERIFY(QFile::copy(pristine_, oldBackup));

        QString file;
        QStringList command;
        if (kind == "another workstation's database as FILE") {
            file = folder.filePath("desk2.mdb");
            QVERIFY(QFile::copy(demo_, file));
        } else if (kind == "a text file as FILE") {
            file = folder.filePath("notes.txt");
            QVERIFY(writeAll(file, "Backups are on the USB stick in the drawer.\n"));
        } else if (kind == "an empty file as FILE") {
            file = folder.filePath("empty.kdtbak");
            QVERIFY(writeAll(file, QByteArray()));
        } else if (kind == "an older backup as FILE") {
            file = oldBackup;
        } else if (kind == "a cut backup as FILE") {
            file = oldBackup;
            QVERIFY(writeAll(file, readAll(pristine_).chopped(5)));
        } else if (kind == "arguments swapped") {
            file = source;
            command = {"backup", oldBackup, source};
        }
        if (command.isEmpty())
            command = {"backup", source, file};
        const QByteArray before = readAll(file);
        const QByteArray backupBefore = readAll(oldBackup);

        run = kdtDb(command);
        if (message.isEmpty()) {
            QVERIFY2(run.exitCode == 0 && run.output.contains("Backed up"), qPrintable(run.output));
            const BackupInfo info = readBackupInfo(file);
            QCOMPARE(info.sourceEngine, engine == "sqlite" ? "SQLite" : "PostgreSQL");
            QCOMPARE(verifyBackup(file).checksum, info.checksum);
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(message) && run.output.contains("Nothing was changed"),
                 qPrintable(run.output));
        QVERIFY(readAll(file) == before);
        QVERIFY(readAll(oldBackup) == backupBefore);
        QVERIFY(!QFileInfo::exists(file + ".part"));
        Database live;
        open(live, source);
        QVERIFY(live.scalar("SELECT COUNT(*) FROM Klanten").toInt() > 0);
    }

    // Where and when a backup was taken come from the file: shown on the terminal, an escape
    // sequence or a direction override in them is written out, never sent raw.
    void restorePrintsSourceAndTimeSafely() {
        QTemporaryDir folder;
        const QString file = folder.filePath("painted.kdtbak");
        QVERIFY(QFile::copy(pristine_, file));
        {
            Database backup;
            openFile(backup, file);
            backup.run("UPDATE BackupInfo SET Source = ?, TakenUtc = ?",
                       {QString::fromUtf8("/srv/\x1b]0;owned\x07\x1b[2J\xe2\x80\xaeknab.mdb"),
                        QString::fromUtf8("2026-12-16\x1b[31mT02:00:00Z\r")});
            reseal(backup, file);
        }
        const Run run = kdtDb({"restore", file, folder.filePath("restored.mdb")});
        QVERIFY2(run.exitCode == 0 && run.output.contains("Restored"), qPrintable(run.output));
        for (const QChar c : run.output)
            QVERIFY2(c == '\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7f &&
                                   c.category() != QChar::Other_Format),
                     qPrintable(QStringLiteral("U+%1 in the output").arg(c.unicode(), 4, 16)));
        QVERIFY2(run.output.contains(R"(/srv/\x1b]0;owned\x07\x1b[2J\u202eknab.mdb)") &&
                     run.output.contains(R"(2026-12-16\x1b[31mT02:00:00Z\x0d)"),
                 qPrintable(run.output));
    }

    // A SQLite database can hold a value its layout does not take (written by another tool):
    // the backup says so when it is taken, not on the day it is restored.
    void backupNamesAValueARestoreRefuses() {
        QTemporaryDir folder;
        const QString source = folder.filePath("odd.mdb");
        QVERIFY(QFile::copy(demo_, source));
        {
            Database db;
            open(db, source);
            db.run("UPDATE Klanten SET Naam = ? WHERE IDklant = 800", {QString(61, 'N')});
        }
        const QString file = folder.filePath("odd.kdtbak");
        const Run run = kdtDb({"backup", source, file});
        QVERIFY2(run.exitCode == 1 &&
                     run.output.contains("holds a value that a restore refuses (table Klanten, "
                                         "row IDklant 800, column Naam: 61 characters"),
                 qPrintable(run.output));
        QVERIFY(isBackupFile(file));
    }

    // A backup of the earlier format (no checksum) still restores, saying so; the engine's
    // checks and the layout's still apply to it.
    void backupWithoutChecksumRestores() {
        QTemporaryDir folder;
        const QString file = folder.filePath("earlier.kdtbak");
        QVERIFY(QFile::copy(pristine_, file));
        {
            Database backup;
            openFile(backup, file);
            backup.run("ALTER TABLE BackupInfo DROP COLUMN Checksum");
            backup.run("VACUUM");
        }
        Run run = kdtDb({"restore", file, folder.filePath("restored.mdb")});
        QVERIFY2(run.exitCode == 0 && run.output.contains("carries no checksum"),
                 qPrintable(run.output));
        QVERIFY(writeAll(file, readAll(file).chopped(1)));
        run = kdtDb({"restore", file, folder.filePath("again.mdb")});
        QVERIFY2(run.exitCode == 1 && run.output.contains("is damaged or incomplete"),
                 qPrintable(run.output));
    }

    // A SQLite file on a local disk is kept in write-ahead mode by the programs: a save may then
    // lie in KDT.MDB-wal only, so the file alone is no copy of the database; kdt-db backup is,
    // taken while the program holds it open, and neither it nor the restore leaves a log file.
    void writeAheadLogIsInTheBackup() {
        QTemporaryDir folder;
        test::TempDatabase temp("sqlite");
        KDT_VERIFY_DB(temp);
        QVERIFY(!Database::onNetworkFileSystem(temp.setting()));
        Database desk;
        open(desk, temp.setting());
        QCOMPARE(desk.scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        desk.run("PRAGMA wal_autocheckpoint = 0"); // the save stays in the log
        ClientRecord client;
        client.naam = "WILLEMS";
        client.voornaam = "Eva";
        ClientStore(desk).save(client, true);
        QVERIFY(QFile::exists(temp.setting() + "-wal"));

        const QString fileAlone = folder.filePath("alone.mdb");
        QVERIFY(QFile::copy(temp.setting(), fileAlone));
        {
            Database copied;
            open(copied, fileAlone);
            QCOMPARE(copied.scalar("SELECT COUNT(*) FROM Klanten").toInt(), 0);
        }

        const QString file = folder.filePath("live.kdtbak");
        Run run = kdtDb({"backup", temp.setting(), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QString restored = folder.filePath("restored.mdb");
        run = kdtDb({"restore", file, restored});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        {
            Database copy;
            open(copy, restored);
            QCOMPARE(
                copy.scalar("SELECT Naam FROM Klanten WHERE IDklant = ?", {client.id}).toString(),
                QStringLiteral("WILLEMS"));
        }
        desk.close();
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, (QStringList{"alone.mdb", "live.kdtbak", "restored.mdb"}));
    }

    void helpExplainsBothCommands() {
        for (const char* command : {"backup", "restore"}) {
            const Run run = kdtDb({command, "--help"});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.output.contains("Usage") && run.output.contains("FILE"),
                     qPrintable(run.output));
        }
        const Run usage = kdtDb({"--help"});
        QVERIFY2(usage.output.contains("backup TARGET FILE") &&
                     usage.output.contains("restore FILE TARGET"),
                 qPrintable(usage.output));
    }
};

KDT_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
