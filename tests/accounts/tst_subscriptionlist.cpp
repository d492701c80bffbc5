/*
 * Checks the list model and its store against a real database, once for each engine row. One test
 * fills clients and subscriptions through the fixture, refreshes the model and compares raw values
 * from value() with the formatted text from data(). The other lets the store create an empty
 * subscription, reads the row back with SQL and then through the model. Each test builds its own
 * fixture, so expected numbers such as CLA4 or id 2 depend on the order of the inserts.
 */
#include "accounts/SubscriptionListModel.h"
#include "tests/accounts/AccountsFixture.h"

#include <QAbstractItemModelTester>

using namespace kdt;

// The subscription list: every person with each of their subscriptions, and the empty
// subscription made for a person who has none.
class TestSubscriptionList : public QObject {
    Q_OBJECT

    static qint32 subscribe(test::AccountsFixture& f, qint32 client, int pigeons, int done,
                            int reserve, int reserveDone, double price) {
        // Returns the number given to the new row, which the tests later compare with
        // IDinschrijving. The moment is fixed so that the shown date is predictable.
        return insertNumbered(f.db(), Numbered::Inschrijving,
                              {{QStringLiteral("IDklant"), client},
                               {QStringLiteral("Datum"),
                                f.db().dateTimeValue(QDateTime(QDate(2026, 3, 14), QTime(10, 30)))},
                               {QStringLiteral("Duiven"), pigeons},
                               {QStringLiteral("DuivenIn"), done},
                               {QStringLiteral("Reserve"), reserve},
                               {QStringLiteral("ReserveIn"), reserveDone},
                               {QStringLiteral("Prijs"), price},
                               {QStringLiteral("Btw"), 21.0}});
    }
    // Reads through data() with its default display role, so the comparison covers the formatting
    // and blanks a user sees, not the stored values.
    static QStringList shownRow(const SubscriptionListModel& model, int row) {
        QStringList cells;
        for (int column = 0; column < SubscriptionListModel::kShownColumns; ++column)
            cells << model.data(model.index(row, column)).toString();
        return cells;
    }

private slots:
    // Qt Test calls the _data slot first and then runs the test once per row; QFETCH picks up that
    // row's engine.
    void everyPersonWithEachSubscription_data() { test::addEngineRows(); }
    void everyPersonWithEachSubscription() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 maes = f.addClient("MAES", "Ann");
        const qint32 claes = f.addClient("CLAES", "Dirk");
        const qint32 tanaka = f.addClient("TANAKA", "Hiro", 1);
        // Added last but sorted first: the same surname as Dirk with an earlier first name, so a
        // list ordered by id would fail below.
        const qint32 claesToo = f.addClient("CLAES", "Anna");
        // Numbers interleave between the two clients; each client's rows stay together.
        const qint32 first = subscribe(f, maes, 12, 4, 2, 1, 25.0);
        subscribe(f, claes, 5, 0, 0, 0, 20.0);
        const qint32 second = subscribe(f, maes, 3, 0, 1, 0, 25.0);
        const qint32 third = subscribe(f, maes, 1, 1, 0, 0, 30.5);

        SubscriptionListModel model;
        // Attached before refresh() so that the signals and state changes of the refill are
        // checked as well; a violation fails the test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(f.db());
        // Three rows for MAES, one for Dirk, and one each for Anna and TANAKA, who have no
        // subscription.
        QCOMPARE(model.rowCount(), 6);
        using M = SubscriptionListModel;
        QList<qint32> people;
        QList<QVariant> subscriptions;
        for (int row = 0; row < model.rowCount(); ++row) {
            people << model.value(row, M::IDklant).toInt();
            subscriptions << model.value(row, M::IDinschrijving);
        }
        // Ordered by surname, then first name; within MAES the subscriptions follow their numbers,
        // although Dirk's was inserted between them.
        QCOMPARE(people, (QList<qint32>{claesToo, claes, maes, maes, maes, tanaka}));
        QCOMPARE(subscriptions[2].toInt(), first);
        QCOMPARE(subscriptions[3].toInt(), second);
        QCOMPARE(subscriptions[4].toInt(), third);

        // A person without a subscription: empty date, counts and amounts.
        QVERIFY(subscriptions[0].isNull());
        QCOMPARE(shownRow(model, 0),
                 (QStringList{"", "CLAES", "Anna", "CLA4", "", "", "", "", "", "", ""}));
        // Null rather than 0, so that having no subscription differs from having nothing left to
        // enter.
        QVERIFY(model.value(0, M::D).isNull());
        // 12 pigeons at 25: a total of 300; 8 pigeons and 1 reserve still to enter.
        QCOMPARE(shownRow(model, 2), (QStringList{"14/03/2026 ", "MAES", "Ann", "MAE1", "", "12",
                                                  "4", "2", "1", "25.00", "300.00"}));
        // 12 pigeons less 4 done leaves 8; 2 reserve less 1 done leaves 1. The reserve does not
        // count in the total, which would otherwise exceed 300.
        QCOMPARE(model.value(2, M::D).toInt(), 8);
        QCOMPARE(model.value(2, M::R).toInt(), 1);
        QCOMPARE(model.data(model.index(4, M::Totaal)).toString(), QStringLiteral("30.50"));
        // The contact is listed too, with what the entry screen takes over.
        QCOMPARE(model.value(5, M::Naam).toString(), QStringLiteral("TANAKA"));
        QCOMPARE(model.value(5, M::Land).toString(), QStringLiteral("BE"));
        QCOMPARE(model.headerData(M::DuivenIn, Qt::Horizontal).toString(),
                 QStringLiteral("# Done "));
        QCOMPARE(model.headerData(M::Totaal, Qt::Horizontal).toString(), QStringLiteral("Total "));
    }

    void emptySubscriptionForAPersonWithout_data() { test::addEngineRows(); }
    void emptySubscriptionForAPersonWithout() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("MAES", "Ann");
        const qint32 other = f.addClient("CLAES", "Dirk");
        subscribe(f, other, 5, 0, 0, 0, 20.0);
        // A second of slack on both sides keeps the range check valid if the stored time loses its
        // milliseconds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const qint32 id = SubscriptionListStore(f.db()).createEmptySubscription(client);
        // The other client's subscription took number 1.
        QCOMPARE(id, 2);
        QSqlQuery row = f.db().run(
            QStringLiteral("SELECT IDklant, Btw, Duiven, DuivenIn, Reserve, ReserveIn, Prijs, "
                           "Datum FROM Inschrijving WHERE IDInschrijving = ?"),
            {id});
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), client);
        // Columns 1 to 6 run from Btw to Prijs; column 0 is the client and 7 the date.
        for (int column = 1; column <= 6; ++column)
            QCOMPARE(row.value(column).toDouble(), 0.0);
        const QDateTime datum = Database::toDateTime(row.value(7));
        QVERIFY(datum >= before && datum <= QDateTime::currentDateTime().addSecs(1));
        // Creating the subscription must not book anything in the ledger.
        QCOMPARE(f.count("SELECT COUNT(*) FROM RekeningCourant"), 0);

        SubscriptionListModel model;
        model.refresh(f.db());
        QCOMPARE(model.rowCount(), 2);
        // Row 1 is MAES, because CLAES sorts before it.
        QCOMPARE(model.value(1, SubscriptionListModel::IDinschrijving).toInt(), id);
        // An existing empty subscription shows zeros, unlike the blank cells of a person without
        // one.
        QCOMPARE(model.data(model.index(1, SubscriptionListModel::Duiven)).toString(), "0");
        QCOMPARE(model.data(model.index(1, SubscriptionListModel::Totaal)).toString(), "0.00");
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT code to be compiled in.
KDT_TEST_MAIN(TestSubscriptionList)
#include "tst_subscriptionlist.moc"
