#include "accounts/frmAccount.h"
#include "core/Schema.h"
#include "tests/accounts/AccountsFixture.h"
#include "tests/support/PrivatePostgres.h"
#include "ui/DeskApplication.h"

#include <QLabel>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

namespace {

// Pays the amount on the ledger's current entry with F7, as a user does.
void pay(frmAccount& screen, const QString& amount) {
    whenModal([amount](QWidget* modal) {
        auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
        typeInto(box, amount);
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
        QVERIFY(showActive(&screen));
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

    // The connection goes in the middle of the work (closed under the program, or the
    // PostgreSQL server stopped): the payment is refused with "The database cannot be reached",
    // nothing of it is kept, the ledger stays; once the server is back the next payment works.
    void lostConnectionIsReportedAndTheNextActionWorks_data() {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite closed under the program") << "sqlite";
        if (engines().contains("postgresql"))
            QTest::newRow("postgresql server restarted") << "postgresql";
    }
    void lostConnectionIsReportedAndTheNextActionWorks() {
        QFETCH(QString, engine);
        std::unique_ptr<TempDatabase> temp;
        std::unique_ptr<PrivatePostgres> server;
        Database privateDb;
        Database* db = nullptr;
        if (engine == "sqlite") {
            temp = std::make_unique<TempDatabase>(engine);
            KDT_VERIFY_DB(*temp);
            db = &temp->db();
        } else {
            server = std::make_unique<PrivatePostgres>();
            QVERIFY2(server->ok(), qPrintable(server->error()));
            QString error;
            QVERIFY2(privateDb.openRaw(server->target(), &error), qPrintable(error));
            installSchema(privateDb);
            db = &privateDb;
        }
        Database::setCurrent(db);
        CurrentClient.id = insertNumbered(
            *db, Numbered::Klanten,
            {{QStringLiteral("Kontakt"), 0}, {QStringLiteral("Naam"), QStringLiteral("MAES")}});
        const qint32 entry = addEntry(*db, CurrentClient.id);
        frmAccount screen;
        QVERIFY(showActive(&screen));

        if (server)
            QVERIFY2(server->stop(), qPrintable(server->error()));
        else
            db->connection().close();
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

        if (server)
            QVERIFY2(server->start(), qPrintable(server->error()));
        MessageSeam::reset();
        pay(screen, QStringLiteral("20"));
        QVERIFY2(MessageSeam::asked().isEmpty(), qPrintable(MessageSeam::asked().value(0).message));
        QCOMPARE(credit(*db, entry), 20.0);
        QCOMPARE(screen.lblTotalCredit->text(), QStringLiteral("20.00"));
        Database::setCurrent(nullptr);
    }
};

KDT_TEST_MAIN(TestDatabaseFailures)
#include "tst_databasefailures.moc"
