#include "core/ConfigFile.h"
#include "core/Schema.h"
#include "pigeons/PigeonModels.h"
#include "pigeons/store/CurrentPigeonsStore.h"
#include "pigeons/store/RaceCategories.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <algorithm>

using namespace kdt;

// The database tool, run as staff run it.
class TestKdtDb : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString output;
    };
    static Run kdtDb(const QStringList& arguments) {
        QProcess process;
        process.start(
            qEnvironmentVariable("KDT_TOOLS_DIR", QCoreApplication::applicationDirPath()) +
                "/kdt-db",
            arguments);
        process.waitForFinished(300000);
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                           process.readAllStandardError())};
    }

    // A fresh, empty database on the engine to hand to the tool: a path or an empty PostgreSQL db.
    static QString emptyTarget(const QString& engine, QTemporaryDir& folder,
                               std::unique_ptr<test::TempDatabase>& holder) {
        if (engine == "sqlite")
            return folder.filePath("new.mdb");
        holder = std::make_unique<test::TempDatabase>(engine);
        holder->db().run("DROP TABLE InternetMessage");
        for (const char* table :
             {"RaceChange",      "PortalSession", "PortalTry",    "PortalAccess",
              "WedstrijdDetail", "Wedstrijd",     "Losplaats",    "LosplaatsCodering",
              "RekeningCourant", "BTW",           "BoekingCodes", "Inschrijving",
              "Eigenaar",        "Duiven",        "Hok",          "Status",
              "Geslacht",        "Kleur",         "Klanten",      "Vertegenwoordiger",
              "SchemaInfo"})
            holder->db().run(QStringLiteral("DROP TABLE %1").arg(table));
        holder->db().run("DROP FUNCTION RaceChange_Count()");
        return holder->setting();
    }

    // Every pigeon written carries its band number read backwards, the quick finder's key.
    static void verifyFinderKeys(Database& db) {
        QSqlQuery keys = db.run("SELECT RingCode, RingCodeOmgekeerd FROM Duiven");
        int rows = 0;
        while (keys.next()) {
            ++rows;
            QString reversed = keys.value(0).toString();
            std::reverse(reversed.begin(), reversed.end());
            QVERIFY(!keys.value(1).isNull());
            QCOMPARE(keys.value(1).toString(), reversed);
        }
        QVERIFY(rows > 0);
    }

private slots:
    void demoFillsEveryScreen_data() { test::addEngineRows(); }
    void demoFillsEveryScreen() {
        QFETCH(QString, engine);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> holder;
        const QString target = emptyTarget(engine, folder, holder);
        const Run run = kdtDb({"demo", target});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        Database db;
        QString error;
        QVERIFY2(db.open(target, &error), qPrintable(error));
        QVERIFY(
            db.scalar("SELECT COUNT(*) FROM Klanten WHERE Kontakt = 0 AND klantnummer IS NOT NULL")
                .toInt() >= 10);
        QVERIFY(db.scalar("SELECT COUNT(*) FROM Klanten WHERE Kontakt = 1 AND klantnummer IS NULL")
                    .toInt() >= 3);
        QVERIFY(db.scalar("SELECT COUNT(*) FROM Hok").toInt() >= 2);
        // Every subscription is booked by its own C001 entry.
        QCOMPARE(
            db.scalar("SELECT COUNT(*) FROM Inschrijving i INNER JOIN RekeningCourant r "
                      "ON r.Info = i.IDInschrijving AND r.Code = 'C001' AND r.IDklant = i.IDklant")
                .toInt(),
            db.scalar("SELECT COUNT(*) FROM Inschrijving").toInt());
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Duiven WHERE ELCode = ''").toInt(), 0);
        QCOMPARE(db.scalar("SELECT COUNT(DISTINCT ELCode) FROM Duiven").toInt(),
                 db.scalar("SELECT COUNT(*) FROM Duiven").toInt());
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Eigenaar").toInt(),
                 db.scalar("SELECT COUNT(*) FROM Duiven").toInt());
        verifyFinderKeys(db);
        QCOMPARE(db.scalar("SELECT COUNT(DISTINCT l.Codering) FROM WedstrijdDetail d "
                           "INNER JOIN Wedstrijd w ON w.IDWedstrijd = d.IDWedstrijd "
                           "INNER JOIN Losplaats l ON l.IDLosplaats = w.IDLocation")
                     .toInt(),
                 4);
        // Every pigeon shows in its owner's current pigeons, its categories as the dialogs keep
        // them; a facility can be deleted; the result panels meet each of their cases.
        int listed = 0;
        int onlyFond = 0;
        int neverFlown = 0;
        int unranked = 0;
        QSqlQuery owners = db.run("SELECT DISTINCT IDEigenaar FROM Duiven");
        CurrentPigeonsStore results(db);
        while (owners.next()) {
            CurrentPigeonsModel model;
            model.refresh(db, owners.value(0).toInt());
            listed += model.rowCount();
            for (int row = 0; row < model.rowCount(); ++row) {
                const int categories =
                    model.value(row, CurrentPigeonsModel::InzetWedstrijd).toInt();
                QCOMPARE(RaceCategories::shown(categories), categories);
                const PigeonResults r =
                    results.results(model.value(row, CurrentPigeonsModel::IDDuif).toInt());
                onlyFond += r[2].flown && !r[0].flown && !r[1].flown && !r[3].flown;
                neverFlown += !r[0].flown && !r[1].flown && !r[2].flown && !r[3].flown;
                for (const CategoryResult& category : r)
                    unranked += category.flown && !category.hasBestKdtPlace();
            }
        }
        QCOMPARE(listed, db.scalar("SELECT COUNT(*) FROM Duiven").toInt());
        QVERIFY(onlyFond >= 1);
        QVERIFY(neverFlown >= 1);
        QVERIFY(unranked >= 1);
        QVERIFY(db.scalar("SELECT COUNT(*) FROM WedstrijdDetail WHERE Plaats = 0").toInt() >= 1);
        QVERIFY(db.scalar("SELECT COUNT(*) FROM Hok h WHERE NOT EXISTS (SELECT 1 FROM Duiven d "
                          "WHERE d.IDHok = h.IDHok)")
                    .toInt() >= 1);
    }

    void benchMakesTheAskedSizes_data() { test::addEngineRows(); }
    void benchMakesTheAskedSizes() {
        QFETCH(QString, engine);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> holder;
        const QString target = emptyTarget(engine, folder, holder);
        const Run run = kdtDb({"bench", target, "--clients", "50", "--pigeons", "300",
                               "--subscriptions", "70", "--entries", "1200", "--results", "900"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        Database db;
        QString error;
        QVERIFY2(db.open(target, &error), qPrintable(error));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Klanten").toInt(), 50);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Duiven").toInt(), 300);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Eigenaar").toInt(), 300);
        verifyFinderKeys(db);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Inschrijving").toInt(), 70);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM RekeningCourant").toInt(), 1200);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM RekeningCourant WHERE IDklant = 1").toInt(),
                 1000 + 200 / 50);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM WedstrijdDetail").toInt(), 900);
        // The first pigeon flew 200 races of each category; no other pigeon flew a race twice.
        for (const CategoryResult& category : CurrentPigeonsStore(db).results(1))
            QCOMPARE(category.entries, 200);
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM (SELECT IDDuif, IDWedstrijd FROM WedstrijdDetail "
                           "GROUP BY IDDuif, IDWedstrijd HAVING COUNT(*) > 1) twice")
                     .toInt(),
                 0);
        QCOMPARE(db.scalar("SELECT COUNT(DISTINCT klantnummer) FROM Klanten").toInt(), 45);
        QCOMPARE(db.scalar("SELECT klantnummer FROM Klanten WHERE IDklant = 7").toString().mid(2),
                 QStringLiteral("000007"));
    }

    void refusesTargetsItMustNotTouch_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("existing file") << "file"
                                       << "exists already";
        QTest::newRow("missing folder") << "folder"
                                        << "does not exist";
        QTest::newRow("unreachable server") << "unreachable"
                                            << "cannot reach";
        QTest::newRow("password in the address") << "password"
                                                 << "password";
        if (test::engines().contains("postgresql")) {
            QTest::newRow("our database already") << "ours"
                                                  << "holds a registration desk database already";
            QTest::newRow("a foreign database") << "foreign"
                                                << "not one of ours";
        }
    }
    void refusesTargetsItMustNotTouch() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> holder;
        QString target;
        QByteArray before;
        if (kind == "file") {
            target = folder.filePath("old.mdb");
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            before = "some precious bytes";
            file.write(before);
        } else if (kind == "folder") {
            target = folder.filePath("no/such/folder.mdb");
        } else if (kind == "unreachable") {
            target = "postgresql://postgres@127.0.0.1:1/kdt";
        } else if (kind == "password") {
            target = "postgresql://postgres:pw@127.0.0.1:1/kdt";
        } else {
            holder = std::make_unique<test::TempDatabase>("postgresql");
            KDT_VERIFY_DB(*holder);
            if (kind == "foreign") {
                target = emptyTarget("postgresql", folder, holder);
                holder->db().run("CREATE TABLE Foreign1 (x INTEGER)");
            } else {
                target = holder->setting();
            }
        }
        const Run run = kdtDb({"create", target});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(message), qPrintable(run.output));
        if (kind == "file") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        if (kind == "ours")
            QCOMPARE(holder->db().scalar("SELECT COUNT(*) FROM Klanten").toInt(), 0);
    }

    // An old database with two clients sharing a number: the upgrade names both rows and leaves
    // everything as it was; once the number is mended it goes through, and from then on a shared
    // number is refused while empty numbers stay allowed. The programs refuse the old layout and
    // a newer one, naming the command.
    void upgradeListsTheRowsInTheWayOrBringsTheNewLayout_data() { test::addEngineRows(); }
    void upgradeListsTheRowsInTheWayOrBringsTheNewLayout() {
        QFETCH(QString, engine);
        QTemporaryDir folder;
        std::unique_ptr<test::TempDatabase> holder;
        const QString target = emptyTarget(engine, folder, holder);
        Database owned;
        Database* db = &owned;
        if (holder) {
            db = &holder->db();
        } else {
            DatabaseTarget sqlite;
            sqlite.path = target;
            QString error;
            QVERIFY2(owned.openRaw(sqlite, &error), qPrintable(error));
        }
        installSchema(*db, true, 1);
        const auto addClient = [db](int id, const QVariant& number, const QString& name) {
            db->run("INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, Voornaam) "
                    "VALUES (?, 0, ?, ?, 'Anna')",
                    {id, number, name});
        };
        const QVariant none(QMetaType::fromType<QString>());
        addClient(1, "DA000001", "Dubois");
        addClient(2, "DA000001", "Dupont");
        addClient(3, none, "Leeg");
        addClient(4, none, "Leeg");
        addClient(5, "", "Blanco");
        addClient(6, "  ", "Blanco");
        addClient(7, "DA000003", "Desmet");

        Database program;
        QString refusal;
        QVERIFY(!program.open(target, &refusal));
        QVERIFY2(refusal.contains("kdt-db upgrade"), qPrintable(refusal));

        Run run = kdtDb({"upgrade", target});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("nothing was changed"), qPrintable(run.output));
        const QStringList lines = run.output.split('\n').filter("DA000001");
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("IDklant 1") && lines[0].contains("Dubois"),
                 qPrintable(run.output));
        QVERIFY2(lines[1].contains("IDklant 2") && lines[1].contains("Dupont"),
                 qPrintable(run.output));
        QCOMPARE(db->schemaVersion(), 1);
        addClient(8, "DA000003", "Nog"); // no index was made
        db->run("DELETE FROM Klanten WHERE IDklant = 8");

        db->run("UPDATE Klanten SET klantnummer = 'DA000002' WHERE IDklant = 2");
        run = kdtDb({"upgrade", target});
        QVERIFY2(run.exitCode == 0 &&
                     run.output.contains(
                         QStringLiteral("from layout version 1 to %1").arg(kSchemaVersion)),
                 qPrintable(run.output));
        QCOMPARE(db->schemaVersion(), kSchemaVersion);
        QVERIFY_THROWS_EXCEPTION(DbError, addClient(8, "DA000003", "Nog"));
        addClient(9, none, "Leeg");
        addClient(10, "", "Blanco");
        QCOMPARE(db->scalar("SELECT COUNT(*) FROM Klanten").toInt(), 9);
        QVERIFY2(program.open(target, &refusal), qPrintable(refusal));
        program.close();
        run = kdtDb({"upgrade", target});
        QVERIFY2(run.exitCode == 0 && run.output.contains("nothing to do"), qPrintable(run.output));

        db->run("UPDATE SchemaInfo SET Version = 99");
        QVERIFY(!program.open(target, &refusal));
        QVERIFY2(refusal.contains("newer") && refusal.contains("kdt-db upgrade"),
                 qPrintable(refusal));
        run = kdtDb({"upgrade", target});
        QVERIFY2(run.exitCode == 1 && run.output.contains("newer"), qPrintable(run.output));
    }

    void configWritesTheRecordTheProgramReads() {
        QTemporaryDir folder;
        const Run run = kdtDb(
            {"config", folder.path(), "--price", "27,5", "--vat-id", "3", "--name", "KDT Loft"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        ConfigRecord record;
        QString error;
        QVERIFY(readConfigFile(folder.path(), &record, &error));
        QCOMPARE(record.DefaultPrice, 27.5f);
        QCOMPARE(record.DefaultVatId, 3);
        QCOMPARE(record.texts[0], QStringLiteral("KDT Loft"));
        QCOMPARE(kdtDb({"config", folder.filePath("missing")}).exitCode, 1);
        QCOMPARE(kdtDb({"config", folder.path(), "--price", "abc"}).exitCode, 2);
    }

    // The tools answer --help and --version as the programs do; a command's help names the
    // command in its usage line.
    void toolsAnswerHelpAndVersion_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        const QString version =
            QStringLiteral("%1.%2").arg(KDT_VERSION_MAJOR).arg(KDT_VERSION_MINOR);
        QTest::newRow("kdt-db --version")
            << "kdt-db" << QStringList{"--version"} << "kdt-db " + version;
        QTest::newRow("kdt-db -v") << "kdt-db" << QStringList{"-v"} << "kdt-db " + version;
        QTest::newRow("kdt-devsim --version")
            << "kdt-devsim" << QStringList{"--version"} << "kdt-devsim " + version;
        QTest::newRow("kdt-devsim -v")
            << "kdt-devsim" << QStringList{"-v"} << "kdt-devsim " + version;
        QTest::newRow("kdt-db --help")
            << "kdt-db" << QStringList{"--help"} << "Usage: kdt-db COMMAND [options]";
        const QList<std::pair<const char*, const char*>> commands{
            {"create", "TARGET"},      {"demo", "TARGET"},    {"bench", "TARGET"},
            {"config", "FOLDER"},      {"upgrade", "TARGET"}, {"backup", "TARGET FILE"},
            {"restore", "FILE TARGET"}};
        for (const auto& [command, positional] : commands)
            for (const char* help : {"--help", "-h"})
                QTest::newRow(qPrintable(QStringLiteral("kdt-db %1 %2").arg(command, help)))
                    << "kdt-db" << QStringList{command, help}
                    << QStringLiteral("Usage: kdt-db %1 [options] %2").arg(command, positional);
    }
    void toolsAnswerHelpAndVersion() {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        QProcess process;
        process.start(
            qEnvironmentVariable("KDT_TOOLS_DIR", QCoreApplication::applicationDirPath()) + '/' +
                tool,
            arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        QCOMPARE(output.section('\n', 0, 0), firstLine);
        QVERIFY2(process.readAllStandardError().isEmpty(), qPrintable(tool));
    }

    // kdt-db speaks the workstation's language: its own messages, the data store's refusals it
    // passes on and its help, each whole in that language.
    void speaksTheWorkstationLanguage_data() {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("missingFolder");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("roleName");
        QTest::newRow("built-in") << QByteArray("0")
                                  << "kdt-db: the folder of %1 does not exist; nothing was changed."
                                  << "The database address must not hold a password"
                                  << "Usage: kdt-db COMMAND [options]"
                                  << "kdt-db: the role name must be lower-case letters, digits "
                                     "and _ (at most 63); nothing was changed.";
        QTest::newRow("Dutch") << QByteArray("2")
                               << "kdt-db: de map van %1 bestaat niet; er werd niets gewijzigd."
                               << "Het databankadres mag geen wachtwoord bevatten"
                               << "Gebruik: kdt-db COMMAND [opties]"
                               << "kdt-db: de naam van de rol moet uit kleine letters, cijfers en "
                                  "_ bestaan (hoogstens 63); er werd niets gewijzigd.";
        QTest::newRow("French")
            << QByteArray("3") << "kdt-db: le dossier de %1 n'existe pas ; rien n'a été modifié."
            << "L'adresse de base de données ne doit pas contenir de mot de passe"
            << "Usage : kdt-db COMMAND [options]"
            << "kdt-db: le nom du rôle doit être fait de lettres minuscules, "
               "de chiffres et de _ (63 au plus) ; rien n'a été modifié.";
    }
    void speaksTheWorkstationLanguage() {
        QFETCH(QByteArray, setting);
        QFETCH(QString, missingFolder);
        QFETCH(QString, password);
        QFETCH(QString, usage);
        QFETCH(QString, roleName);
        test::writeSettingsFile("[Systeem]\nTaal=" + setting + "\n");
        QTemporaryDir folder;
        const QString target = folder.filePath("missing/new.mdb");
        const Run refused = kdtDb({"create", target});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.output.trimmed(), missingFolder.arg(target));
        QVERIFY(!QFileInfo::exists(folder.filePath("missing")));
        const Run withPassword = kdtDb({"upgrade", "postgresql://desk:secret@127.0.0.1/kdt"});
        QCOMPARE(withPassword.exitCode, 1);
        QVERIFY2(withPassword.output.contains(password), qPrintable(withPassword.output));
        const Run help = kdtDb({});
        QCOMPARE(help.output.section('\n', 0, 0), usage);
        // The portal's role is refused before any server is reached.
        const Run role = kdtDb({"portal-role", "postgresql://desk@127.0.0.1:1/kdt", "Portal Role"});
        QCOMPARE(role.exitCode, 1);
        QCOMPARE(role.output.trimmed(), roleName);
        test::clearSettings();
    }
};

KDT_TEST_MAIN(TestKdtDb)
#include "tst_kdtdb.moc"
