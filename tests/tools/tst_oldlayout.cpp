// A database of the first delivered layout, holding a season's rows, brought to this release's
// layout by kdt-db and then worked on by the programs; and one whose rows stand in the way of the
// upgrade, reported row by row and left exactly as it was.
#include "core/ConfigFile.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "pigeons/frmDuif.h"
#include "pigeons/frmInschrijven.h"
#include "subscribing/Startup.h"
#include "subscribing/frmQuick.h"
#include "subscribing/frmsubscribing.h"
#include "subscribing/store/BandStore.h"
#include "subscriptions/MenuChoices.h"
#include "subscriptions/Startup.h"
#include "subscriptions/mdiBack.h"
#include "tests/pigeons/EntryScreenFixture.h"

#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QWindow>

using namespace kdt;
using namespace kdt::test;

namespace {

struct Run {
    int exitCode;
    QString output;
};

Run kdtDb(const QStringList& arguments) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/kdt-db", arguments);
    process.waitForFinished(300000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                       process.readAllStandardError())};
}

// A pigeon as the first layout stored it: no finder key yet.
qint32 addOldPigeon(Database& db, qint32 owner, const QString& ring, const QString& code) {
    return insertNumbered(db, Numbered::Duiven,
                          {{"IDEigenaar", owner},
                           {"Landcode", "BE"},
                           {"Jaar", "25"},
                           {"RingCode", ring},
                           {"Ringcompleet", "BE25-" + ring},
                           {"ELCode", code},
                           {"IDGeslacht", 1},
                           {"IDKleur", 2}});
}

// Every table's rows and every index's name, as text: two equal snapshots mean nothing changed.
QStringList snapshot(Database& db) {
    const bool sqlite = db.target().engine == Engine::SQLite;
    QStringList tables;
    QSqlQuery names = db.run(sqlite ? "SELECT name FROM sqlite_master WHERE type = 'table' "
                                      "ORDER BY name"
                                    : "SELECT table_name FROM information_schema.tables "
                                      "WHERE table_schema = 'public' ORDER BY table_name");
    while (names.next())
        tables << names.value(0).toString();
    QStringList lines;
    for (const QString& table : tables) {
        // The names come from the engine's catalog, never from input.
        QSqlQuery rows = db.run(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (rows.next()) {
            QStringList values;
            for (int c = 0; c < rows.record().count(); ++c)
                values << (rows.value(c).isNull() ? "<null>" : rows.value(c).toString());
            lines << table + ": " + values.join('|');
        }
    }
    QSqlQuery indexes = db.run(sqlite ? "SELECT name FROM sqlite_master WHERE type = 'index' "
                                        "ORDER BY name"
                                      : "SELECT indexname FROM pg_indexes "
                                        "WHERE schemaname = 'public' ORDER BY indexname");
    while (indexes.next())
        lines << "index: " + indexes.value(0).toString();
    return lines;
}

} // namespace

class TestOldLayout : public GuiTestBase {
    Q_OBJECT
private slots:
    void init() {
        GuiTestBase::init();
        ScreenExchange = ScreenExchangeSlots();
        NewPigeon = NewPigeonSlot();
        DocumentPrinter = NoPrinterName;
    }
    void cleanup() {
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        clearSettings();
        GuiTestBase::cleanup();
    }

    // The first layout with a client, a housing facility, a subscription and two pigeons of last
    // season: the programs refuse it naming the command; after `kdt-db upgrade` the main program
    // stores a new pigeon on the entry screen beside the old ones, and Subscribing finds an old
    // pigeon by its last digits (its finder key made by the upgrade) and stores band numbers for
    // the old client. (Loftsync reads the basket file and the clock, not the database.)
    void upgradedDatabaseServesThePrograms_data() { addEngineRows(); }
    void upgradedDatabaseServesThePrograms() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine, 1);
        KDT_VERIFY_FIXTURE(f);
        QCOMPARE(f.db().schemaVersion(), 1);
        addOldPigeon(f.db(), f.client, "7654321", "0A0A0A0A");
        addOldPigeon(f.db(), f.client, "7654322", "");
        Settings::setValue("Database", "Database", f.temp().setting());
        QTemporaryDir root;
        QString error;
        QVERIFY(writeConfigFile(root.path(), ConfigRecord(), &error));
        Settings::setValue("Systeem", "Root", root.path());

        QString failure;
        QVERIFY(!startSubscriptions(&failure, root.path()));
        QVERIFY2(failure.contains("kdt-db upgrade"), qPrintable(failure));
        QVERIFY(!startSubscribing(&failure, root.path()));
        QVERIFY2(failure.contains("kdt-db upgrade"), qPrintable(failure));

        const Run run = kdtDb({"upgrade", f.temp().setting()});
        QVERIFY2(run.exitCode == 0 && run.output.contains("from layout version 1 to"),
                 qPrintable(run.output));
        QCOMPARE(f.db().schemaVersion(), kSchemaVersion);

        // From the upgrade on, every write to the race tables counts, and no other write does.
        const auto changes = [&f] {
            return f.db().scalar(QStringLiteral("SELECT Changes FROM RaceChange")).toLongLong();
        };
        for (const char* write :
             {"INSERT INTO Losplaats (IDLosplaats, Naam, Codering) VALUES (90, 'NOYON', 1)",
              "INSERT INTO Wedstrijd (IDWedstrijd, IDLocation, Datum) VALUES (90, 90, NULL)",
              "INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, IDDuif, Plaats, "
              "KDTPLaats, KDTPunten) VALUES (90, 90, (SELECT MIN(IDDuif) FROM Duiven), 1, 1, 10)",
              "UPDATE WedstrijdDetail SET KDTPunten = 12 WHERE IDWedstrijdDetail = 90",
              "UPDATE Losplaats SET Codering = 2 WHERE IDLosplaats = 90",
              "UPDATE LosplaatsCodering SET Omschrijving = Omschrijving WHERE IDCode = 2",
              "DELETE FROM WedstrijdDetail WHERE IDWedstrijdDetail = 90",
              "DELETE FROM Wedstrijd WHERE IDWedstrijd = 90"}) {
            const qint64 before = changes();
            f.db().run(QLatin1String(write));
            QVERIFY2(changes() > before, write);
        }
        const qint64 counted = changes();
        f.db().run(QStringLiteral("UPDATE Duiven SET Naam = 'Nieuw' WHERE RingCode = '7654321'"));
        QCOMPARE(changes(), counted);

        // The main program: F2 lists a pigeon read on the antenna, F10 stores it.
        {
            std::unique_ptr<mdiBack> window = startSubscriptions(&failure, root.path());
            QVERIFY2(window, qPrintable(failure));
            QVERIFY(showActive(window.get()));
            openPigeonEntry(window.get());
            QPointer<frmInschrijven> screen = window->findChild<frmInschrijven*>();
            QVERIFY(screen);
            QTRY_COMPARE(QApplication::focusWidget(), screen->grdDuif);
            QCOMPARE(screen->lblStored->text(), QStringLiteral("2"));
            f.codes << QStringLiteral("0B1B2B3B");
            whenModal([](QWidget* modal) {
                auto* dialog = qobject_cast<frmDuif*>(modal);
                QVERIFY(dialog);
                retype(dialog->txtDuif[0], "NL");
                retype(dialog->txtDuif[4], "26");
                retype(dialog->txtDuif[1], "4321");
                strikeKey(Qt::Key_F10);
            });
            strikeKey(Qt::Key_F2);
            QCOMPARE(screen->grdDuif->rowCount(), 1);
            MessageSeam::queueAnswers({MsgOk}); // no document printer for the receipt
            strikeKey(Qt::Key_F10);
            QCOMPARE(screen->lblStored->text(), QStringLiteral("3"));
            QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode = '0B1B2B3B' AND "
                             "RingCodeOmgekeerd = '1234'"),
                     1);
            // The new pigeon knows the subscription it was entered on; last season's do not.
            QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode = '0B1B2B3B' AND "
                             "IDInschrijving = ?",
                             {f.subscription}),
                     1);
            QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE IDInschrijving IS NULL"), 2);
            MessageSeam::queueAnswers({MsgYes});
            strikeKey(Qt::Key_Escape);
            QTRY_VERIFY(screen.isNull());
            window.reset();
            Database::setCurrent(nullptr);
        }

        // Subscribing: the finder finds last season's pigeon, and band numbers are stored.
        std::unique_ptr<frmsubscribing> window = startSubscribing(&failure, root.path());
        QVERIFY2(window, qPrintable(failure));
        QList<PrintRequest> printed;
        window->setListPrinter([&printed](const PrintRequest& request) {
            printed << request;
            return true;
        });
        {
            BandStore store(f.db());
            frmQuick finder(store, window.get());
            QVERIFY(showActive(&finder));
            typeKeys("54321");
            QAbstractItemModel* found = finder.lstDuif->model();
            QCOMPARE(found->rowCount(), 1);
            QCOMPARE(found->index(0, finder.lstDuif->modelColumn()).data().toString(),
                     QStringLiteral("BE25 7654321\nPEETERS Jan"));
        }
        QVERIFY(showActive(window.get()));
        whenModal([](QWidget* chooser) {
            QWidget* grid = chooser->findChild<QWidget*>(QStringLiteral("grdKlanten"));
            QTest::keyClicks(grid, "P");
            QTest::keyClick(grid, Qt::Key_Return);
        });
        window->Command2[2]->click();
        QVERIFY(showActive(window.get()));
        window->FlexRings->setFocus();
        QTRY_VERIFY(window->FlexRings->hasFocus());
        while (window->FlexRings->currentColumn() < 2)
            strikeKey(Qt::Key_Right);
        typeKeys("888");
        strikeKey(Qt::Key_Return);
        window->Command2[0]->click();
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE RingCode = '888' AND IDEigenaar = ? "
                         "AND RingCodeOmgekeerd = '888'",
                         {f.client}),
                 1);
        QCOMPARE(printed.size(), 1);
        window.reset();
        Database::setCurrent(nullptr);
    }

    // Two clients with one number and two pigeons with one transponder: one run of the upgrade
    // names all four rows, and every row and index stays as it was; mended, it goes through.
    void conflictingDatabaseIsReportedAndUnchanged_data() { addEngineRows(); }
    void conflictingDatabaseIsReportedAndUnchanged() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine, 1);
        KDT_VERIFY_FIXTURE(f);
        const qint32 other = f.addClient("MAES", "Els");
        f.db().run("UPDATE Klanten SET klantnummer = 'DA000007' WHERE IDklant IN (?, ?)",
                   {f.client, other});
        const qint32 first = addOldPigeon(f.db(), f.client, "1000001", "0C0C0C0C");
        const qint32 second = addOldPigeon(f.db(), other, "1000002", "0C0C0C0C");
        addOldPigeon(f.db(), other, "1000003", "");
        addOldPigeon(f.db(), other, "1000004", " ");
        const QStringList before = snapshot(f.db());

        Run run = kdtDb({"upgrade", f.temp().setting()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("nothing was changed"), qPrintable(run.output));
        const QStringList clients = run.output.split('\n').filter("DA000007");
        QCOMPARE(clients.size(), 2);
        QVERIFY2(clients[0].contains(QStringLiteral("IDklant %1").arg(f.client)) &&
                     clients[1].contains(QStringLiteral("IDklant %1").arg(other)),
                 qPrintable(run.output));
        const QStringList pigeons = run.output.split('\n').filter("0C0C0C0C");
        QCOMPARE(pigeons.size(), 2);
        QVERIFY2(pigeons[0].contains(QStringLiteral("IDDuif %1").arg(first)) &&
                     pigeons[0].contains("1000001") &&
                     pigeons[1].contains(QStringLiteral("IDDuif %1").arg(second)),
                 qPrintable(run.output));
        QCOMPARE(snapshot(f.db()), before);

        f.db().run("UPDATE Klanten SET klantnummer = 'DA000008' WHERE IDklant = ?", {other});
        f.db().run("UPDATE Duiven SET ELCode = '0D0D0D0D' WHERE IDDuif = ?", {second});
        run = kdtDb({"upgrade", f.temp().setting()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(f.db().schemaVersion(), kSchemaVersion);
    }

    // A file the desk programs refuse for its layout, older or newer than this release's, is left
    // byte for byte as it was: its layout is read before anything is written, so no journal
    // mode is switched in its header and no log file is left beside it.
    void refusedDatabaseStaysAsItWas_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("cause");
        QTest::newRow("first layout") << 1 << "kdt-db upgrade";
        QTest::newRow("the layout before this one") << kSchemaVersion - 1 << "kdt-db upgrade";
        QTest::newRow("a newer layout") << kSchemaVersion + 1 << "newer than this release";
    }
    void refusedDatabaseStaysAsItWas() {
        QFETCH(int, version);
        QFETCH(QString, cause);
        TempDatabase temp("sqlite", true, std::min(version, kSchemaVersion));
        KDT_VERIFY_DB(temp);
        if (version > kSchemaVersion)
            temp.db().run("UPDATE SchemaInfo SET Version = ? WHERE IDSchema = 1", {version});
        temp.db().close();
        const QString path = temp.setting();
        const auto bytes = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QVERIFY(!before.isEmpty());
        Settings::setValue("Database", "Database", path);
        QTemporaryDir root;
        QString error;
        QVERIFY(writeConfigFile(root.path(), ConfigRecord(), &error));
        Settings::setValue("Systeem", "Root", root.path());

        QString failure;
        QVERIFY(!startSubscriptions(&failure, root.path()));
        QVERIFY2(failure.contains(cause), qPrintable(failure));
        QVERIFY(bytes() == before);
        QVERIFY(!startSubscribing(&failure, root.path()));
        QVERIFY2(failure.contains(cause), qPrintable(failure));
        QVERIFY(bytes() == before);
        QVERIFY(!QFile::exists(path + "-wal"));
        QVERIFY(!QFile::exists(path + "-shm"));
    }

    // Layout 2 kept transponder codes as they came. The upgrade writes them in capitals, but
    // when two pigeons hold one code in two spellings it names both and changes nothing; mended,
    // it goes through, and the engine then refuses a second spelling of a stored code.
    void transponderCodesInCapitals_data() { addEngineRows(); }
    void transponderCodesInCapitals() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine, 2);
        KDT_VERIFY_FIXTURE(f);
        const qint32 small = addOldPigeon(f.db(), f.client, "2000001", "0a0a0a0a");
        const qint32 capitals = addOldPigeon(f.db(), f.client, "2000002", "0A0A0A0A");
        const qint32 mixed = addOldPigeon(f.db(), f.client, "2000003", "0b0B0b0B");
        const qint32 none = addOldPigeon(f.db(), f.client, "2000004", "");
        const qint32 blank = addOldPigeon(f.db(), f.client, "2000005", " ");
        const QStringList before = snapshot(f.db());

        Run run = kdtDb({"upgrade", f.temp().setting()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("nothing was changed"), qPrintable(run.output));
        const QStringList named = run.output.split('\n').filter("0A0A0A0A");
        QCOMPARE(named.size(), 2);
        QVERIFY2(named[0].contains(QStringLiteral("IDDuif %1").arg(small)) &&
                     named[0].contains("ELCode 0a0a0a0a") &&
                     named[1].contains(QStringLiteral("IDDuif %1").arg(capitals)),
                 qPrintable(run.output));
        QVERIFY2(!run.output.contains("0B0B0B0B"), qPrintable(run.output));
        QCOMPARE(snapshot(f.db()), before);
        QCOMPARE(f.db().schemaVersion(), 2);

        f.db().run("UPDATE Duiven SET ELCode = '0c0c0c0c' WHERE IDDuif = ?", {capitals});
        run = kdtDb({"upgrade", f.temp().setting()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(f.db().schemaVersion(), kSchemaVersion);
        const auto code = [&f](qint32 id) {
            return f.db().scalar("SELECT ELCode FROM Duiven WHERE IDDuif = ?", {id}).toString();
        };
        QCOMPARE(code(small), QStringLiteral("0A0A0A0A"));
        QCOMPARE(code(capitals), QStringLiteral("0C0C0C0C"));
        QCOMPARE(code(mixed), QStringLiteral("0B0B0B0B"));
        QCOMPARE(code(none), QString());
        QCOMPARE(code(blank), QStringLiteral(" "));
        bool refused = false;
        try {
            addOldPigeon(f.db(), f.client, "2000006", "0a0A0a0A");
        } catch (const DbError&) {
            refused = true;
        }
        QVERIFY(refused);
        addOldPigeon(f.db(), f.client, "2000007", "");
        addOldPigeon(f.db(), f.client, "2000008", " ");
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven"), 7);
    }
};

KDT_TEST_MAIN(TestOldLayout)
#include "tst_oldlayout.moc"
