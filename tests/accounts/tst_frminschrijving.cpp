/*
 * Fills a temporary database with clients and subscriptions, shows the list screen, then reads its
 * grid or strikes its function keys. F2 leads through the housing choice to the pigeon entry
 * screen, and both are reached through functions set on the screen, so a test can put its own in
 * their place before the key is struck. What one screen hands to the next travels in the globals
 * CurrentSubscription and ScreenExchange, so init starts from an empty slot. The last test runs
 * the list inside the main window, where closing the entry screen makes it read its rows again.
 */
#include "accounts/frmInschrijving.h"
#include "pigeons/frmHok.h"
#include "subscriptions/mdiBack.h"
#include "tests/accounts/AccountsFixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

using namespace kdt;

// The subscription list driven by its keys: what it lists, Subscribe through the housing dialog
// into the pigeon entry screen, and the list read again when the screen comes back.
class TestFrmInschrijving : public QObject {
    Q_OBJECT

    static qint32 subscribe(test::AccountsFixture& f, qint32 client, int pigeons, int done,
                            double price) {
        // Date, reserve and Btw are the same for each subscription made here. Subscriptions of one
        // client therefore cannot be put in order by their date; the tests tell them apart by
        // number, pigeons and price.
        return insertNumbered(f.db(), Numbered::Inschrijving,
                              {{QStringLiteral("IDklant"), client},
                               {QStringLiteral("Datum"),
                                f.db().dateTimeValue(QDateTime(QDate(2026, 3, 14), QTime(9, 0)))},
                               {QStringLiteral("Duiven"), pigeons},
                               {QStringLiteral("DuivenIn"), done},
                               {QStringLiteral("Reserve"), 2},
                               {QStringLiteral("ReserveIn"), 0},
                               {QStringLiteral("Prijs"), price},
                               {QStringLiteral("Btw"), 21.0}});
    }
    static qint32 addHousing(test::AccountsFixture& f) {
        // The dialog's choice comes back as "A1  EAST", number and department with two spaces
        // between; the floor is not part of it.
        return insertNumbered(f.db(), Numbered::Hok,
                              {{QStringLiteral("HokNummer"), QStringLiteral("A1")},
                               {QStringLiteral("Afdeling"), QStringLiteral("EAST")},
                               {QStringLiteral("Verdieping"), QStringLiteral("1")}});
    }
    // The cells the grid shows in a row.
    static QStringList shownRow(frmInschrijving& screen, int row) {
        // Collects the displayed text of the visible columns from left to right. Positions in the
        // result count visible columns: 6 is the pigeons done and 10 the total. Hidden columns
        // such as the subscription's number are read through the screen's model instead.
        QStringList cells;
        const QAbstractItemModel* model = screen.grdInschrijving->model();
        for (int column = 0; column < model->columnCount(); ++column)
            if (!screen.grdInschrijving->isColumnHidden(column))
                cells << model->data(model->index(row, column)).toString();
        return cells;
    }
    static int currentRow(frmInschrijving& screen) {
        // Gives -1 when the grid has no current cell.
        return screen.grdInschrijving->currentIndex().row();
    }

private slots:
    void init() {
        test::resetProgramState();
        // The slot is a global that Subscribe fills; cleared here, it cannot carry a subscription
        // from one test into the next.
        CurrentSubscription = SubscriptionSlot();
    }
    void cleanup() {
        // A dialog left open would take the keys meant for the next test's screen.
        QVERIFY(!QApplication::activeModalWidget());
        // Runs after the test function has returned and its fixture is gone, so no database of
        // that test may remain the current one.
        Database::setCurrent(nullptr);
        MessageSeam::reset();
    }

    void listsEveryPersonWithEachSubscription_data() { test::addEngineRows(); }
    void listsEveryPersonWithEachSubscription() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        {
            // With an empty list there is no row to act on, so the two buttons that need a person
            // are disabled and Close stays usable. The block destroys this screen before clients
            // are added; the list is then read by a new one.
            frmInschrijving empty(f.db());
            QVERIFY(test::showActive(&empty, test::kScreenSize));
            QVERIFY(!empty.cmdSubscribe->isEnabled());
            QVERIFY(!empty.cmdCurrentPigeons->isEnabled());
            QVERIFY(empty.cmdClose->isEnabled());
        }
        const qint32 maes = f.addClient("MAES", "Ann");
        f.addClient("CLAES", "Dirk");
        f.addClient("TANAKA", "Hiro", 1);
        const qint32 first = subscribe(f, maes, 12, 4, 25.0);
        const qint32 second = subscribe(f, maes, 3, 0, 20.0);
        const qint32 third = subscribe(f, maes, 1, 1, 30.5);

        frmInschrijving screen(f.db());
        QVERIFY(test::showActive(&screen, test::kScreenSize));
        QVERIFY(screen.cmdSubscribe->isEnabled());
        QVERIFY(screen.cmdCurrentPigeons->isEnabled());
        QStringList captions;
        // "# Done " stands twice in the captions, first for the pigeons and then for the reserve,
        // so a column is identified by its position and not by its caption.
        for (int column = 0; column < SubscriptionListModel::kShownColumns; ++column)
            captions
                << screen.grdInschrijving->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(captions,
                 (QStringList{"Date ", "Name", "First Name", "Client Number", "City ", "Pigeons ",
                              "# Done ", "Reserve ", "# Done ", "Amount ", "Total "}));
        // One row for CLAES, three for MAES and one for TANAKA, in order of name although MAES was
        // added first.
        QCOMPARE(screen.grdInschrijving->model()->rowCount(), 5);
        // Without subscriptions: one row with empty date, counts and amounts.
        QCOMPARE(shownRow(screen, 0),
                 (QStringList{"", "CLAES", "Dirk", "CLA2", "", "", "", "", "", "", ""}));
        // Three subscriptions in their order; 12 pigeons at 25 make 300.
        QCOMPARE(shownRow(screen, 1), (QStringList{"14/03/2026 ", "MAES", "Ann", "MAE1", "", "12",
                                                   "4", "2", "0", "25.00", "300.00"}));
        // The hidden subscription numbers show that the three MAES rows follow the order in which
        // they were stored. The total of 300.00 in the first of them counts neither the 2 reserve
        // pigeons nor the 21 percent Btw.
        QCOMPARE(screen.model()->value(1, SubscriptionListModel::IDinschrijving).toInt(), first);
        QCOMPARE(screen.model()->value(2, SubscriptionListModel::IDinschrijving).toInt(), second);
        QCOMPARE(screen.model()->value(3, SubscriptionListModel::IDinschrijving).toInt(), third);
        QCOMPARE(shownRow(screen, 3).at(10), QStringLiteral("30.50"));
        // The contact is listed too.
        QCOMPARE(shownRow(screen, 4).mid(1, 2), (QStringList{"TANAKA", "Hiro"}));
        QCOMPARE(currentRow(screen), 0);
    }

    // Subscribe on a person without a subscription: the housing dialog, one empty subscription
    // (Btw 0, no account entry), CurrentSubscription filled, then the entry screen.

    // Two people of one name: the client number and town beside the name tell them apart, on
    // each of their rows.
    void namesakesAreToldApart_data() { test::addEngineRows(); }
    void namesakesAreToldApart() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 antwerp = f.addClient("PEETERS", "Jan");
        const qint32 ghent = f.addClient("PEETERS", "Jan");
        f.db().run(QStringLiteral("UPDATE Klanten SET Gemeente = 'Antwerpen' WHERE IDklant = ?"),
                   {antwerp});
        f.db().run(QStringLiteral("UPDATE Klanten SET Gemeente = 'Gent' WHERE IDklant = ?"),
                   {ghent});
        // Both subscriptions belong to the second client, so the first one has a single row with
        // an empty pigeon count and the second has two rows that repeat number and town.
        subscribe(f, ghent, 4, 0, 25.0);
        subscribe(f, ghent, 2, 0, 25.0);
        frmInschrijving screen(f.db());
        QVERIFY(test::showActive(&screen));
        QStringList told;
        // Takes five cells from the name on: name, first name, client number, city and pigeons.
        // The row without a subscription therefore ends in a bare separator.
        for (int row = 0; row < screen.grdInschrijving->model()->rowCount(); ++row)
            told << shownRow(screen, row).mid(1, 5).join(QLatin1Char('|'));
        QCOMPARE(told, (QStringList{"PEETERS|Jan|PEE1|Antwerpen|", "PEETERS|Jan|PEE2|Gent|4",
                                    "PEETERS|Jan|PEE2|Gent|2"}));
    }
    void subscribeCreatesTheEmptySubscription_data() { test::addEngineRows(); }
    void subscribeCreatesTheEmptySubscription() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 maes = f.addClient("MAES", "Ann");
        f.db().run(QStringLiteral("UPDATE Klanten SET Adres = 'Kerkstraat 1', Gemeente = "
                                  "'Gent', GSM = '0477' WHERE IDklant = ?"),
                   {maes});
        const qint32 other = f.addClient("PEETERS", "Jan");
        // This subscription takes number 1, so the one created by F2 further down must be number
        // 2.
        subscribe(f, other, 12, 0, 25.0);
        const qint32 housing = addHousing(f);

        frmInschrijving screen(f.db());
        // The real housing dialog is used here, and F10 accepts it below. Only the entry screen is
        // replaced.
        screen.setHousingChooser([](QWidget* parent) { return ChooseHousing(parent, 0); });
        int entryOpened = 0;
        SubscriptionSlot handed;
        screen.setPigeonEntryOpener([&]() -> QWidget* {
            ++entryOpened;
            // Copies the slot at the moment the entry screen would open, which shows that it was
            // filled before the opener was called and not afterwards. Returning null means that no
            // screen was opened.
            handed = CurrentSubscription;
            return nullptr;
        });
        QVERIFY(test::showActive(&screen, test::kScreenSize));
        QCOMPARE(currentRow(screen), 0);
        // Set up before F2, because the dialog is modal and the key does not return until it has
        // been answered.
        test::whenModal([](QWidget*) { test::strikeKey(Qt::Key_F10); });
        test::strikeKey(Qt::Key_F2);
        QCOMPARE(entryOpened, 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Inschrijving WHERE IDklant = ?", {maes}), 1);
        // count returns the single number a query yields, so it also serves to read an ID. The
        // check above made sure there is exactly one such row.
        const qint32 created =
            f.count("SELECT IDInschrijving FROM Inschrijving WHERE IDklant = ?", {maes});
        QCOMPARE(created, 2);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Inschrijving WHERE IDklant = ? AND Btw = 0", {maes}),
                 1);
        // Creating the empty subscription books nothing on the client's account.
        QCOMPARE(f.count("SELECT COUNT(*) FROM RekeningCourant"), 0);
        QCOMPARE(handed.idInschrijving, created);
        QCOMPARE(handed.idKlant, maes);
        QCOMPARE(handed.naam, QStringLiteral("MAES Ann"));
        QCOMPARE(handed.adres, QStringLiteral("Kerkstraat 1"));
        QCOMPARE(handed.gemeente, QStringLiteral("Gent"));
        QCOMPARE(handed.gsm, QStringLiteral("0477"));
        QCOMPARE(handed.land, QStringLiteral("BE"));
        QCOMPARE(handed.duiven, 0);
        QCOMPARE(handed.duivenIn, 0);
        QCOMPARE(handed.reserve, 0);
        QCOMPARE(handed.housingId, housing);
        QCOMPARE(handed.housingText, QStringLiteral("A1  EAST"));

        // A row with its subscription hands that subscription and its counts; nothing is added.
        test::strikeKey(Qt::Key_Down);
        QCOMPARE(screen.model()->value(currentRow(screen), SubscriptionListModel::Naam).toString(),
                 QStringLiteral("PEETERS"));
        test::whenModal([](QWidget*) { test::strikeKey(Qt::Key_F10); });
        test::strikeKey(Qt::Key_F2);
        QCOMPARE(entryOpened, 2);
        // Number 1 is the subscription stored at the start, and 12 and 2 are its pigeons and
        // reserve. The count of 2 below confirms that this second Subscribe added no row.
        QCOMPARE(handed.idInschrijving, 1);
        QCOMPARE(handed.duiven, 12);
        QCOMPARE(handed.reserve, 2);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Inschrijving"), 2);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void cancelledHousingCreatesNothing_data() { test::addEngineRows(); }
    void cancelledHousingCreatesNothing() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        f.addClient("MAES", "Ann");
        addHousing(f);
        frmInschrijving screen(f.db());
        screen.setHousingChooser([](QWidget* parent) { return ChooseHousing(parent, 0); });
        int entryOpened = 0;
        screen.setPigeonEntryOpener([&]() -> QWidget* {
            ++entryOpened;
            return nullptr;
        });
        QVERIFY(test::showActive(&screen, test::kScreenSize));
        // Escape leaves the housing dialog without a choice. Subscribe has to stop there: no entry
        // screen, no row in the table and no reload left waiting for the next time the list comes
        // back.
        test::whenModal([](QWidget*) { test::strikeKey(Qt::Key_Escape); });
        test::strikeKey(Qt::Key_F2);
        QCOMPARE(entryOpened, 0);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Inschrijving"), 0);
        QVERIFY(!screen.reloadPending());
        QCOMPARE(screen.model()->rowCount(), 1);
        QVERIFY(screen.model()->value(0, SubscriptionListModel::IDinschrijving).isNull());
    }

    // In the main window: the entry screen opens over the list; when it closes, the list shows
    // the pigeons entered meanwhile, once.
    void doneCountReadAgainWhenTheEntryScreenCloses_data() { test::addEngineRows(); }
    void doneCountReadAgainWhenTheEntryScreenCloses() {
        QFETCH(QString, engine);
        test::AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 maes = f.addClient("MAES", "Ann");
        const qint32 id = subscribe(f, maes, 12, 0, 25.0);
        mdiBack window;
        // Replaces what the window does at its end with nothing, so that the test program is not
        // affected by it.
        window.setEndAction([] {});
        window.showOnWorkArea();
        window.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* screen = new frmInschrijving(f.db());
        QPointer<QWidget> entry;
        // Stands in for the dialog: it leaves a housing number and text in ScreenExchange and
        // returns 0, after which Subscribe goes on to the entry screen. No housing record is
        // needed in this test.
        screen->setHousingChooser([](QWidget*) {
            ScreenExchange.PassValue2 = 1;
            ScreenExchange.PassValue3 = QStringLiteral("A1  EAST");
            return 0;
        });
        screen->setPigeonEntryOpener([&]() -> QWidget* {
            entry = new QWidget;
            // A plain widget takes no focus by itself; with this policy it can, and the test can
            // wait until the focus has moved to it.
            entry->setFocusPolicy(Qt::StrongFocus);
            window.openScreen(entry);
            return entry;
        });
        window.openScreen(screen);
        QCOMPARE(window.windowTitle(), QStringLiteral("KDT Subscriptions"));
        QTRY_VERIFY(screen->isAncestorOf(QApplication::focusWidget()));
        test::strikeKey(Qt::Key_F2);
        QVERIFY(entry);
        QTRY_VERIFY(entry->hasFocus());
        f.db().run(QStringLiteral("UPDATE Inschrijving SET DuivenIn = 7 WHERE IDInschrijving = ?"),
                   {id});
        // The database already says 7, but the list behind the entry screen still shows what it
        // read before. The new count may appear only after the entry screen has closed.
        QCOMPARE(shownRow(*screen, 0).at(6), QStringLiteral("0"));
        entry->close();
        // The pointer turns null when the widget is destroyed, so this waits for the closed screen
        // to be really gone.
        QTRY_VERIFY(!entry);
        QTRY_COMPARE(shownRow(*screen, 0).at(6), QStringLiteral("7"));
        QVERIFY(!screen->reloadPending());

        // Without a Subscribe the list is not read again.
        f.db().run(QStringLiteral("UPDATE Inschrijving SET DuivenIn = 9 WHERE IDInschrijving = ?"),
                   {id});
        // A screen opened without Subscribe, closed in the same way. The list must keep showing 7
        // although the table now holds 9, which proves that returning to the list is not enough
        // for a reread.
        auto* other = new QWidget;
        other->setFocusPolicy(Qt::StrongFocus);
        window.openScreen(other);
        QTRY_VERIFY(other->hasFocus());
        other->close();
        QTRY_VERIFY(screen->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(shownRow(*screen, 0).at(6), QStringLiteral("7"));

        // Current Pigeons hands the row's client; Close ends the screen.
        qint32 shownClient = 0;
        // The opener receives the client as its argument, and the same number must also stand in
        // PassValue1.
        screen->setCurrentPigeonsOpener([&](qint32 client) { shownClient = client; });
        test::strikeKey(Qt::Key_F8);
        QCOMPARE(shownClient, maes);
        QCOMPARE(ScreenExchange.PassValue1.toInt(), maes);
        // Watches the screen, since screen itself would keep its old address after F12 has closed
        // and destroyed the list.
        QPointer<frmInschrijving> alive(screen);
        test::strikeKey(Qt::Key_F12);
        QTRY_VERIFY(!alive);
    }
};

KDT_TEST_MAIN(TestFrmInschrijving)
#include "tst_frminschrijving.moc"
