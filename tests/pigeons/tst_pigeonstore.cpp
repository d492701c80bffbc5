/*
 * Exercises PigeonStore against a real database, on the engines the test environment offers:
 * storing a list, refusing it as a whole, and storing while other connections write. A test builds
 * its own PigeonsFixture, makes a store on the fixture's connection, passes pigeons with the
 * fixture's target, and then reads the tables back with plain SQL where the store's own answer
 * would prove too little. Several tests read writtenRows and duivenIn before the call and compare
 * them afterwards, so the order of those reads matters. The concurrency tests add further
 * connections, in worker processes or in a thread paced by semaphores.
 */
#include "pigeons/store/PigeonStore.h"
#include "tests/pigeons/PigeonsFixture.h"

#include <QProcess>
#include <QSemaphore>
#include <QThread>

using namespace kdt;
using test::listedPigeon;

// Storing the pigeons of an entry list: the rows each pigeon gets, all or nothing, and one
// transponder per pigeon across workstations.
class TestPigeonStore : public QObject {
    Q_OBJECT

    // Makes the engine refuse the pigeon with ring code `badge`, with its own message.
    static void refusePigeon(Database& db, const QString& badge) {
        // RAISE(ABORT) undoes just the failing INSERT and leaves the transaction open, so removing
        // the pigeons stored before it is up to the store's own rollback.
        if (db.engine() == Engine::SQLite) {
            db.run(QStringLiteral("CREATE TRIGGER refuse_pigeon BEFORE INSERT ON Duiven WHEN "
                                  "NEW.RingCode = '%1' BEGIN SELECT RAISE(ABORT, 'forced "
                                  "failure at pigeon %1'); END")
                       .arg(badge));
        } else {
            // The function has to exist before the trigger that names it. One arg call fills both
            // %1 places, which leaves no % in the text for RAISE to read as a placeholder. Plain
            // CREATE FUNCTION fails when the name is taken, and aFailureKeepsNothing drops only
            // the trigger, so call this once per database.
            db.run(QStringLiteral("CREATE FUNCTION refuse_pigeon() RETURNS trigger AS $$ BEGIN IF "
                                  "NEW.RingCode = '%1' THEN RAISE EXCEPTION 'forced failure at "
                                  "pigeon %1'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                       .arg(badge));
            // A BEFORE row trigger has to return a row for the insert to go on; the function's
            // RETURN NEW lets the other pigeons through unchanged.
            db.run(QStringLiteral("CREATE TRIGGER refuse_pigeon BEFORE INSERT ON Duiven FOR EACH "
                                  "ROW EXECUTE FUNCTION refuse_pigeon()"));
        }
    }

private slots:
    // Qt Test runs the function with the _data suffix first, then the test once for each row it
    // made; QFETCH reads the columns by name.
    void storesThePigeonItsOwnerAndItsMessage_data() { test::addEngineRows(); }
    void storesThePigeonItsOwnerAndItsMessage() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // The blanks in " NL " and "123 " are there to be trimmed, both in the separate columns
        // and in the composed NL07-123.
        ListedPigeon nl =
            listedPigeon(QStringLiteral(" NL "), QStringLiteral("07"), QStringLiteral("123 "),
                         QStringLiteral("0A1B2C3D"), QStringLiteral("28/02/2007"));
        // 5 is Speed (1) plus Fond (4) and has to reach InzetWedstrijd as the same number.
        nl.pigeon.raceCategories = 5;
        PigeonStore store(f.db());
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const SubscribeResult result = store.subscribe({nl}, f.target());
        QCOMPARE(result.pigeonIds.size(), 1);
        QVERIFY(result.subscriptionCounted);
        const qint32 id = result.pigeonIds[0];

        QSqlQuery pigeon = f.db().run(
            QStringLiteral("SELECT Landcode, Jaar, RingCode, Ringcompleet, ELCode, Naam, "
                           "GeboorteDatum, IDGeslacht, IDKleur, IDstatus, IDHok, IDEigenaar, "
                           "ReserveDuif, InzetWedstrijd, Sinds, LaatsteWijziging FROM Duiven "
                           "WHERE IDDuif = ?"),
            {id});
        QVERIFY(pigeon.next());
        QCOMPARE(pigeon.value(0).toString(), QStringLiteral("NL"));
        QCOMPARE(pigeon.value(1).toString(), QStringLiteral("07"));
        QCOMPARE(pigeon.value(2).toString(), QStringLiteral("123"));
        QCOMPARE(pigeon.value(3).toString(), QStringLiteral("NL07-123"));
        QCOMPARE(pigeon.value(4).toString(), QStringLiteral("0A1B2C3D"));
        QCOMPARE(pigeon.value(5).toString(), QStringLiteral("BLUEY"));
        // 28/02/2007 is read day first; taken month first it would be no date at all.
        QCOMPARE(Database::toDate(pigeon.value(6)), QDate(2007, 2, 28));
        QCOMPARE(pigeon.value(7).toInt(), 2);
        QCOMPARE(pigeon.value(8).toInt(), 2);
        QCOMPARE(pigeon.value(9).toInt(), 1);
        // Housing and owner are not passed to listedPigeon; the store gets them through the
        // target.
        QCOMPARE(pigeon.value(10).toInt(), f.housing);
        QCOMPARE(pigeon.value(11).toInt(), f.client);
        QCOMPARE(pigeon.value(12).toBool(), false);
        QCOMPARE(pigeon.value(13).toInt(), 5);
        QCOMPARE(Database::toDate(pigeon.value(14)).toString(QStringLiteral("dd/MM/yyyy")), today);
        QCOMPARE(Database::toDate(pigeon.value(15)).toString(QStringLiteral("dd/MM/yyyy")), today);

        QSqlQuery owner = f.db().run(
            QStringLiteral("SELECT IDklant, Datum, Verkoop FROM Eigenaar WHERE IDDuif = ?"), {id});
        QVERIFY(owner.next());
        QCOMPARE(owner.value(0).toInt(), f.client);
        QCOMPARE(Database::toDate(owner.value(1)).toString(QStringLiteral("dd/MM/yyyy")), today);
        QVERIFY(owner.value(2).isNull());
        QVERIFY(!owner.next());

        // Without a WHERE clause the message has to be the only row of the table: one pigeon gives
        // one message, and the fixture leaves none of its own.
        QSqlQuery message = f.db().run(
            QStringLiteral("SELECT IDrecord, TabelNaam, TX, Ack, Actie FROM InternetMessage"));
        QVERIFY(message.next());
        QCOMPARE(message.value(0).toInt(), id);
        QCOMPARE(message.value(1).toString(), QStringLiteral("DUIVEN"));
        QCOMPARE(message.value(2).toBool(), false);
        QCOMPARE(message.value(3).toBool(), false);
        QCOMPARE(message.value(4).toString(), QStringLiteral("A"));
        QVERIFY(!message.next());
        // This relies on the fixture's starting count: one pigeon brings it to 3. The other tests
        // compare with a count read beforehand.
        QCOMPARE(f.duivenIn(), 3);
    }

    void birthDateAndYearAsStored_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typedYear");
        QTest::addColumn<QString>("typedBirth");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QDate>("birth");
        for (const QString& engine : test::engines()) {
            // An invalid QDate in the birth column stands for Null in the table.
            QTest::newRow(qPrintable(engine + " empty birth date is Null")) << engine << "07"
                                                                            << ""
                                                                            << "07" << QDate();
            QTest::newRow(qPrintable(engine + " blank birth date is Null")) << engine << "26"
                                                                            << "   "
                                                                            << "26" << QDate();
            QTest::newRow(qPrintable(engine + " one-digit day and month"))
                << engine << "26"
                << "1/3/2026"
                << "26" << QDate(2026, 3, 1);
            // "7" has to become "07" in Jaar and in the composed ring number too, which is checked
            // as BE07-555.
            QTest::newRow(qPrintable(engine + " year read as a number")) << engine << "7"
                                                                         << ""
                                                                         << "07" << QDate();
        }
    }
    void birthDateAndYearAsStored() {
        QFETCH(QString, engine);
        QFETCH(QString, typedYear);
        QFETCH(QString, typedBirth);
        QFETCH(QString, year);
        QFETCH(QDate, birth);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        const qint32 id =
            store.storePigeon(listedPigeon("BE", typedYear, "555", "", typedBirth), f.target());
        QSqlQuery pigeon = f.db().run(
            QStringLiteral("SELECT Jaar, GeboorteDatum, Ringcompleet FROM Duiven WHERE IDDuif = ?"),
            {id});
        QVERIFY(pigeon.next());
        QCOMPARE(pigeon.value(0).toString(), year);
        // Null is checked apart from the date, because a text that is no date could also be read
        // back as an invalid QDate.
        QCOMPARE(pigeon.value(1).isNull(), !birth.isValid());
        QCOMPARE(Database::toDate(pigeon.value(1)), birth);
        QCOMPARE(pigeon.value(2).toString(), "BE" + year + "-555");
    }

    void aFailureKeepsNothing_data() { test::addEngineRows(); }
    void aFailureKeepsNothing() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        // A pigeon stored beforehand makes the counts non-zero, so undoing too much would show as
        // well as undoing too little.
        store.subscribe({listedPigeon("BE", "25", "99", "00000099")}, f.target());
        const int rowsBefore = f.writtenRows();
        const int duivenInBefore = f.duivenIn();
        // 103 is the third of five, so the list has pigeons both before and after the refused one.
        refusePigeon(f.db(), QStringLiteral("103"));
        QList<ListedPigeon> five;
        // For i = 3 this gives ring code 103 with transponder 00000103. The codes all differ, so a
        // repeated transponder cannot be what stops the list.
        for (int i = 1; i <= 5; ++i)
            five << listedPigeon("BE", "26", QString::number(100 + i),
                                 QStringLiteral("0000010%1").arg(i));
        // The refusal has to arrive as a DbError that still carries the engine's text.
        // TransponderTaken is caught first, so a trigger failure reported as a taken code fails
        // the test instead of passing as a database error.
        try {
            store.subscribe(five, f.target());
            QFAIL("the refused pigeon did not stop the Subscribe");
        } catch (const TransponderTaken&) {
            QFAIL("a refusal taken for a transponder");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains("forced failure at pigeon 103"), qPrintable(e.message()));
        }
        // The count is checked beside the rows: if it were committed apart from them, duivenIn
        // would stay too high after the failure.
        QCOMPARE(f.writtenRows(), rowsBefore);
        QCOMPARE(f.duivenIn(), duivenInBefore);
        QCOMPARE(store.storedPigeonCount(), 1);
        // The connection goes on: the same list is stored once the refusal is gone.
        f.db().run(QStringLiteral("DROP TRIGGER refuse_pigeon%1")
                       .arg(engine == "sqlite" ? QString() : QStringLiteral(" ON Duiven")));
        // The same five transponders are used again, so codes left behind by the failed call would
        // get the list refused here.
        QCOMPARE(store.subscribe(five, f.target()).pigeonIds.size(), 5);
        QCOMPARE(store.storedPigeonCount(), 6);
        QCOMPARE(f.duivenIn(), duivenInBefore + 5);
        // Three rows per pigeon, one each in Duiven, Eigenaar and InternetMessage, make 15 for
        // five pigeons.
        QCOMPARE(f.writtenRows(), rowsBefore + 15);
    }

    void transponderStoredMeanwhileRefusesTheList_data() { test::addEngineRows(); }
    void transponderStoredMeanwhileRefusesTheList() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        const QList<ListedPigeon> list{listedPigeon("BE", "26", "111", "0A0A0A01"),
                                       listedPigeon("BE", "26", "222", "0A1B2C3D"),
                                       listedPigeon("BE", "26", "333", "0A0A0A03")};
        // Another workstation stores a pigeon with the second code while the list is made.
        {
            // A second Database opened with the fixture's setting works on the same data through
            // its own connection, and goes out of scope before the list is subscribed.
            Database other;
            QString error;
            QVERIFY2(other.open(f.temp().setting(), &error), qPrintable(error));
            PigeonStore(other).subscribe({listedPigeon("NL", "25", "777", "0A1B2C3D")}, f.target());
        }
        // Read only now, because the other workstation's store has added rows and raised the count
        // itself.
        const int rowsBefore = f.writtenRows();
        const int duivenInBefore = f.duivenIn();
        try {
            store.subscribe(list, f.target());
            QFAIL("the taken transponder was stored twice");
        } catch (const TransponderTaken& e) {
            // The exception names the listed pigeon, BE26-222, and not NL25-777, which already
            // carries the code, so the caller learns which entry of the list is refused.
            QCOMPARE(e.ringNumber(), QStringLiteral("BE26-222"));
            QCOMPARE(e.code(), QStringLiteral("0A1B2C3D"));
            QVERIFY2(e.message().contains("BE26-222"), qPrintable(e.message()));
            QVERIFY2(e.message().contains("Nothing was stored"), qPrintable(e.message()));
        }
        QCOMPARE(f.writtenRows(), rowsBefore);
        QCOMPARE(f.duivenIn(), duivenInBefore);
    }

    void oneTranspondersPerPigeon_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("refused"); // the ring code named, empty when all are stored
        for (const QString& engine : test::engines()) {
            // A blank code means no transponder, so five of them can be stored side by side.
            QTest::newRow(qPrintable(engine + " blank codes many times"))
                << engine << QStringList{"", "", " ", " ", "  "} << "";
            // Ring codes are the position in the list plus one, so BE26-3 is the third pigeon: of
            // two with the same code, the later one is named.
            QTest::newRow(qPrintable(engine + " a code listed twice"))
                << engine << QStringList{"0000AAAA", "0000BBBB", "0000AAAA"} << "BE26-3";
            QTest::newRow(qPrintable(engine + " the same code with blanks around"))
                << engine << QStringList{"0000AAAA", " 0000AAAA"} << "BE26-2";
        }
    }
    void oneTranspondersPerPigeon() {
        QFETCH(QString, engine);
        QFETCH(QStringList, codes);
        QFETCH(QString, refused);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        QList<ListedPigeon> list;
        for (int i = 0; i < codes.size(); ++i)
            list << listedPigeon("BE", "26", QString::number(i + 1), codes[i]);
        if (refused.isEmpty()) {
            QCOMPARE(store.subscribe(list, f.target()).pigeonIds.size(), codes.size());
            QCOMPARE(store.storedPigeonCount(), codes.size());
            return;
        }
        // The first call checks the type of the exception, the second reads the ring number from
        // it. The second call meets the same repeat because the refused list left nothing behind.
        QVERIFY_THROWS_EXCEPTION(TransponderTaken, store.subscribe(list, f.target()));
        try {
            store.subscribe(list, f.target());
        } catch (const TransponderTaken& e) {
            QCOMPARE(e.ringNumber(), refused);
        }
        QCOMPARE(store.storedPigeonCount(), 0);
    }

    // The database itself refuses a second pigeon with a code, whoever writes it.
    void theDatabaseKeepsTranspondersUnique_data() { test::addEngineRows(); }
    // Plain INSERTs go round PigeonStore here, so only the table's own rules can refuse a row.
    void theDatabaseKeepsTranspondersUnique() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        const QString insert =
            QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, RingCode, ELCode) "
                           "VALUES (?, ?, ?, ?)");
        // Blanks of several lengths, some of them repeated, have to pass: the uniqueness covers
        // real codes only.
        const QStringList blanks{"", "", " ", " ", "   "};
        for (int i = 0; i < blanks.size(); ++i)
            f.db().run(insert, {i + 1, f.client, QString::number(i), blanks[i]});
        f.db().run(insert, {10, f.client, "10", "0A1B2C3D"});
        // IDDuif 11 and ring code 11 are new, so the repeated ELCode is what gets refused.
        QVERIFY_THROWS_EXCEPTION(DbError, f.db().run(insert, {11, f.client, "11", "0A1B2C3D"}));
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven"), blanks.size() + 1);
    }

    void emptyListStoresNothing_data() { test::addEngineRows(); }
    void emptyListStoresNothing() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        const int duivenIn = f.duivenIn();
        // An empty list is valid input and raises no exception. The rows can be compared with 0
        // because nothing has been stored in this fixture yet.
        QVERIFY(store.subscribe({}, f.target()).pigeonIds.isEmpty());
        QCOMPARE(f.writtenRows(), 0);
        QCOMPARE(f.duivenIn(), duivenIn);
    }

    // A subscription deleted at another workstation meanwhile: the pigeons are the client's and
    // are stored; the caller learns that no subscription counted them.
    void subscriptionDeletedMeanwhile_data() { test::addEngineRows(); }
    void subscriptionDeletedMeanwhile() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // With the row gone there is no count to raise. That has to show in subscriptionCounted
        // and not as an exception, which would undo the two pigeons.
        f.db().run(QStringLiteral("DELETE FROM Inschrijving WHERE IDInschrijving = ?"),
                   {f.subscription});
        PigeonStore store(f.db());
        const SubscribeResult result = store.subscribe(
            {listedPigeon("BE", "26", "1"), listedPigeon("BE", "26", "2")}, f.target());
        QCOMPARE(result.pigeonIds.size(), 2);
        QVERIFY(!result.subscriptionCounted);
        QCOMPARE(store.storedPigeonCount(), 2);
    }

    // The rows are looked up against two pigeons the test puts in: 1234567 under BE and 7654321
    // with a Null country. Country and badge both have to match after trimming. An empty country
    // matches Null only, so it finds 7654321 but not 1234567.
    void storedPigeonCheck_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("stored");
        for (const QString& engine : test::engines()) {
            QTest::newRow(qPrintable(engine + " same country and badge")) << engine << "BE"
                                                                          << "1234567" << true;
            QTest::newRow(qPrintable(engine + " typed with blanks")) << engine << " BE "
                                                                     << " 1234567 " << true;
            QTest::newRow(qPrintable(engine + " same badge, other country")) << engine << "NL"
                                                                             << "1234567" << false;
            QTest::newRow(qPrintable(engine + " other badge")) << engine << "BE"
                                                               << "1234568" << false;
            QTest::newRow(qPrintable(engine + " no country, stored Null")) << engine << ""
                                                                           << "7654321" << true;
            QTest::newRow(qPrintable(engine + " no country, stored under one"))
                << engine << ""
                << "1234567" << false;
        }
    }
    void storedPigeonCheck() {
        QFETCH(QString, engine);
        QFETCH(QString, country);
        QFETCH(QString, badge);
        QFETCH(bool, stored);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        QCOMPARE(store.storedPigeonCount(), 0);
        store.storePigeon(listedPigeon("BE", "07", "1234567"), f.target());
        // Inserted by hand so that Landcode is Null, whatever the store writes for an empty
        // country.
        f.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, RingCode) "
                                  "VALUES (100, ?, NULL, '7654321')"),
                   {f.client});
        QCOMPARE(store.isStored(country, badge), stored);
        // The row inserted by hand is counted too, and asking isStored adds none.
        QCOMPARE(store.storedPigeonCount(), 2);
    }

    // Two workstations subscribe lists against the same subscription at the same time: every
    // pigeon is counted, every number is handed out once.
    void simultaneousSubscribesAllCounted_data() { test::addEngineRows(); }
    void simultaneousSubscribesAllCounted() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        const int workers = 2;
        const int rounds = 15;
        const int pigeons = 4;
        const int duivenInBefore = f.duivenIn();
        // The worker program is looked up beside the test executable, so it has to be built into
        // the same directory.
        const QString program = QCoreApplication::applicationDirPath() + "/kdt_subscribe_worker";
        QList<QProcess*> processes;
        for (int w = 1; w <= workers; ++w) {
            // The processes are started without waiting, so that their work overlaps. With `this`
            // as parent they are deleted with the test object even when a check below returns
            // early.
            auto* process = new QProcess(this);
            // The arguments go by position: setting, worker number, rounds, pigeons, then the ids
            // of subscription, client and housing. A change of order here has to be made in the
            // worker as well.
            process->start(program,
                           {f.temp().setting(), QString::number(w), QString::number(rounds),
                            QString::number(pigeons), QString::number(f.subscription),
                            QString::number(f.client), QString::number(f.housing)});
            processes << process;
        }
        for (QProcess* process : processes) {
            // False after 120 seconds, and also when the program could not be started.
            QVERIFY(process->waitForFinished(120000));
            QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     process->readAllStandardError().constData());
        }
        // 2 workers with 15 rounds of 4 pigeons make 120. If both read the same old count and
        // wrote back their own sum, one addition would be lost and duivenIn would end below the
        // start plus 120.
        const int total = workers * rounds * pigeons;
        QCOMPARE(f.duivenIn(), duivenInBefore + total);
        QCOMPARE(f.count("SELECT COUNT(DISTINCT IDDuif) FROM Duiven"), total);
        // DISTINCT drops repeats and Nulls, so this holds only if the workers hand in 120
        // different codes.
        QCOMPARE(f.count("SELECT COUNT(DISTINCT ELCode) FROM Duiven"), total);
        // The joins count only owner rows and messages whose pigeon exists, so one written with a
        // wrong id would leave the number short.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Eigenaar e INNER JOIN Duiven d ON "
                         "d.IDDuif = e.IDDuif"),
                 total);
        QCOMPARE(f.count("SELECT COUNT(*) FROM InternetMessage m INNER JOIN Duiven d ON "
                         "d.IDDuif = m.IDrecord WHERE m.TabelNaam = 'DUIVEN'"),
                 total);
    }

    // A desk is saving a change of a pigeon (its transaction still open) while another
    // subscribes a list: the list is stored at once, while that desk still holds its row, and
    // both are kept (PostgreSQL; SQLite has one writer at a time).
    void aSubscribeDoesNotWaitForAPigeonBeingChanged() {
        // There is no _data function, since the test concerns one engine; it is skipped here when
        // that engine is not set up.
        if (!test::engines().contains("postgresql"))
            QSKIP("PostgreSQL is not available (KDT_TEST_PG)");
        test::PigeonsFixture f("postgresql");
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        const qint32 changed = store.storePigeon(listedPigeon("BE", "25", "1000001"), f.target());
        // Two signals order the threads: `writing` says that the desk's UPDATE is made but not
        // committed, `subscribed` that the subscribe call is over.
        QSemaphore writing, subscribed;
        // The desk thread writes this flag and deskError, and they are read here only after wait
        // has joined it, so they need no lock. The lambda captures by reference: a check that can
        // return early must not stand between start and wait, or the thread would go on using
        // locals that are gone.
        bool subscribedWhileWriting = false;
        QString deskError;
        const QString setting = f.temp().setting();
        QThread* desk = QThread::create([&] {
            // A Qt database connection may be used only in the thread that opened it, so the desk
            // opens its own.
            Database db;
            if (!db.open(setting, &deskError)) {
                // Released on this path too, or the main thread would go on waiting in acquire for
                // a desk that has given up.
                writing.release();
                return;
            }
            try {
                Transaction transaction(db);
                db.run("UPDATE Duiven SET ELCode = ?, IDKleur = 2 WHERE IDDuif = ?",
                       {"0A0A0A0A", changed});
                writing.release();
                // If the subscribe had to wait for this row, the desk would time out here after 20
                // seconds, get false and commit. The subscribe could then finish, and the test
                // would fail on the flag instead of hanging.
                subscribedWhileWriting = subscribed.tryAcquire(1, 20000);
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        writing.acquire();
        QString error;
        SubscribeResult result;
        // The error is kept as text, so that the desk is still released and joined before the
        // result is judged.
        try {
            result = store.subscribe({listedPigeon("BE", "26", "2000001", "0B0B0B0B"),
                                      listedPigeon("BE", "26", "2000002", "0C0C0C0C")},
                                     f.target());
        } catch (const DbError& e) {
            error = e.message();
        }
        // Reached after a failed subscribe as well; without it the desk would sit out its 20
        // seconds.
        subscribed.release();
        // The 30 seconds leave room for the desk's own wait of up to 20.
        QVERIFY(desk->wait(30000));
        delete desk;
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(subscribedWhileWriting);
        QCOMPARE(result.pigeonIds.size(), 2);
        QCOMPARE(f.count("SELECT COUNT(DISTINCT IDDuif) FROM Duiven"), 3);
        // Both columns the desk changed have to survive: the subscribe must not put older values
        // back.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE IDDuif = ? AND ELCode = '0A0A0A0A' "
                         "AND IDKleur = 2",
                         {changed}),
                 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode IN ('0B0B0B0B', '0C0C0C0C')"),
                 2);
    }

    // Another desk gives a pigeon a code of the list while the list is subscribed: whichever
    // comes second, the list is refused with the pigeon named and nothing of it is stored.
    void aCodeGivenAtAnotherDeskMeanwhileRefusesTheList_data() { test::addEngineRows(); }
    void aCodeGivenAtAnotherDeskMeanwhileRefusesTheList() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore store(f.db());
        const qint32 carrier = store.storePigeon(listedPigeon("BE", "25", "1000001"), f.target());
        const int duivenIn = f.duivenIn();
        QSemaphore written;
        QString deskError;
        const QString setting = f.temp().setting();
        QThread* desk = QThread::create([&] {
            Database db;
            if (!db.open(setting, &deskError)) {
                written.release();
                return;
            }
            try {
                Transaction transaction(db);
                // Until the commit other connections cannot see this code, so a lookup alone would
                // find 0D0D0D0D free.
                db.run("UPDATE Duiven SET ELCode = ? WHERE IDDuif = ?", {"0D0D0D0D", carrier});
                written.release();
                // The transaction stays open for 300 ms after the signal, which gives the
                // subscribe time to start while the code is written but not committed. If it
                // starts later, the expected result is the same.
                QThread::msleep(300);
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        written.acquire();
        QString refused;
        try {
            // The second code is in lower case on purpose: 0d0d0d0d has to count as the same
            // transponder as 0D0D0D0D.
            store.subscribe({listedPigeon("BE", "26", "2000001", "0E0E0E0E"),
                             listedPigeon("BE", "26", "2000002", "0d0d0d0d")},
                            f.target());
        } catch (const TransponderTaken& e) {
            refused = e.ringNumber();
        } catch (const DbError& e) {
            // Any other database error becomes text in `refused`, so the comparison below fails
            // and shows it, and the desk is still joined first.
            refused = "error: " + e.message();
        }
        QVERIFY(desk->wait(30000));
        delete desk;
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        QCOMPARE(refused, PigeonStore::ringNumberOf(listedPigeon("BE", "26", "2000002").pigeon));
        // Only the carrier is left: 2000001, whose own code was free, must not be stored either.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven"), 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode = '0D0D0D0D'"), 1);
        QCOMPARE(f.duivenIn(), duivenIn);
    }
};

// A Q_OBJECT class declared in a .cpp file needs moc's output included after it, as the line below
// does.
KDT_TEST_MAIN_NO_SCREEN(TestPigeonStore)
#include "tst_pigeonstore.moc"
