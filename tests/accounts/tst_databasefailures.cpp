#include "accounts/frmAccount.h"
#include "core/Schema.h"
#include "tests/accounts/AccountsFixture.h"
#include "tests/support/PrivatePostgres.h"
#include "ui/DeskApplication.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

namespace {

// Pays the amount on the ledger's current entry with F7, as a user does.
void pay(frmAccount& screen, const QString& amount) {
    whenModal([amount](QWidget* modal) {
        auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
        retype(box, amount);
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(&screen, Qt::Key_F7);
}

double credit(Database& db, qint32 entry) {
    return db
        .scalar(QStringLiteral("SELECT Credit FROM RekeningCourant WHERE IDrekening = ?"), {entry})
        .toDouble();
}

qint32 addEntry(Database& db, qint32 client) {
    return insertNumbered(db, Numbered::RekeningCourant,
                          {{QStringLiteral("IDklant"), client},
                           {QStringLiteral("Datum"), db.dateValue(QDate(2026, 3, 14))},
                           {QStringLiteral("Code"), QStringLiteral("C001")},
                           {QStringLiteral("Omschrijving"), QStringLiteral("SUBSCRIPTION")},
                           {QStringLiteral("Debet"), 75.0},
                           {QStringLiteral("Credit"), 0.0},
                           {QStringLiteral("Verwerkt"), false}});
}

// The program's database for a ledger test, with the current client and one entry on its
// account: a file, or a private PostgreSQL server that the test may stop and start.
struct LedgerDatabase {
    std::unique_ptr<TempDatabase> temp;
    std::unique_ptr<PrivatePostgres> server;
    Database privateDb;
    Database* db = nullptr;
    qint32 entry = 0;

    bool open(const QString& engine) {
        if (engine == "sqlite") {
            temp = std::make_unique<TempDatabase>(engine);
            if (!temp->ok()) {
                qWarning("%s", qPrintable(temp->error()));
                return false;
            }
            db = &temp->db();
        } else {
            server = std::make_unique<PrivatePostgres>();
            QString error;
            if (!server->ok() || !privateDb.openRaw(server->target(), &error)) {
                qWarning("%s", qPrintable(server->error() + error));
                return false;
            }
            installSchema(privateDb);
            db = &privateDb;
        }
        Database::setCurrent(db);
        CurrentClient.id = insertNumbered(
            *db, Numbered::Klanten,
            {{QStringLiteral("Kontakt"), 0}, {QStringLiteral("Naam"), QStringLiteral("MAES")}});
        entry = addEntry(*db, CurrentClient.id);
        return true;
    }
};

} // namespace

// A failing database never ends the program: the message is shown, nothing half-done is kept,
// and the next action works.
class TestDatabaseFailures : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }

    // A table dropped under the program: F2 (new entry) reads it and fails; the action's guard
    // (not the application's last net) shows one message with the engine's text, and the ledger
    // goes on.
    void failureNoScreenHandlesIsShownAndTheProgramGoesOn_data() { addEngineRows(); }
    void failureNoScreenHandlesIsShownAndTheProgramGoesOn() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("MAES"), QStringLiteral("An"));
        const qint32 entry = addEntry(fixture.db(), CurrentClient.id);
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        fixture.db().run(QStringLiteral("DROP TABLE BoekingCodes"));
        auto* app = qobject_cast<DeskApplication*>(qApp);
        QVERIFY(app);
        const int before = app->failuresReported();
        MessageSeam::queueAnswers({MsgOk});
        press(&screen, Qt::Key_F2);
        QCOMPARE(app->failuresReported(), before);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QVERIFY2(MessageSeam::asked().first().message.contains("boekingcodes", Qt::CaseInsensitive),
                 qPrintable(MessageSeam::asked().first().message));
        QCOMPARE(MessageSeam::asked().first().title, QStringLiteral("KDT Subscriptions"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(screen.isVisible());
        pay(screen, QStringLiteral("20"));
        QCOMPARE(credit(fixture.db(), entry), 20.0);
        QCOMPARE(screen.lblTotalCredit->text(), QStringLiteral("20.00"));
    }

    // A statement the database refuses (here a client number held twice) is the engine's
    // message, not a lost connection: the handle stays as it is.
    void refusedStatementIsNotALostConnection_data() { addEngineRows(); }
    void refusedStatementIsNotALostConnection() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const auto add = [&](int id) {
            fixture.db().run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, klantnummer) "
                                            "VALUES (?, 0, 'DA000001')"),
                             {id});
        };
        add(1);
        try {
            add(2);
            QFAIL("a client number held twice was stored");
        } catch (const DbError& error) {
            QVERIFY(!error.connectionLost());
            QVERIFY2(!error.message().startsWith("The database cannot be reached"),
                     qPrintable(error.message()));
        }
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM Klanten")), 1);
    }

    // The connection goes in the middle of the work and cannot be opened again (closed under the
    // program with its file out of reach, or the PostgreSQL server stopped): the payment is
    // refused with "The database cannot be reached", nothing of it is kept, the ledger stays;
    // once the database is back the next payment works.
    void lostConnectionIsReportedAndTheNextActionWorks_data() {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite closed under the program, file out of reach") << "sqlite";
        if (engines().contains("postgresql"))
            QTest::newRow("postgresql server restarted") << "postgresql";
    }
    void lostConnectionIsReportedAndTheNextActionWorks() {
        QFETCH(QString, engine);
        LedgerDatabase ledger;
        QVERIFY(ledger.open(engine));
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));

        const QString file = ledger.temp ? ledger.temp->setting() : QString();
        if (ledger.server) {
            QVERIFY2(ledger.server->stop(), qPrintable(ledger.server->error()));
        } else {
            ledger.db->connection().close();
            // A folder where the file was: the file cannot be opened again.
            QVERIFY(QFile::rename(file, file + ".away"));
            QVERIFY(QDir().mkdir(file));
        }
        MessageSeam::queueAnswers({MsgOk, MsgOk, MsgOk});
        pay(screen, QStringLiteral("20"));
        // One message, the wrapper's, in plain words with the engine's below.
        QCOMPARE(MessageSeam::asked().size(), 1);
        const QString told = MessageSeam::asked().first().message;
        QVERIFY2(told.startsWith("Payment was not completed: the database cannot be reached. "
                                 "Nothing of it was saved. Press Payment again when the "
                                 "connection is back."),
                 qPrintable(told));
        QVERIFY2(told.contains("(The database cannot be reached: "), qPrintable(told));
        QVERIFY(screen.isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        if (ledger.server) {
            QVERIFY2(ledger.server->start(), qPrintable(ledger.server->error()));
        } else {
            QVERIFY(QDir().rmdir(file));
            QVERIFY(QFile::rename(file + ".away", file));
        }
        MessageSeam::reset();
        pay(screen, QStringLiteral("20"));
        QVERIFY2(MessageSeam::asked().isEmpty(), qPrintable(MessageSeam::asked().value(0).message));
        QCOMPARE(credit(*ledger.db, ledger.entry), 20.0);
        QCOMPARE(screen.lblTotalCredit->text(), QStringLiteral("20.00"));
        Database::setCurrent(nullptr);
    }

    // The connection died while the desk stood idle (the PostgreSQL server restarted, or the
    // file's connection closed under the program): the first action after it finds it dead
    // before any of its statements has run, opens a new one and goes through, without a word.
    // F2 reads the booking codes for its dialog; F7 stores a payment, once.
    void firstActionAfterARestartGoesThrough_data() {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite closed under the program") << "sqlite";
        if (engines().contains("postgresql"))
            QTest::newRow("postgresql server restarted") << "postgresql";
    }
    void firstActionAfterARestartGoesThrough() {
        QFETCH(QString, engine);
        LedgerDatabase ledger;
        QVERIFY(ledger.open(engine));
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        const auto deadConnection = [&] {
            if (!ledger.server) {
                ledger.db->connection().close();
                return true;
            }
            return ledger.server->stop() && ledger.server->start();
        };

        // A message, were one shown, is answered: a failing row fails, it does not wait.
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        QVERIFY2(deadConnection(), ledger.server ? qPrintable(ledger.server->error()) : "");
        QString dialog;
        whenModal([&dialog](QWidget* modal) {
            dialog = modal->objectName();
            strikeKey(Qt::Key_Escape);
        });
        press(&screen, Qt::Key_F2);
        QVERIFY2(MessageSeam::asked().isEmpty(), qPrintable(MessageSeam::asked().value(0).message));
        QCOMPARE(dialog, QStringLiteral("frmAddRekening"));

        QVERIFY2(deadConnection(), ledger.server ? qPrintable(ledger.server->error()) : "");
        pay(screen, QStringLiteral("20"));
        QVERIFY2(MessageSeam::asked().isEmpty(), qPrintable(MessageSeam::asked().value(0).message));
        QCOMPARE(credit(*ledger.db, ledger.entry), 20.0);
        QCOMPARE(screen.lblTotalCredit->text(), QStringLiteral("20.00"));
        QCOMPARE(ledger.db->scalar(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")).toInt(),
                 1);
        MessageSeam::reset();
        Database::setCurrent(nullptr);
    }

    // The connection is lost inside the payment's transaction, after its first statements ran
    // (the server ends the session as the row is written): the payment is not run again; the
    // clerk reads that the database cannot be reached and that nothing was kept, and nothing
    // is. The next payment works on a new connection.
    void connectionLostInsideTheChangeIsUndone_data() {
        QTest::addColumn<QString>("engine");
        if (engines().contains("postgresql"))
            QTest::newRow("postgresql") << "postgresql";
    }
    void connectionLostInsideTheChangeIsUndone() {
        QFETCH(QString, engine);
        LedgerDatabase ledger;
        QVERIFY(ledger.open(engine));
        ledger.db->run(
            QStringLiteral("CREATE FUNCTION end_session() RETURNS trigger AS $$ BEGIN "
                           "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END "
                           "$$ LANGUAGE plpgsql"));
        ledger.db->run(QStringLiteral("CREATE TRIGGER end_session BEFORE UPDATE ON RekeningCourant "
                                      "FOR EACH ROW EXECUTE FUNCTION end_session()"));
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));

        MessageSeam::queueAnswers({MsgOk});
        pay(screen, QStringLiteral("20"));
        QCOMPARE(MessageSeam::asked().size(), 1);
        const QString said = MessageSeam::asked().first().message;
        QVERIFY2(said.startsWith("Payment was not completed: the database cannot be reached. "
                                 "Nothing of it was saved.") &&
                     said.contains("(The database cannot be reached: ") &&
                     said.contains("The change was undone: nothing of it was kept."),
                 qPrintable(said));
        QVERIFY(screen.isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        ledger.db->run(QStringLiteral("DROP TRIGGER end_session ON RekeningCourant"));
        QCOMPARE(credit(*ledger.db, ledger.entry), 0.0);
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        pay(screen, QStringLiteral("20"));
        QVERIFY2(MessageSeam::asked().isEmpty(), qPrintable(MessageSeam::asked().value(0).message));
        QCOMPARE(credit(*ledger.db, ledger.entry), 20.0);
        MessageSeam::reset();
        Database::setCurrent(nullptr);
    }
};

KDT_TEST_MAIN(TestDatabaseFailures)
#include "tst_databasefailures.moc"
