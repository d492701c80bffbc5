/*
 * Drives the subscription screen through key presses, as a clerk would, and checks the rows that
 * land in the Inschrijving and RekeningCourant tables. Each test function has a data function that
 * supplies rows with a database engine. A test builds an AccountsFixture on that engine, sets the
 * program-wide defaults and adds clients, and only then creates the screen, since the expected
 * starting values come from that state. Message boxes go through MessageSeam: answers are queued
 * ahead of the key that raises the box, and what was asked is inspected afterwards. The last test
 * also opens the ledger next to the screen and follows a sale into it.
 */
#include "accounts/frmAccount.h"
#include "accounts/frmSubscript.h"
#include "subscriptions/MenuChoices.h"
#include "subscriptions/mdiBack.h"
#include "tests/accounts/AccountsFixture.h"
#include "tests/support/DeskLanguage.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

namespace {

// Holds the newest Inschrijving row together with the number of rows in the table. On an empty
// table the values below stay as they are, so count tells whether the rest came from a row.
struct Sale {
    int count = 0;
    qint32 id = 0;
    qint32 client = 0;
    int duiven = 0;
    int reserve = 0;
    double prijs = 0;
    double btw = 0;
    QDateTime datum;
};

// The same idea for RekeningCourant. datum stays a raw QVariant because a test looks at the type
// the driver delivers, and verwerkt starts as true so that a check for false passes only when a
// row was really read.
struct Booking {
    int count = 0;
    qint32 client = 0;
    QString code;
    QString omschrijving;
    double debet = 0;
    double credit = 0;
    qint32 info = 0;
    QVariant datum;
    bool verwerkt = true;
};

// Counts first, then reads the row with the highest IDInschrijving, which is taken as the latest
// sale. Tests can therefore compare count with 1 to know that the row belongs to the sale just
// made.
Sale lastSale(Database& db) {
    Sale sale;
    sale.count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")).toInt();
    QSqlQuery query = db.run(QStringLiteral(
        "SELECT IDInschrijving, IDklant, Duiven, Reserve, Prijs, Btw, Datum FROM Inschrijving "
        "ORDER BY IDInschrijving DESC"));
    // The braces fill Sale by position, so the SELECT list, these values and the order of the
    // struct's fields have to change together. Swapping Duiven and Reserve in one place would
    // still compile, as both are int.
    if (query.next())
        sale = {sale.count,
                query.value(0).toInt(),
                query.value(1).toInt(),
                query.value(2).toInt(),
                query.value(3).toInt(),
                query.value(4).toDouble(),
                query.value(5).toDouble(),
                Database::toDateTime(query.value(6))};
    return sale;
}

// Works as lastSale() does, with IDrekening giving the order. Credit and debit come from one row:
// the charge and the advance payment of a sale are expected in a single entry.
Booking lastBooking(Database& db) {
    Booking booking;
    booking.count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")).toInt();
    QSqlQuery query = db.run(
        QStringLiteral("SELECT IDklant, Code, Omschrijving, Debet, Credit, Info, Datum, Verwerkt "
                       "FROM RekeningCourant ORDER BY IDrekening DESC"));
    // Filled by position as well; the order must match both the SELECT list and the fields of
    // Booking.
    if (query.next())
        booking = {booking.count,
                   query.value(0).toInt(),
                   query.value(1).toString(),
                   query.value(2).toString(),
                   query.value(3).toDouble(),
                   query.value(4).toDouble(),
                   query.value(5).toInt(),
                   query.value(6),
                   query.value(7).toBool()};
    return booking;
}

// Reads the Active colour group explicitly. A disabled widget would otherwise answer with its
// Disabled colours, and the grey and white checks would depend on the widget's state rather than
// on the colour set for it.
QColor baseColour(QWidget* box) {
    return box->palette().color(QPalette::Active, QPalette::Base);
}

} // namespace

// Qt Test runs the private slots: a slot whose name ends in _data fills the table for the slot of
// the same name, which then runs once for each row. init() and cleanup() surround each of those
// runs, so no row may rely on state left by another.
class TestSubscription : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }
    void cleanup() {
        switchDeskLanguage(0); // also after a failed test in another language
        // An answer still queued means that an expected message box never came up, and this fails
        // the test for it. A failure returns from cleanup() at once, but init() resets the state
        // again before the next row.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        resetProgramState();
    }

    void saleOnDecimalCommaLocale_data() { addEngineRows(); }
    // Takes one complete sale through the screen with a decimal comma in use, then checks the
    // subscription, the account entry and the state of the screen afterwards.
    void saleOnDecimalCommaLocale() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        useDecimalComma();
        // Both defaults must be set before the screen is created. The price of 0 is also what the
        // price box is expected to return to after the sale, and VAT id 3 is the one the list
        // shows as 21.
        ProgramConfig.DefaultPrice = 0;
        ProgramConfig.DefaultVatId = 3;
        fixture.addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        const qint32 baker = fixture.addClient(QStringLiteral("BAKER"), QStringLiteral("Bob"));
        // The final argument puts this client among the contacts, which the list leaves out here.
        // The row count of 2 below proves it; if the contact were listed, the count would be 3.
        fixture.addClient(QStringLiteral("AARDVARK"), QStringLiteral("Contact"), 1);
        frmSubscript screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.model()->rowCount(), 2);
        QCOMPARE(screen.lstBtw->currentText(), QStringLiteral("21"));
        // Moves the grid from ADAMS to BAKER, so that the sale goes to a client other than the
        // first one. The client id in both tables shows whether the selected row was used.
        press(&screen, Qt::Key_Down);

        // Enter moves on as Tab does.
        retype(screen.txtDuif[0], QStringLiteral("3"));
        press(&screen, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.txtDuif[1]);
        retype(screen.txtDuif[1], QStringLiteral("1"));
        retype(screen.txtDuif[2], QStringLiteral("25"));
        retype(screen.txtDuif[3], QStringLiteral("20,50"));
        // One second of slack on either side allows for a stored time without fractions. A sale at
        // 10:00:00.7 kept as 10:00:00 would otherwise seem to lie before the key press.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        press(&screen, Qt::Key_F10);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QVERIFY(MessageSeam::asked().isEmpty());

        const Sale sale = lastSale(fixture.db());
        QCOMPARE(sale.count, 1);
        QCOMPARE(sale.client, baker);
        QCOMPARE(sale.duiven, 3);
        QCOMPARE(sale.reserve, 1);
        QCOMPARE(sale.prijs, 25.0);
        QCOMPARE(sale.btw, 21.0);
        // The subscription keeps the time of the sale.
        QVERIFY2(sale.datum >= before && sale.datum <= after, qPrintable(sale.datum.toString()));
        const Booking booking = lastBooking(fixture.db());
        QCOMPARE(booking.count, 1);
        QCOMPARE(booking.client, baker);
        QCOMPARE(booking.code, QStringLiteral("C001"));
        QCOMPARE(booking.omschrijving, QStringLiteral("PIGEON SUBSCRIPTION (3)"));
        // Three pigeons at 25 make 75; the one reserve pigeon is stored with the sale but not
        // charged.
        QCOMPARE(booking.debet, 75.0);
        // The entry refers back to its sale through Info, which carries the IDInschrijving of the
        // row just read.
        QCOMPARE(booking.info, sale.id);
        QCOMPARE(booking.verwerkt, false);
        // The account entry's date is the day alone.
        const QDate day = Database::toDate(booking.datum);
        // Either day is accepted, because the test may run across midnight.
        QVERIFY(day == before.date() || day == after.date());
        QCOMPARE(Database::toDateTime(booking.datum).time(), QTime(0, 0));
        // When the driver does not deliver a real date, its text must be ten characters long:
        // enough for a date such as 2024-01-31, with no room for a time.
        if (booking.datum.metaType() != QMetaType::fromType<QDate>())
            QCOMPARE(booking.datum.toString().size(), 10);
        QCOMPARE(booking.credit, 20.5);

        // The inputs return to their defaults; the grid keeps its client and takes the focus.
        QCOMPARE(screen.txtDuif[0]->text(), QStringLiteral("0"));
        QCOMPARE(screen.txtDuif[1]->text(), QStringLiteral("0"));
        QCOMPARE(screen.txtDuif[2]->text(), QStringLiteral("0"));
        QCOMPARE(screen.txtDuif[3]->text(), QStringLiteral("0"));
        QCOMPARE(screen.lstBtw->currentText(), QStringLiteral("21"));
        QCOMPARE(screen.focusWidget(), screen.grdKlant);
        QCOMPARE(screen.grdKlant->currentIndex().row(), 1);
    }

    // Sales that must be refused. focus is the index in txtDuif of the box that should hold the
    // focus afterwards: 0 for the number of pigeons, 2 for the price.
    void refusals_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<float>("defaultPrice");
        QTest::addColumn<QString>("pigeons");
        QTest::addColumn<QString>("price"); // null: left at the default
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("focus");
        const QString noPigeons = QStringLiteral("You need to subscribe at least 1 pigeon !");
        const QString noAmount =
            QStringLiteral("The subscription amount has to be greater than 0 !");
        for (const QString& engine : engines()) {
            // Starts a row that already holds its engine and returns it, so the calls below
            // continue with defaultPrice. The engine is part of the row name to keep the names
            // distinct.
            auto row = [&engine](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                       << engine;
            };
            // The title ends in an exclamation mark for the pigeon message and not for the amount
            // message. The rows keep that difference on purpose, as the texts are compared
            // exactly.
            row("pigeons empty") << 25.0f << "" << QString() << noPigeons << "KDT Subscriptions !"
                                 << 0;
            row("pigeons 0") << 25.0f << "0" << QString() << noPigeons << "KDT Subscriptions !"
                             << 0;
            row("price 0") << 25.0f << "2"
                           << "0" << noAmount << "KDT Subscriptions" << 2;
            row("price empty") << 25.0f << "2"
                               << "" << noAmount << "KDT Subscriptions" << 2;
            // The amount is refused although 2 x 0.4 = 0.8 is above zero, so a positive product is
            // not enough to pass.
            row("default 0.4") << 0.4f << "2" << QString() << noAmount << "KDT Subscriptions" << 2;
            // At 2 x 0.5 = 1.0 the sale is still refused: 0.5 rounded to a whole number with
            // halves going to even gives 0, where ordinary rounding would give 1.
            row("default 0.5 halves to even")
                << 0.5f << "2" << QString() << noAmount << "KDT Subscriptions" << 2;
        }
    }
    void refusals() {
        QFETCH(QString, engine);
        QFETCH(float, defaultPrice);
        QFETCH(QString, pigeons);
        QFETCH(QString, price);
        QFETCH(int, focus);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        ProgramConfig.DefaultPrice = defaultPrice;
        fixture.addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        frmSubscript screen;
        QVERIFY(showActive(&screen, kScreenSize));
        retype(screen.txtDuif[0], pigeons);
        // Null and empty differ here: QString() leaves the default price in the box, while ""
        // clears the box and is itself the case under test.
        if (!price.isNull())
            retype(screen.txtDuif[2], price);
        // The answer must be queued before F10, because the box is raised and answered while the
        // key press is being handled.
        MessageSeam::queueAnswers({MsgOk});
        press(&screen, Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        // QTEST fetches the expected value from the named column of the current row, which is why
        // message and title have no QFETCH above.
        QTEST(MessageSeam::asked().first().message, "message");
        QTEST(MessageSeam::asked().first().title, "title");
        QCOMPARE(MessageSeam::asked().first().style, 48);
        QCOMPARE(screen.focusWidget(), screen.txtDuif[focus]);
        // A refusal must come before anything is written, so both tables are still empty.
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")), 0);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")), 0);
    }

    // The sale's total follows the count and price as they are typed; the price is captioned
    // per pigeon; a booking is confirmed in the status line, in the desk's language, with no
    // box to answer.
    void totalAndBookingShown_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("booked");
        for (const QString& engine : engines()) {
            QTest::addRow("%s built-in", qPrintable(engine))
                << engine << 0 << "Price per pigeon incl. VAT "
                << "Subscription booked for BAKER Bob: pigeons 10, reserve pigeons 1, charged "
                   "250.00 €, paid in advance 20.50 €.";
            QTest::addRow("%s Dutch", qPrintable(engine))
                << engine << 2 << "Prijs per duif incl. btw "
                << "Inschrijving geboekt voor BAKER Bob: duiven 10, reserveduiven 1, "
                   "aangerekend 250,00 €, voorschot 20,50 €.";
            QTest::addRow("%s French", qPrintable(engine))
                << engine << 3 << "Prix par pigeon TVA incl. "
                << "Inscription comptabilisée pour BAKER Bob : pigeons 10, pigeons de réserve 1, "
                   "facturé 250,00 €, acompte 20,50 €.";
        }
    }
    void totalAndBookingShown() {
        QFETCH(QString, engine);
        QFETCH(int, taal);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        // Language and decimal sign are set before the screen is built, so that its captions and
        // first total already use them.
        switchDeskLanguage(taal);
        const bool comma = taal != 0;
        if (comma)
            useDecimalComma();
        // Turns "250.00" into "250,00 €" or "250.00 €" according to the language. The euro sign is
        // added apart because Latin-1 does not contain it.
        const auto money = [comma](const char* text) {
            return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                                     comma ? QLatin1Char(',') : QLatin1Char('.')) +
                   QStringLiteral(" €");
        };
        ProgramConfig.DefaultPrice = 25;
        fixture.addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        fixture.addClient(QStringLiteral("BAKER"), QStringLiteral("Bob"));
        frmSubscript screen;
        QVERIFY(showActive(&screen));
        auto* price = screen.findChild<QLabel*>(QStringLiteral("lblPrice"));
        QVERIFY(price);
        QTEST(price->text(), "caption");
        auto* total = screen.findChild<QLabel*>(QStringLiteral("lblTotal"));
        auto* status = screen.findChild<QLabel*>(QStringLiteral("lblStatus"));
        QVERIFY(total && status);
        QCOMPARE(total->text(), money("0.00"));
        QCOMPARE(status->text(), QString());

        press(&screen, Qt::Key_Down);
        // The total is checked after each keystroke, not only when a box is left: 1 pigeon at 25
        // gives 25.00, and a 0 typed behind it makes 10 pigeons and 250.00.
        retype(screen.txtDuif[0], QStringLiteral("1"));
        QCOMPARE(total->text(), money("25.00"));
        QTest::keyClick(screen.txtDuif[0], Qt::Key_0);
        QCOMPARE(total->text(), money("250.00"));
        press(&screen, Qt::Key_Return);
        retype(screen.txtDuif[1], QStringLiteral("1"));
        // The price is followed in the same way: 10 x 2 = 20.00, then a 5 behind it makes 25 and
        // 250.00. The reserve pigeon entered just before does not change the total.
        retype(screen.txtDuif[2], QStringLiteral("2"));
        QCOMPARE(total->text(), money("20.00"));
        QTest::keyClicks(screen.txtDuif[2], QStringLiteral("5"));
        QCOMPARE(total->text(), money("250.00"));
        retype(screen.txtDuif[3], comma ? QStringLiteral("20,50") : QStringLiteral("20.50"));
        press(&screen, Qt::Key_F10);
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(lastBooking(fixture.db()).debet, 250.0);
        QTEST(status->text(), "booked");
        QCOMPARE(screen.txtDuif[0]->text(), QStringLiteral("0"));
        QCOMPARE(total->text(), money("0.00"));
        QCOMPARE(screen.focusWidget(), screen.grdKlant);

        // A refused sale books nothing and leaves no confirmation standing.
        MessageSeam::queueAnswers({MsgOk});
        // The first sale has set the number of pigeons back to 0, so pressing F10 again is
        // refused. That makes this the first message of the test, and the earlier confirmation
        // must be gone from the status line.
        press(&screen, Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(status->text(), QString());
        QCOMPARE(lastBooking(fixture.db()).count, 1);
    }

    void defaultPriceWithDecimals_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("shown");
        for (const QString& engine : engines()) {
            QTest::newRow(qPrintable(engine + " decimal point")) << engine << false << "12.5";
            QTest::newRow(qPrintable(engine + " decimal comma")) << engine << true << "12,5";
        }
    }
    // A default price with a fraction must reach the box in the desk's notation, be read back from
    // it and be stored unrounded.
    void defaultPriceWithDecimals() {
        QFETCH(QString, engine);
        QFETCH(bool, comma);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        if (comma)
            useDecimalComma();
        // 12.5 is exact in a float, so the comparisons below need no tolerance. The price box is
        // left alone during the sale: 2 pigeons at the default price give a debit of 25.
        ProgramConfig.DefaultPrice = 12.5f;
        ProgramConfig.DefaultVatId = 2;
        fixture.addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        frmSubscript screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QTEST(screen.txtDuif[2]->text(), "shown");
        QCOMPARE(screen.lstBtw->currentText(), QStringLiteral("6"));
        retype(screen.txtDuif[0], QStringLiteral("2"));
        press(&screen, Qt::Key_F10);
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(lastSale(fixture.db()).count, 1);
        QCOMPARE(lastSale(fixture.db()).prijs, 12.5);
        QCOMPARE(lastSale(fixture.db()).btw, 6.0);
        QCOMPARE(lastBooking(fixture.db()).debet, 25.0);
    }

    void emptyListGreysInputs_data() { addEngineRows(); }
    // With no client to sell to, the inputs must be disabled and the keys must do nothing. The
    // contact added below keeps the client table from being empty, so it is the filtered list that
    // counts.
    void emptyListGreysInputs() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        fixture.addClient(QStringLiteral("AARDVARK"), QStringLiteral("Contact"), 1);
        {
            // The inner scope destroys this screen before the second one is created under another
            // ActiveDatabase.
            frmSubscript screen;
            QVERIFY(showActive(&screen, kScreenSize));
            QCOMPARE(screen.model()->rowCount(), 0);
            QVERIFY(!screen.panInput->isEnabled());
            for (QLineEdit* box : screen.txtDuif) {
                QVERIFY(!box->isEnabled());
                QCOMPARE(baseColour(box), QColor(192, 192, 192));
            }
            QVERIFY(!screen.cmdAccount->isEnabled());
            QVERIFY(!screen.cmdSubscribe->isEnabled());
            // The keys are tried as well as the buttons, since a shortcut could act even when its
            // button is disabled. No message, no current client, no ledger window and no sale may
            // result.
            press(&screen, Qt::Key_F9);
            press(&screen, Qt::Key_F10);
            QVERIFY(MessageSeam::asked().isEmpty());
            QCOMPARE(CurrentClient.id, 0);
            // Makes sure the loop below has at least one window to look at; over an empty list it
            // would pass without checking anything.
            QVERIFY(QApplication::topLevelWidgets().count() > 0);
            for (QWidget* top : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<frmAccount*>(top));
            QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")), 0);
            // The value -1 is a marker: finding 0 after F12 shows that closing the screen wrote
            // the result, not that it was 0 already.
            ScreenExchange.DialogResult = -1;
            press(&screen, Qt::Key_F12);
            QVERIFY(!screen.isVisible());
            QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        }
        // The list follows ActiveDatabase: with contacts on show, the contact is offered.
        ActiveDatabase = 1;
        frmSubscript contacts;
        QVERIFY(showActive(&contacts, kScreenSize));
        QCOMPARE(contacts.model()->rowCount(), 1);
        QCOMPARE(contacts.model()->value(0, ClientListModel::Naam).toString(),
                 QStringLiteral("AARDVARK"));
        QVERIFY(contacts.panInput->isEnabled());
        QVERIFY(contacts.cmdSubscribe->isEnabled());
        for (QLineEdit* box : contacts.txtDuif)
            QCOMPARE(baseColour(box), QColor(Qt::white));
    }

    void failedBookingKeepsNothing_data() { addEngineRows(); }
    // The subscription and its account entry must be saved together or not at all. Taking away the
    // second table makes the sale fail halfway, and the test then repeats it with the table
    // restored.
    void failedBookingKeepsNothing() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        fixture.addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        frmSubscript screen;
        QVERIFY(showActive(&screen, kScreenSize));
        // The account entry cannot be written while its table is away.
        fixture.db().run(
            QStringLiteral("ALTER TABLE RekeningCourant RENAME TO RekeningCourantAway"));
        retype(screen.txtDuif[0], QStringLiteral("3"));
        retype(screen.txtDuif[2], QStringLiteral("25"));
        MessageSeam::queueAnswers({MsgOk});
        press(&screen, Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        // Only the start of the message is fixed. The remainder has to mention the table that
        // could not be written, compared without regard to case.
        QVERIFY2(MessageSeam::asked().first().message.startsWith(
                     QStringLiteral("The subscription was not saved")),
                 qPrintable(MessageSeam::asked().first().message));
        QVERIFY(MessageSeam::asked().first().message.contains(QStringLiteral("ekeningcourant"),
                                                              Qt::CaseInsensitive));
        QCOMPARE(MessageSeam::asked().first().style, 48);
        // This is the heart of the test: no subscription may remain without its account entry. The
        // entries are counted under the table's temporary name.
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")), 0);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourantAway")), 0);
        // The inputs stay as typed, so the sale can be made again once the table is back.
        QCOMPARE(screen.txtDuif[0]->text(), QStringLiteral("3"));
        fixture.db().run(
            QStringLiteral("ALTER TABLE RekeningCourantAway RENAME TO RekeningCourant"));
        press(&screen, Qt::Key_F10);
        // asked() still holds the message of the failed attempt, so a size of 1 means that the
        // second attempt raised none. No further answer was queued for it either.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(lastSale(fixture.db()).count, 1);
        // The first saved sale gets id 1, so the failed attempt must not have used up a number,
        // and Info of the entry has to point to that same id.
        QCOMPARE(lastSale(fixture.db()).id, 1);
        QCOMPARE(lastBooking(fixture.db()).count, 1);
        QCOMPARE(lastBooking(fixture.db()).info, 1);
    }

    void accountOpensLedgerBeside_data() { addEngineRows(); }
    // Opens the subscription screen inside the main window, as the program does, and checks that
    // the ledger appears next to it in the same workspace for the selected client.
    void accountOpensLedgerBeside() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        fixture.addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        // The first name consists of two spaces, which is the blank case checked on CurrentClient
        // further down.
        const qint32 baker = fixture.addClient(QStringLiteral("BAKER"), QStringLiteral("  "));
        mdiBack back;
        QVERIFY(showActive(&back, kScreenSize));
        openSubscriptionScreen(&back);
        auto* screen = back.findChild<frmSubscript*>();
        QVERIFY(screen);
        QCOMPARE(screen->parentWidget(), back.workspace());
        press(screen, Qt::Key_Down);
        press(screen, Qt::Key_F9);
        auto* ledger = back.findChild<frmAccount*>();
        QVERIFY(ledger);
        QCOMPARE(ledger->parentWidget(), back.workspace());
        QVERIFY(ledger->isVisible());
        QVERIFY(screen->isVisible());
        QCOMPARE(CurrentClient.id, baker);
        QCOMPARE(CurrentClient.naam, QStringLiteral("BAKER"));
        QCOMPARE(CurrentClient.voornaam, QString()); // a blank name gives an empty text
        QCOMPARE(ledger->model()->rowCount(), 0);

        // A sale made while the ledger is open shows at the ledger's next rebuild.
        screen->grdKlant->setFocus();
        // The ledger is already open and must stay at 0 rows after this sale; it does not follow
        // the table by itself.
        retype(screen->txtDuif[0], QStringLiteral("2"));
        retype(screen->txtDuif[2], QStringLiteral("10"));
        press(screen, Qt::Key_F10);
        QCOMPARE(lastSale(fixture.db()).client, baker);
        QCOMPARE(ledger->model()->rowCount(), 0);
        // The handler has to be in place before F6 is pressed, because a modal window holds up
        // that key press until it is closed. F1 is sent to the window from within the handler.
        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_F1); });
        press(ledger, Qt::Key_F6);
        QCOMPARE(ledger->model()->rowCount(), 1);
        QCOMPARE(ledger->model()->value(0, LedgerModel::Omschrijving).toString(),
                 QStringLiteral("PIGEON SUBSCRIPTION (2)"));
        QCOMPARE(ledger->lblTotalDebet->text(), QStringLiteral("20.00"));
        // The account total is credit minus debit: nothing was paid in advance and 2 x 10 = 20 was
        // charged, giving -20.00.
        QCOMPARE(ledger->lblAccountTotal->text(), QStringLiteral("-20.00"));
        QCOMPARE(ledger->lblNaam->text(), QStringLiteral("BAKER"));
        press(ledger, Qt::Key_F12);
        // QTRY_VERIFY keeps the event loop running while it waits, as the closed window may be
        // deleted only later. The same holds for the subscription screen below.
        QTRY_VERIFY(!back.findChild<frmAccount*>());
        press(screen, Qt::Key_F12);
        QTRY_VERIFY(!back.findChild<frmSubscript*>());
    }
};

// The generated moc source is included after this because the Q_OBJECT class is defined in a
// source file and not in a header.
KDT_TEST_MAIN(TestSubscription)
#include "tst_subscription.moc"
