#include "core/RecordIdentity.h"
#include "tests/support/TestEnvironment.h"

#include <QProcess>
#include <QSemaphore>
#include <QThread>

using namespace kdt;

namespace {
// One desk's change in a transaction of its own, on its own connection; its failure message.
QString changeAtDesk(const QString& setting, const std::function<void(Database&)>& change) {
    Database desk;
    QString error;
    if (!desk.open(setting, &error))
        return error;
    try {
        Transaction transaction(desk);
        change(desk);
        transaction.commit();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}
} // namespace

// Several workstations add rows to the same tables at the same moment.
class TestConcurrency : public QObject {
    Q_OBJECT
private slots:
    void simultaneousWorkstationsNeverShareANumber_data() { test::addEngineRows(); }
    void simultaneousWorkstationsNeverShareANumber() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        const int workers = 4;
        const int rowsEach = 60;
        const QString worker = QCoreApplication::applicationDirPath() + "/kdt_numbering_worker";
        QList<QProcess*> processes;
        for (int w = 0; w < workers; ++w) {
            auto* process = new QProcess(this);
            process->start(worker, {temp.setting(), QString::number(rowsEach), QString::number(w)});
            processes << process;
        }
        for (QProcess* process : processes) {
            QVERIFY(process->waitForFinished(120000));
            QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     process->readAllStandardError().constData());
        }
        const int total = workers * rowsEach;
        Database& db = temp.db();
        for (const QString table : {"Klanten", "InternetMessage", "Hok"}) {
            const QString id = table == "Klanten" ? "IDklant"
                               : table == "Hok"   ? "IDHok"
                                                  : "IDmessage";
            QSqlQuery counts = db.run(
                QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT %1), MIN(%1), MAX(%1) FROM %2")
                    .arg(id, table));
            QVERIFY(counts.next());
            QCOMPARE(counts.value(0).toInt(), total);
            QCOMPARE(counts.value(1).toInt(), total);
            QCOMPARE(counts.value(2).toInt(), 1);
            QCOMPARE(counts.value(3).toInt(), total);
        }
        // Every change message points at the client it was written for.
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM InternetMessage m INNER JOIN Klanten k ON "
                           "k.IDklant = m.IDrecord")
                     .toInt(),
                 total);
    }

    // Three desks on one client at once, each writing a change message: a new subscription
    // numbered for the client, an edit of the client and a pigeon entry counted on the client's
    // subscription. Each waits for another in turn, never in a circle (which the server would
    // end as a deadlock, failing one of the saves): all three are kept.
    void threeDesksOnOneClientAreAllKept_data() { test::addEngineRows(); }
    void threeDesksOnOneClientAreAllKept() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        db.run("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'PEETERS')");
        db.run("INSERT INTO Inschrijving (IDInschrijving, IDklant, Duiven, DuivenIn) "
               "VALUES (1, 1, 5, 0)");
        const QString setting = temp.setting();
        QSemaphore numbering, editing;
        QString subscriptionError, editError;
        QThread* subscription = QThread::create([&] {
            subscriptionError = changeAtDesk(setting, [&](Database& desk) {
                lockForNumbering(desk, Numbered::Inschrijving);
                numbering.release();
                QThread::msleep(600);
                desk.run("INSERT INTO Inschrijving (IDInschrijving, IDklant, Duiven) "
                         "VALUES (2, 1, 3)");
                LogChange(desk, 2, "Inschrijving", false, false, "N");
            });
            numbering.release(); // also when the desk could not start
        });
        QThread* edit = QThread::create([&] {
            numbering.tryAcquire(1, 30000);
            editError = changeAtDesk(setting, [&](Database& desk) {
                desk.run("SELECT Naam FROM Klanten WHERE IDklant = 1" + desk.lockRowsClause());
                desk.run("UPDATE Klanten SET Naam = 'PEETERS-MAES' WHERE IDklant = 1");
                editing.release();
                QThread::msleep(300);
                LogChange(desk, 1, "Klanten", false, false, "U");
            });
            editing.release();
        });
        subscription->start();
        edit->start();
        QVERIFY(editing.tryAcquire(1, 30000));
        const QString entryError = changeAtDesk(setting, [](Database& desk) {
            LogChange(desk, 7, "Duiven", false, false, "N");
            QThread::msleep(100);
            desk.run("UPDATE Inschrijving SET DuivenIn = COALESCE(DuivenIn, 0) + 1 "
                     "WHERE IDInschrijving = 1");
        });
        QVERIFY(subscription->wait(30000) && edit->wait(30000));
        delete subscription;
        delete edit;
        QVERIFY2(subscriptionError.isEmpty(), qPrintable(subscriptionError));
        QVERIFY2(editError.isEmpty(), qPrintable(editError));
        QVERIFY2(entryError.isEmpty(), qPrintable(entryError));
        QCOMPARE(db.scalar("SELECT Naam FROM Klanten WHERE IDklant = 1").toString(),
                 QStringLiteral("PEETERS-MAES"));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Inschrijving WHERE IDklant = 1").toInt(), 2);
        QCOMPARE(db.scalar("SELECT DuivenIn FROM Inschrijving WHERE IDInschrijving = 1").toInt(),
                 1);
        QSqlQuery messages =
            db.run("SELECT TabelNaam, IDrecord FROM InternetMessage ORDER BY IDmessage");
        QStringList written;
        while (messages.next())
            written << messages.value(0).toString() + ' ' + messages.value(1).toString();
        QCOMPARE(written.size(), 3); // numbered 1, 2, 3 in the order the desks committed
        QCOMPARE(db.scalar("SELECT MAX(IDmessage) FROM InternetMessage").toInt(), 3);
        QVERIFY(written.contains("Duiven 7") && written.contains("Klanten 1") &&
                written.contains("Inschrijving 2"));
    }

    // A change message belongs to its change: undone with it, and written with nothing else
    // when no transaction is open.
    void aChangeMessageIsKeptOnlyWithItsChange_data() { test::addEngineRows(); }
    void aChangeMessageIsKeptOnlyWithItsChange() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        {
            Transaction undone(db);
            LogChange(db, 5, "Klanten", false, false, "U");
        }
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM InternetMessage").toInt(), 0);
        LogChange(db, 6, "Klanten", false, false, "D");
        QCOMPARE(db.scalar("SELECT IDrecord FROM InternetMessage WHERE IDmessage = 1").toInt(), 6);
        // A message that cannot be written undoes the change it belongs to.
        db.run("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'PEETERS')");
        bool refused = false;
        try {
            Transaction change(db);
            db.run("UPDATE Klanten SET Naam = 'MAES' WHERE IDklant = 1");
            LogChange(db, 1, QString(), false, false, "U"); // a message names its table
            change.commit();
        } catch (const DbError&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(db.scalar("SELECT Naam FROM Klanten WHERE IDklant = 1").toString(),
                 QStringLiteral("PEETERS"));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM InternetMessage").toInt(), 1);
        // The desk goes on: its next change is kept.
        {
            Transaction change(db);
            db.run("UPDATE Klanten SET Naam = 'MAES' WHERE IDklant = 1");
            LogChange(db, 1, "Klanten", false, false, "U");
            change.commit();
        }
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM InternetMessage").toInt(), 2);
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestConcurrency)
#include "tst_concurrency.moc"
