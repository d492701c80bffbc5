#include "accounts/frmAccount.h"
#include "accounts/store/AccountStore.h"
#include "clients/store/ClientStore.h"
#include "core/RecordIdentity.h"
#include "tests/accounts/AccountsFixture.h"

#include <QComboBox>
#include <QProcess>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QTimer>

using namespace kdt;
using namespace kdt::test;

namespace {

struct Desk {
    QProcess* process;
    QString work;
};

// Starts one workstation process per row of `work` ({"new", count, tag}, ...), waits for all and
// gives back what each printed (the client numbers it was given).
QStringList runDesks(QObject* owner, const QString& setting, const QList<QStringList>& work) {
    const QString program = QCoreApplication::applicationDirPath() + "/kdt_desk_worker";
    QList<QProcess*> processes;
    for (const QStringList& arguments : work) {
        auto* process = new QProcess(owner);
        process->start(program, QStringList{setting} + arguments);
        processes << process;
    }
    QStringList printed;
    for (QProcess* process : processes) {
        if (!process->waitForFinished(240000) || process->exitStatus() != QProcess::NormalExit ||
            process->exitCode() != 0) {
            QTest::qFail(process->readAllStandardError().constData(), __FILE__, __LINE__);
            return {};
        }
        printed << QString::fromLatin1(process->readAllStandardOutput())
                       .split('\n', Qt::SkipEmptyParts);
    }
    return printed;
}

} // namespace

// Several workstations on one database at the same moment: client numbers and payments.
class TestWorkstations : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }

    // Contacts transferred, clients without a number saved and new clients added at once, all
    // under one prefix: every client ends with its own number, the one its desk was told, and
    // the numbers run from 1 without a gap.
    void clientNumbersFromTransfersEditsAndNewClientsAreAllDistinct_data() { addEngineRows(); }
    void clientNumbersFromTransfersEditsAndNewClientsAreAllDistinct() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const int each = 40;
        for (int i = 0; i < 2 * each; ++i)
            insertNumbered(
                fixture.db(), Numbered::Klanten,
                {{"Kontakt", 1}, {"Naam", QString("Dcontact %1").arg(i)}, {"Voornaam", "Anna"}});
        for (int i = 0; i < 2 * each; ++i)
            insertNumbered(
                fixture.db(), Numbered::Klanten,
                {{"Kontakt", 0}, {"Naam", QString("Dclient %1").arg(i)}, {"Voornaam", "Anna"}});
        const QString n = QString::number(each);
        const QStringList given = runDesks(this, fixture.temp().setting(),
                                           {{"transfer", n, "1"},
                                            {"transfer", n, QString::number(1 + each)},
                                            {"edit", n, QString::number(1 + 2 * each)},
                                            {"edit", n, QString::number(1 + 3 * each)},
                                            {"new", n, "1"},
                                            {"new", n, "2"}});
        QCOMPARE(given.size(), 6 * each);
        QCOMPARE(QSet<QString>(given.begin(), given.end()).size(), 6 * each);
        QSqlQuery stored = fixture.db().run(
            "SELECT klantnummer FROM Klanten WHERE Kontakt = 0 ORDER BY klantnummer");
        QStringList numbers;
        while (stored.next())
            numbers << stored.value(0).toString();
        QCOMPARE(numbers.size(), 6 * each);
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], QString("DA%1").arg(i + 1, 6, 10, QChar('0')));
        QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()),
                 QSet<QString>(given.begin(), given.end()));
    }

    // Three desks take 100 payments of 1.00 each on one entry: all 300 count.
    void paymentsOnOneEntryAtOnceAllCount_data() { addEngineRows(); }
    void paymentsOnOneEntryAtOnceAllCount() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 client = fixture.addClient("MAES", "An");
        const qint32 entry = fixture.addEntry(client, "C001", "SUBSCRIPTION", 500, 0);
        const QString id = QString::number(entry);
        runDesks(this, fixture.temp().setting(),
                 {{"pay", "100", id}, {"pay", "100", id}, {"pay", "100", id}});
        QCOMPARE(fixture.db()
                     .scalar("SELECT Credit FROM RekeningCourant WHERE IDrekening = ?", {entry})
                     .toDouble(),
                 300.0);
    }

    // A desk holds the ledger locked for a new number and then changes the entry a payment and
    // an edit are made on at that moment; no desk waits for another in a circle (which the
    // database would end as a deadlock, failing one) and every change is kept. On PostgreSQL
    // the numbering lock holds up no change of a row: the payment and the edit go through
    // while the desk holds it, and its own change of the entry comes after them. SQLite has
    // one writer at a time: they wait for the desk, and the edit finds the entry changed.
    void rowChangesWaitForANumberingDesk_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("work");
        for (const QString& engine : engines())
            for (const char* work : {"payment", "edit"})
                QTest::newRow(qPrintable(engine + ' ' + work)) << engine << work;
    }
    void rowChangesWaitForANumberingDesk() {
        QFETCH(QString, engine);
        QFETCH(QString, work);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 client = fixture.addClient("MAES", "An");
        const qint32 entry = fixture.addEntry(client, "C001", "SUBSCRIPTION", 500, 0);
        AccountStore store(fixture.db());
        const std::optional<AccountEntry> asRead = store.entry(entry);
        QVERIFY(asRead);
        QSemaphore locked;
        QString deskError;
        const QString setting = fixture.temp().setting();
        QThread* desk = QThread::create([&] {
            Database db;
            if (!db.open(setting, &deskError)) {
                locked.release();
                return;
            }
            try {
                Transaction transaction(db);
                lockForNumbering(db, Numbered::RekeningCourant);
                locked.release();
                QThread::msleep(400);
                db.run("UPDATE RekeningCourant SET Code = 'C002' WHERE IDrekening = ?", {entry});
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        locked.acquire();
        QString error;
        try {
            if (work == "payment") {
                store.addPayment(entry, 25);
            } else {
                AccountEntry edited = *asRead;
                edited.omschrijving = "EDITED";
                store.save(edited, asRead);
            }
        } catch (const EntryChanged&) {
            error = "changed";
        } catch (const DbError& e) {
            error = e.message();
        }
        QVERIFY(desk->wait(30000));
        delete desk;
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        QCOMPARE(fixture.db()
                     .scalar("SELECT Code FROM RekeningCourant WHERE IDrekening = ?", {entry})
                     .toString(),
                 QStringLiteral("C002"));
        if (work == "payment") {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(fixture.db()
                         .scalar("SELECT Credit FROM RekeningCourant WHERE IDrekening = ?", {entry})
                         .toDouble(),
                     25.0);
        } else if (engine == "sqlite") { // changed meanwhile: the edit is refused, no failure
            QCOMPARE(error, QStringLiteral("changed"));
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(fixture.db()
                         .scalar("SELECT Omschrijving FROM RekeningCourant WHERE IDrekening = ?",
                                 {entry})
                         .toString(),
                     QStringLiteral("EDITED"));
        }
    }

    // A desk holds the clients' numbering lock (a new client being added): an edit of a client
    // that keeps its number is saved at once, while the desk still holds it (PostgreSQL; SQLite
    // has one writer at a time).
    void aClientEditKeepingItsNumberDoesNotWaitForNumbering() {
        if (!engines().contains("postgresql"))
            QSKIP("PostgreSQL is not available (KDT_TEST_PG)");
        AccountsFixture fixture("postgresql");
        KDT_VERIFY_DB(fixture.temp());
        const qint32 client = fixture.addClient("MAES", "An");
        ClientStore store(fixture.db());
        const std::optional<ClientRecord> asRead = store.read(client);
        QVERIFY(asRead && !asRead->klantnummer.isEmpty());
        QSemaphore locked, saved;
        bool savedWhileLocked = false;
        QString deskError;
        const QString setting = fixture.temp().setting();
        QThread* desk = QThread::create([&] {
            Database db;
            if (!db.open(setting, &deskError)) {
                locked.release();
                return;
            }
            try {
                Transaction transaction(db);
                lockForNumbering(db, Numbered::Klanten);
                locked.release();
                savedWhileLocked = saved.tryAcquire(1, 20000);
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        locked.acquire();
        ClientRecord edited = *asRead;
        edited.opmerking = "SEEN";
        QString error;
        try {
            store.save(edited, false, asRead);
        } catch (const DbError& e) {
            error = e.message();
        }
        saved.release();
        QVERIFY(desk->wait(30000));
        delete desk;
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(savedWhileLocked);
        QCOMPARE(edited.klantnummer, asRead->klantnummer);
        QCOMPARE(store.read(client)->opmerking, QStringLiteral("SEEN"));
    }

    // A contact is transferred while another desk, holding the numbering lock, renames it: the
    // number is given under the new name, not the one read before the lock was had.
    void aTransferNumbersByTheNamesUnderTheLock_data() { addEngineRows(); }
    void aTransferNumbersByTheNamesUnderTheLock() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 contact =
            insertNumbered(fixture.db(), Numbered::Klanten,
                           {{"Kontakt", 1}, {"Naam", "DUBOIS"}, {"Voornaam", "Anna"}});
        QSemaphore locked, reading;
        QString deskError;
        const QString setting = fixture.temp().setting();
        QThread* desk = QThread::create([&] {
            Database db;
            if (!db.open(setting, &deskError)) {
                locked.release();
                return;
            }
            try {
                Transaction transaction(db);
                lockForNumbering(db, Numbered::Klanten);
                locked.release();
                reading.tryAcquire(1, 20000);
                QThread::msleep(300); // the transfer has read the row and waits for the lock
                db.run("UPDATE Klanten SET Naam = 'PEETERS' WHERE IDklant = ?", {contact});
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        locked.acquire();
        reading.release();
        QString number, error;
        try {
            number = ClientStore(fixture.db()).transferToClients(contact);
        } catch (const DbError& e) {
            error = e.message();
        }
        QVERIFY(desk->wait(30000));
        delete desk;
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(number, QStringLiteral("PA000001"));
        const std::optional<ClientRecord> stored = ClientStore(fixture.db()).read(contact);
        QVERIFY(stored);
        QCOMPARE(stored->naam, QStringLiteral("PEETERS"));
        QCOMPARE(stored->kontakt, 0);
        QCOMPARE(stored->klantnummer, QStringLiteral("PA000001"));
    }

    // Another desk deletes the entry: a payment on it, an edit opened on it and an edit saved
    // after it went are each refused with the message; nothing is written, no entry is made.
    void workOnAnEntryRemovedElsewhereIsRefused_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("action");
        for (const QString& engine : engines())
            for (const char* action : {"payment", "edit opened", "edit saved"})
                QTest::newRow(qPrintable(engine + ' ' + action)) << engine << action;
    }
    void workOnAnEntryRemovedElsewhereIsRefused() {
        QFETCH(QString, engine);
        QFETCH(QString, action);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient("MAES", "An");
        const qint32 kept = fixture.addEntry(CurrentClient.id, "C005", "KEPT", 10, 0);
        const qint32 doomed = fixture.addEntry(CurrentClient.id, "C004", "DOOMED", 75, 0);
        Database otherDesk;
        QString error;
        QVERIFY2(otherDesk.open(fixture.temp().setting(), &error), qPrintable(error));
        const auto removeElsewhere = [&] {
            otherDesk.run("DELETE FROM RekeningCourant WHERE IDrekening = ?", {doomed});
        };
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        press(&screen, Qt::Key_Down);
        MessageSeam::queueAnswers({MsgOk});
        bool dialogOpened = false;
        if (action == "payment") {
            whenModal([&](QWidget* modal) {
                dialogOpened = true;
                removeElsewhere();
                auto* box = modal->findChild<QLineEdit*>("txtAmount");
                retype(box, "20");
                QTest::keyClick(box, Qt::Key_Return);
            });
            press(&screen, Qt::Key_F7);
        } else if (action == "edit opened") {
            removeElsewhere();
            bool looked = false;
            QTimer::singleShot(300, &screen, [&] {
                looked = true;
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    dialogOpened = true;
                    modal->close();
                }
            });
            press(&screen, Qt::Key_F3);
            QTRY_VERIFY(looked);
        } else {
            whenModal([&](QWidget* modal) {
                dialogOpened = true;
                removeElsewhere();
                auto* debet = modal->findChild<QLineEdit*>("txtAccount_3");
                retype(debet, "99");
                QTest::keyClick(debet, Qt::Key_F10);
            });
            press(&screen, Qt::Key_F3);
        }
        QCOMPARE(dialogOpened, action != "edit opened");
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked().first().message,
                 QStringLiteral("This entry no longer exists (removed at another workstation)"));
        QCOMPARE(MessageSeam::asked().first().title, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(fixture.count("SELECT COUNT(*) FROM RekeningCourant"), 1);
        QCOMPARE(fixture.db()
                     .scalar("SELECT Credit FROM RekeningCourant WHERE IDrekening = ?", {kept})
                     .toDouble(),
                 0.0);
        QCOMPARE(screen.model()->rowCount(), 1);
        QVERIFY(screen.isVisible());
    }

    // Desk A opens an entry (Credit 0.00) and changes its description; meanwhile desk B changes
    // the row. A's F10 must not write over B's change: it is refused with the message, the
    // dialog shows the entry as it is now, and a second F10 saves A's change on top of B's. An
    // entry whose number another client's new entry took (the top entry deleted, a new one
    // added) is refused as removed and the dialog closes; the other client's entry stays.
    void anEditNeverUndoesAnotherDesksChange_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("elsewhere");
        for (const QString& engine : engines())
            for (const char* elsewhere : {"five payments", "debet changed", "replaced, same client",
                                          "replaced, other client"})
                QTest::newRow(qPrintable(engine + ' ' + elsewhere)) << engine << elsewhere;
    }
    void anEditNeverUndoesAnotherDesksChange() {
        QFETCH(QString, engine);
        QFETCH(QString, elsewhere);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient("MAES", "An");
        const qint32 otherClient = fixture.addClient("PEETERS", "Jan");
        fixture.addEntry(CurrentClient.id, "C005", "KEPT", 10, 0);
        const qint32 edited = fixture.addEntry(CurrentClient.id, "C004", "RENT", 75, 0);
        Database deskB;
        QString error;
        QVERIFY2(deskB.open(fixture.temp().setting(), &error), qPrintable(error));
        const auto changeElsewhere = [&] {
            if (elsewhere == "five payments") {
                for (int i = 0; i < 5; ++i)
                    AccountStore(deskB).addPayment(edited, 1.0f);
                return;
            }
            if (elsewhere == "debet changed") {
                deskB.run("UPDATE RekeningCourant SET Debet = 80 WHERE IDrekening = ?", {edited});
                return;
            }
            deskB.run("DELETE FROM RekeningCourant WHERE IDrekening = ?", {edited});
            AccountEntry fresh;
            fresh.clientId = elsewhere == "replaced, same client" ? CurrentClient.id : otherClient;
            fresh.datum = QDate(2026, 5, 1);
            fresh.code = "C005";
            fresh.omschrijving = "NEW AT DESK B";
            fresh.debet = 12;
            QCOMPARE(AccountStore(deskB).save(fresh), edited); // the highest number plus one
        };
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        press(&screen, Qt::Key_Down);
        const bool removed = elsewhere == "replaced, other client";
        MessageSeam::queueAnswers({MsgOk});
        QStringList seenAfterRefusal; // description, credit, debet, code
        bool openAfterRefusal = false;
        whenModal([&](QWidget* modal) {
            auto field = [modal](int i) {
                return modal->findChild<QLineEdit*>(QStringLiteral("txtAccount_%1").arg(i));
            };
            QCOMPARE(field(2)->text(), QStringLiteral("0.00"));
            changeElsewhere();
            retype(field(1), "RENT MARCH");
            strikeKey(Qt::Key_F10);
            openAfterRefusal = modal->isVisible();
            if (!openAfterRefusal)
                return;
            seenAfterRefusal << field(1)->text() << field(2)->text() << field(3)->text()
                             << modal->findChild<QComboBox*>("lstCode")->currentData().toString();
            // Typed again over the entry as it is now, the change is saved.
            retype(field(1), "RENT MARCH");
            strikeKey(Qt::Key_F10);
        });
        press(&screen, Qt::Key_F3);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked().first().message,
                 removed ? QStringLiteral("This entry no longer exists (removed at another "
                                          "workstation)")
                         : QStringLiteral("This entry was changed at another workstation "
                                          "meanwhile: nothing was saved. It is shown again as it "
                                          "is now."));
        QCOMPARE(MessageSeam::asked().first().title, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(openAfterRefusal, !removed);
        QSqlQuery row = fixture.db().run(
            "SELECT Omschrijving, Credit, Debet, IDklant FROM RekeningCourant WHERE IDrekening = ?",
            {edited});
        QVERIFY(row.next());
        if (removed) {
            QCOMPARE(row.value(0).toString(), QStringLiteral("NEW AT DESK B"));
            QCOMPARE(row.value(3).toInt(), otherClient);
            QCOMPARE(screen.model()->rowCount(), 1);
            return;
        }
        const QMap<QString, QStringList> shown{
            {"five payments", {"RENT", "5.00", "75.00", "C004"}},
            {"debet changed", {"RENT", "0.00", "80.00", "C004"}},
            {"replaced, same client", {"NEW AT DESK B", "0.00", "12.00", "C005"}}};
        QCOMPARE(seenAfterRefusal, shown.value(elsewhere));
        QCOMPARE(row.value(0).toString(), QStringLiteral("RENT MARCH"));
        QCOMPARE(row.value(1).toDouble(), shown.value(elsewhere)[1].toDouble());
        QCOMPARE(row.value(2).toDouble(), shown.value(elsewhere)[2].toDouble());
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
    }
};

KDT_TEST_MAIN(TestWorkstations)
#include "tst_workstations.moc"
