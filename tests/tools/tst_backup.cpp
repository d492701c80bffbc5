#include "accounts/SubscriptionStore.h"
#include "bench/soak/DeskWork.h"
#include "bench/soak/Invariants.h"
#include "clients/ClientStore.h"
#include "core/Backup.h"
#include "core/Schema.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <algorithm>

using namespace kdt;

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
    static Run kdtDb(const QStringList& arguments) {
        QProcess process;
        process.start(tool("kdt-db"), arguments);
        process.waitForFinished(300000);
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
                QStringLiteral("line one\nline 'two' \"three\""), true});
        db.run("INSERT INTO Inschrijving (IDInschrijving, IDklant, Datum, Duiven, Prijs, Btw) "
               "VALUES (900, 900, ?, 3, 12.34, 6)",
               {db.dateTimeValue(QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7, 654)))});
    }

private slots:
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
        BackupInfo info;
        QString error;
        QVERIFY2(readBackupInfo(file, &info, &error), qPrintable(error));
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
            row("restore of a backup whose rows break a link", "broken backup",
                "Nothing was restored");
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
