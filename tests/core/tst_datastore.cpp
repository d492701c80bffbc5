/*
 * Checks the data layer against real databases: row numbering, change messages, refused deletes,
 * value conversion, transactions and read snapshots. Every test builds its own temporary database,
 * so ids start at 1 and no test depends on rows left by another. Apart from the PostgreSQL session
 * check, a test runs once per engine: its _data slot adds the rows and QFETCH picks the engine for
 * the run. The database is verified first, then statements go through its handle, and the outcome
 * is read back with plain SQL instead of being taken from return values alone.
 */
#include "core/RecordIdentity.h"
#include "tests/support/TestEnvironment.h"

#include <QSqlQuery>

using namespace kdt;

// Holds no fields: all state lives in the local temporary database of the running test. A failed
// QCOMPARE or QVERIFY returns from the slot, and the locals then clean up through their
// destructors, with an open transaction undone on the way.
class TestDataStore : public QObject {
    Q_OBJECT
private slots:
    // The session's settings come with the connection itself: notices below warnings stay out
    // of the messages on a PostgreSQL connection as opened by the programs.
    void postgresSessionKeepsNoticesOut() {
        // QSKIP leaves the slot, so no PostgreSQL database is created when that engine is left out
        // of the run.
        if (!test::engines().contains(QStringLiteral("postgresql")))
            QSKIP("PostgreSQL is left out (KDT_TEST_PG=none)");
        test::TempDatabase temp(QStringLiteral("postgresql"));
        KDT_VERIFY_DB(temp);
        // A second connection opened through open() is what is examined here, since the setting
        // has to come from opening itself and not from the way the temporary database was
        // prepared.
        Database program;
        QString error;
        QVERIFY2(program.open(temp.setting(), &error), qPrintable(error));
        QCOMPARE(program.scalar(QStringLiteral("SHOW client_min_messages")).toString(),
                 QStringLiteral("warning"));
    }

    void nextIdStartsAtOneAndReusesFreedHighest_data() { test::addEngineRows(); }
    void nextIdStartsAtOneAndReusesFreedHighest() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        // Asking for the next number reserves nothing: the empty table answers 1, and the insert
        // below still receives 1.
        QCOMPARE(NextId(db, Numbered::Hok), 1);
        const QVariantMap hok{{QStringLiteral("HokNummer"), QStringLiteral("A")}};
        QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 1);
        QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 2);
        QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 3);
        // With row 3 gone the highest id left is 2, so 3 is handed out a second time. An id kept
        // elsewhere after its row is deleted can therefore come to mean another row.
        db.run(QStringLiteral("DELETE FROM Hok WHERE IDHok = ?"), {3});
        QCOMPARE(NextId(db, Numbered::Hok), 3);
        QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 3);
    }

    // Rows written together in one transaction are numbered on from the first; the numbers of a
    // transaction that was undone are handed out again.
    void rowsWrittenTogetherNumberedOn_data() { test::addEngineRows(); }
    void rowsWrittenTogetherNumberedOn() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        const QVariantMap hok{{QStringLiteral("HokNummer"), QStringLiteral("A")}};
        QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 1);
        {
            Transaction transaction(db);
            // Numbering has to count the transaction's own uncommitted rows: row 1 is stored
            // already, so the three inserts get 2, 3 and 4.
            for (qint32 expected = 2; expected <= 4; ++expected) {
                QCOMPARE(insertNumbered(db, Numbered::Hok, hok), expected);
                LogChange(db, expected, QStringLiteral("KLANTEN"), false, false,
                          QStringLiteral("A"));
            }
            // Left without commit: undone.
        }
        // Only row 1, written before the transaction, is left; the three change messages went with
        // the rows they were logged beside.
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Hok")).toInt(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM InternetMessage")).toInt(), 0);
        {
            Transaction transaction(db);
            // Numbers 2 to 4 were undone, so counting resumes after row 1. After the commit, the
            // insert outside the transaction continues with 4.
            QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 2);
            QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 3);
            transaction.commit();
        }
        QCOMPARE(insertNumbered(db, Numbered::Hok, hok), 4);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT IDHok) FROM Hok")).toInt(), 4);
    }

    void logChangeWritesConsecutiveRows_data() { test::addEngineRows(); }
    void logChangeWritesConsecutiveRows() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        // Messages are numbered in one series across records and tables: two for record 17 and one
        // for record 4 become 1, 2 and 3.
        LogChange(db, 17, QStringLiteral("KLANTEN"), false, false, QStringLiteral("A"));
        LogChange(db, 17, QStringLiteral("KLANTEN"), false, false, QStringLiteral("U"));
        LogChange(db, 4, QStringLiteral("DUIVEN"), false, false, QStringLiteral("D"));
        QSqlQuery rows = db.run(QStringLiteral("SELECT IDmessage, IDrecord, TabelNaam, TX, Ack, "
                                               "Actie FROM InternetMessage ORDER BY IDmessage"));
        // Holds IDmessage, IDrecord, TabelNaam and Actie as text. TX and Ack sit between the last
        // two in the query, which is why row[3] is compared with column 5; the two flags are
        // compared as booleans.
        const QList<QStringList> expected{
            {"1", "17", "KLANTEN", "A"}, {"2", "17", "KLANTEN", "U"}, {"3", "4", "DUIVEN", "D"}};
        for (const QStringList& row : expected) {
            QVERIFY(rows.next());
            QCOMPARE(rows.value(0).toString(), row[0]);
            QCOMPARE(rows.value(1).toString(), row[1]);
            QCOMPARE(rows.value(2).toString(), row[2]);
            QCOMPARE(rows.value(3).toBool(), false);
            QCOMPARE(rows.value(4).toBool(), false);
            QCOMPARE(rows.value(5).toString(), row[3]);
        }
        QVERIFY(!rows.next());
    }

    void deleteRefusedWhileDataIsConnected_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("dependent");
        // Each statement ties one row to client 1. The pigeon does so through IDEigenaar, not
        // through a column called IDklant. The order must match the names below, as both lists are
        // read with the same index.
        const QStringList dependents{
            "INSERT INTO Inschrijving (IDInschrijving, IDklant, Duiven) VALUES (1, 1, 2)",
            "INSERT INTO RekeningCourant (IDrekening, IDklant, Debet) VALUES (1, 1, 10)",
            "INSERT INTO Duiven (IDDuif, IDEigenaar, RingCode) VALUES (1, 1, '1234567')"};
        const QStringList names{"subscription", "account entry", "pigeon"};
        for (const QString& engine : test::engines())
            for (int i = 0; i < dependents.size(); ++i)
                QTest::newRow(qPrintable(engine + " " + names[i])) << engine << dependents[i];
    }
    void deleteRefusedWhileDataIsConnected() {
        QFETCH(QString, engine);
        QFETCH(QString, dependent);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        db.run(QStringLiteral(
            "INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'PEETERS')"));
        db.run(dependent);
        // The refusal must surface as a DbError from run(); the count afterwards shows that the
        // client is still stored.
        QVERIFY_THROWS_EXCEPTION(
            DbError, db.run(QStringLiteral("DELETE FROM Klanten WHERE IDklant = ?"), {1}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 1);
    }

    void housingAndPigeonDeletesRefused_data() { test::addEngineRows(); }
    void housingAndPigeonDeletesRefused() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        db.run(QStringLiteral(
            "INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'PEETERS')"));
        db.run(QStringLiteral("INSERT INTO Hok (IDHok, HokNummer) VALUES (1, 'H1')"));
        // The pigeon points at client 1 and housing 1, so both are inserted before it; the
        // Eigenaar row, which points at the pigeon, comes last.
        db.run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, IDHok) VALUES (1, 1, 1)"));
        db.run(
            QStringLiteral("INSERT INTO Eigenaar (IDEigenaar, IDDuif, IDklant) VALUES (1, 1, 1)"));
        // The housing is held by the pigeon's IDHok, and the pigeon in turn by the IDDuif of the
        // Eigenaar row.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 db.run(QStringLiteral("DELETE FROM Hok WHERE IDHok = 1")));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 db.run(QStringLiteral("DELETE FROM Duiven WHERE IDDuif = 1")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven")).toInt(), 1);
    }

    void valuesRoundTrip_data() { test::addEngineRows(); }
    void valuesRoundTrip() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        // Days 28 and 16 cannot pass for months, so swapped day and month would show. The birth
        // date lies before 1970, and the 9 seconds below reveal a time cut to minutes.
        const QDate birth(1961, 2, 28);
        const QDateTime bought(QDate(2026, 12, 16), QTime(14, 5, 9));
        const float advance = 20.5f;
        const float price = 0.1f; // not exact in binary: must come back as the same single
        db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, GeboorteDatum, "
                              "Reclamebord, Stuurkaart) "
                              "VALUES (1, 0, 'X', ?, ?, ?)"),
               {db.dateValue(birth), true, false});
        db.run(QStringLiteral("INSERT INTO Inschrijving (IDInschrijving, IDklant, Datum, Prijs) "
                              "VALUES (1, 1, ?, ?)"),
               {db.dateTimeValue(bought), price});
        db.run(QStringLiteral("INSERT INTO RekeningCourant (IDrekening, IDklant, Datum, Credit) "
                              "VALUES (1, 1, ?, ?)"),
               {db.dateValue(bought.date()), advance});
        // Bound values are also used in the WHERE clause: the stored flag must equal a bound true,
        // and 1961-02-28 must sort before 1970-01-01 in the engine's own date form.
        QSqlQuery client =
            db.run(QStringLiteral("SELECT GeboorteDatum, Reclamebord, Stuurkaart FROM Klanten "
                                  "WHERE Reclamebord = ? AND GeboorteDatum < ?"),
                   {true, db.dateValue(QDate(1970, 1, 1))});
        QVERIFY(client.next());
        QCOMPARE(Database::toDate(client.value(0)), birth);
        QCOMPARE(client.value(1).toBool(), true);
        QCOMPARE(client.value(2).toBool(), false);
        QSqlQuery subscription = db.run(QStringLiteral("SELECT Datum, Prijs FROM Inschrijving"));
        QVERIFY(subscription.next());
        QCOMPARE(Database::toDateTime(subscription.value(0)), bought);
        QCOMPARE(subscription.value(1).toFloat(), price);
        // The bound is the very date that was stored, so the row is found only if both take a form
        // that compares as equal or later.
        QSqlQuery entry =
            db.run(QStringLiteral("SELECT Datum, Credit FROM RekeningCourant WHERE Datum >= ?"),
                   {db.dateValue(bought.date())});
        QVERIFY(entry.next());
        QCOMPARE(Database::toDate(entry.value(0)), bought.date());
        QCOMPARE(entry.value(1).toFloat(), advance);
    }

    void transactionRollsBackUnlessCommitted_data() { test::addEngineRows(); }
    void transactionRollsBackUnlessCommitted() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        try {
            Transaction transaction(db);
            insertNumbered(db, Numbered::Hok, {{QStringLiteral("HokNummer"), QStringLiteral("A")}});
            // run() throws here, so the commit is skipped. Unwinding destroys the transaction
            // before the handler is entered, and the housing inserted above is undone.
            db.run(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
            transaction.commit();
            QFAIL("the failing statement did not throw");
        } catch (const DbError&) {
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Hok")).toInt(), 0);
        {
            // The same handle must accept a new transaction after the undone one; B as the stored
            // housing shows that A did not survive.
            Transaction transaction(db);
            insertNumbered(db, Numbered::Hok, {{QStringLiteral("HokNummer"), QStringLiteral("B")}});
            transaction.commit();
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT HokNummer FROM Hok")).toString(),
                 QStringLiteral("B"));
    }

    // A read snapshot sees the database as it was at its first read while another desk saves;
    // it cannot start inside a transaction, and the handle writes as before once it ends.
    void readSnapshotSeesOneMoment_data() { test::addEngineRows(); }
    void readSnapshotSeesOneMoment() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        Database otherDesk;
        QString error;
        QVERIFY2(otherDesk.open(temp.setting(), &error), qPrintable(error));
        // Reads through db, the handle that holds the snapshot, so the same query gives the
        // snapshot's view inside the block and the current one after it.
        const auto housings = [&db] {
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Hok")).toInt();
        };
        {
            ReadSnapshot snapshot(db);
            // This read fixes the moment seen. The other desk's insert then succeeds while the
            // snapshot is open, yet the second count stays 0.
            QCOMPARE(housings(), 0);
            insertNumbered(otherDesk, Numbered::Hok,
                           {{QStringLiteral("HokNummer"), QStringLiteral("A")}});
            QCOMPARE(housings(), 0);
            snapshot.end();
        }
        QCOMPARE(housings(), 1);
        {
            Transaction transaction(db);
            // The braces matter: as a statement, ReadSnapshot(db) would declare a new variable
            // named db instead of building a snapshot on the handle. The insert after it shows
            // that the refusal leaves the open transaction usable.
            QVERIFY_THROWS_EXCEPTION(DbError, ReadSnapshot{db});
            insertNumbered(db, Numbered::Hok, {{QStringLiteral("HokNummer"), QStringLiteral("B")}});
            transaction.commit();
        }
        // Counted from the other connection, which sees only committed rows: its own A and the B
        // just committed.
        QCOMPARE(otherDesk.scalar(QStringLiteral("SELECT COUNT(*) FROM Hok")).toInt(), 2);
    }
};

// The class is declared in a source file, so its moc file is included below; without it the
// Q_OBJECT members would have no definitions.
KDT_TEST_MAIN_NO_SCREEN(TestDataStore)
#include "tst_datastore.moc"
