/*
 * Drives the ledger screen through its own keys and dialogs, then checks what it shows and what it
 * stored in the RekeningCourant and Inschrijving tables. A test opens a fixture database for the
 * engine named in its data row, adds clients and entries, sets CurrentClient.id and then builds
 * the screen, which takes its client from that global. Dialogs block the key press that opens
 * them, so a whenModal handler, and the answers for MessageSeam, must be set up before the key is
 * sent. CurrentClient, ScreenExchange and MessageSeam are shared by the whole program, so the
 * tests depend on the reset done around them. The model is tested on its own as well, for reading
 * in pages.
 */
#include "accounts/LedgerModel.h"
#include "accounts/frmAccount.h"
#include "accounts/store/AccountStore.h"
#include "accounts/store/SubscriptionStore.h"
#include "clients/frmKiesKlant.h"
#include "tests/accounts/AccountsFixture.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/DeskWindow.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

namespace {

// Holds one stored entry as the database has it, so a test can check the table and not just the
// screen. The field order follows the SELECT in readEntry, which fills the struct by position.
struct EntryRow {
    QString code;
    QString omschrijving;
    double debet = 0;
    double credit = 0;
    QDate datum;
};

// Reads an entry straight from the table, past the model and the screen. An id that matches
// nothing gives the defaults, empty texts, amounts of 0 and a null date, so a missing entry reads
// like one with nothing paid; payment() therefore counts the rows as well.
EntryRow readEntry(Database& db, qint32 id) {
    QSqlQuery query = db.run(QStringLiteral("SELECT Code, Omschrijving, Debet, Credit, Datum "
                                            "FROM RekeningCourant WHERE IDrekening = ?"),
                             {id});
    EntryRow row;
    // A fresh query stands before its first row, so next() must succeed before a value can be
    // read. The values go into the struct by position: a column added to the SELECT needs a field
    // at the same place.
    if (query.next())
        row = {query.value(0).toString(), query.value(1).toString(), query.value(2).toDouble(),
               query.value(3).toDouble(), Database::toDate(query.value(4))};
    return row;
}

// The line that says which entries the ledger lists.
QString filterLine(frmAccount& screen) {
    // Finds the label by its object name. If the name is not there, the fallback text makes the
    // comparison fail with a readable message where a null pointer would crash the test.
    auto* line = screen.findChild<QLabel*>(QStringLiteral("lblFilter"));
    return line ? line->text() : QStringLiteral("(no filter line)");
}

// Returns the display text, formatted as the grid shows it: a debet of 12.5 comes back as "12.50".
// Where the raw value is needed, as for an id, the tests use model()->value() instead.
QString cell(frmAccount& screen, int row, int column) {
    return screen.model()->index(row, column).data().toString();
}

// What the user saw in the entry dialog and did with it.
struct DialogSeen {
    // These hold what the dialog offered when it opened, taken before anything is typed. They tell
    // a new entry (a blank, 0.00) from an edited one (the stored values).
    QString date, description, debet, credit, code;
    // Stays false when no dialog came up at all, so the tests that expect false also count the
    // entries afterwards.
    bool stillOpenAfterSave = false;
};

// Acts on the entry dialog once it is up: reads its fields, types the given values (a null
// string leaves a field alone), presses F10 and, if the dialog is still open, Escape.
void fillEntryDialog(DialogSeen* seen, const QString& date, const QString& description,
                     const QString& debet, const QString& credit) {
    // The handler runs later, while the dialog is up, so the texts are captured by value. The seen
    // pointer is copied too, but what it points to is the caller's: it must live until the key
    // press that opens the dialog has returned.
    whenModal([=](QWidget* modal) {
        auto field = [modal](int i) {
            return modal->findChild<QLineEdit*>(QStringLiteral("txtAccount_%1").arg(i));
        };
        // The fields must be read before the first retype, or the test would see its own input
        // instead of what the dialog offered.
        seen->date = field(0)->text();
        seen->description = field(1)->text();
        // Box 2 is the credit and box 3 the debet, the other way round from this function's
        // parameters.
        seen->credit = field(2)->text();
        seen->debet = field(3)->text();
        // The booking code, such as C005, is the item's data; the text shown in the list is not
        // compared.
        seen->code =
            modal->findChild<QComboBox*>(QStringLiteral("lstCode"))->currentData().toString();
        // The test is isNull() and not isEmpty(): QString() leaves the field as it is, while an
        // empty but non-null text counts as a value to type.
        if (!date.isNull())
            retype(field(0), date);
        if (!description.isNull()) {
            // The box opens holding one blank; what is typed follows it unless it was selected.
            field(1)->setFocus();
            QTest::keyClicks(field(1), description);
        }
        if (!debet.isNull())
            retype(field(3), debet);
        if (!credit.isNull())
            retype(field(2), credit);
        // F10 saves. keyClick handles the key before it returns, so the dialog's visibility right
        // after it tells whether the save was accepted.
        QTest::keyClick(field(2), Qt::Key_F10);
        seen->stillOpenAfterSave = modal->isVisible();
        // A dialog that refused the save has to be closed here, otherwise the key press that
        // opened it would not return and the test would hang. The dialog may have no focus widget,
        // in which case Escape goes to the dialog itself.
        if (modal->isVisible())
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot without that ending, and init and cleanup run around every row, not just once per test.
class TestLedger : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }
    void cleanup() {
        switchDeskLanguage(0); // also after a failed test in another language
        // An answer still in the queue means the screen asked fewer questions than the test
        // expected. QCOMPARE leaves cleanup at once when it fails, so the reset below is then
        // skipped; the one in init still runs before the next row.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        resetProgramState();
    }

    // Gives the test the engine column that its QFETCH reads, so the same steps run once for each
    // engine row.
    void clientWithoutEntries_data() { addEngineRows(); }
    void clientWithoutEntries() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        // The client has to be set before the screen is built, because the screen gets no argument
        // that says whose ledger to show.
        CurrentClient.id = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.lblTotalDebet->text(), QStringLiteral("0.00"));
        QCOMPARE(screen.lblTotalCredit->text(), QStringLiteral("0.00"));
        QCOMPARE(screen.lblAccountTotal->text(), QStringLiteral("0.00"));
        // The name labels stay empty while the account has no entries, although the client does
        // have a name. They fill with the first entry, which is checked further down, and
        // clearAccount() checks that they empty again.
        QCOMPARE(screen.lblNaam->text(), QString());
        QCOMPARE(screen.lblVoornaam->text(), QString());
        QVERIFY(!screen.cmdEdit->isEnabled());
        QVERIFY(!screen.cmdDelete->isEnabled());
        QVERIFY(!screen.cmdPayment->isEnabled());
        // Keys of disabled buttons do nothing (a dialog would block here).
        press(&screen, Qt::Key_F3);
        press(&screen, Qt::Key_F4);
        press(&screen, Qt::Key_F7);
        QVERIFY(MessageSeam::asked().isEmpty());

        DialogSeen seen;
        // The handler is set before F2 is pressed, since that press returns after the dialog has
        // closed. The credit is a null string, so the dialog's own 0.00 is what gets saved for it.
        fillEntryDialog(&seen, QStringLiteral("01/02/2026"), QStringLiteral("FEE"),
                        QStringLiteral("12.5"), QString());
        press(&screen, Qt::Key_F2);
        QCOMPARE(seen.date, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(seen.description, QStringLiteral(" "));
        QCOMPARE(seen.debet, QStringLiteral("0.00"));
        QCOMPARE(seen.credit, QStringLiteral("0.00"));
        QCOMPARE(seen.code, QStringLiteral("C005")); // first booking code by category: Correction
        QVERIFY(!seen.stillOpenAfterSave);
        QCOMPARE(screen.model()->rowCount(), 1);
        // The blank after the year is part of the text the model gives for a date, so it belongs
        // in the expected value.
        QCOMPARE(cell(screen, 0, LedgerModel::Datum), QStringLiteral("01/02/2026 "));
        QCOMPARE(cell(screen, 0, LedgerModel::Omschrijving), QStringLiteral("FEE"));
        QCOMPARE(cell(screen, 0, LedgerModel::Debet), QStringLiteral("12.50"));
        QCOMPARE(screen.lblTotalDebet->text(), QStringLiteral("12.50"));
        QCOMPARE(screen.lblNaam->text(), QStringLiteral("PEETERS"));
        QCOMPARE(screen.lblVoornaam->text(), QStringLiteral("Jan"));
        QVERIFY(screen.cmdEdit->isEnabled());
        QVERIFY(screen.cmdDelete->isEnabled());
        QVERIFY(screen.cmdPayment->isEnabled());
        // After the dialog the focus must be back on the grid, so that Enter and the arrow keys
        // work on the entries again without a click.
        QCOMPARE(screen.focusWidget(), screen.grdAccount);
    }

    // The menu opens the ledger before any client is chosen (F8): until Enter has chosen one,
    // New, Filter, Clear Account and Export do nothing and the client line says how to choose;
    // then F2 adds an entry of that client.
    void withoutAClientFromTheMenu_data() { addEngineRows(); }
    void withoutAClientFromTheMenu() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        // The client exists but CurrentClient.id is left alone: the ledger has to open without
        // one, and the chooser must set it later in the test.
        const qint32 maes = fixture.addClient(QStringLiteral("MAES"), QStringLiteral("An"));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        strikeKey(Qt::Key_F8);
        QTRY_VERIFY(desk.top<frmAccount>());
        frmAccount* ledger = desk.top<frmAccount>();
        // strikeKey is given no widget, so the test first waits until the grid holds the focus;
        // the Enter further down is meant for the grid.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ledger->grdAccount));
        for (QPushButton* button :
             {ledger->cmdNew, ledger->cmdEdit, ledger->cmdDelete, ledger->cmdFilter,
              ledger->cmdPayment, ledger->cmdClear, ledger->cmdExport})
            QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
        QVERIFY(ledger->cmdClose->isEnabled());
        QCOMPARE(ledger->lblNaam->text(), QStringLiteral("Press Enter to choose a client"));

        // Watches for a dialog that should not come. If one does open, it is noted and closed with
        // Escape, so that the test ends in a failed check and not in a blocked key press.
        bool dialogOpened = false;
        QPointer<QObject> driver = whenModal(
            [&](QWidget* modal) {
                dialogOpened = true;
                QTest::keyClick(modal, Qt::Key_Escape);
            },
            500);
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F6, Qt::Key_F8, Qt::Key_F9})
            strikeKey(key);
        // The wait of 600 is longer than the 500 given to whenModal, so the result is not judged
        // while the watcher may still act, and the next handler, which has to deal with the client
        // chooser, does not meet it.
        QTest::qWait(600);
        QVERIFY(!dialogOpened);
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")), 0);

        // Typing "MA" in the chooser's grid moves to MAES and Enter accepts that row. The handler
        // is set before the Enter that opens the chooser.
        whenModal([](QWidget* chooser) {
            QWidget* grid = chooser->findChild<QWidget*>(QStringLiteral("grdKlanten"));
            QTest::keyClicks(grid, QStringLiteral("MA"));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        strikeKey(Qt::Key_Return);
        QCOMPARE(CurrentClient.id, maes);
        // Choosing a client is enough for New, Filter and Clear Account, even with an empty
        // ledger. Export is checked after the first entry has been added.
        for (QPushButton* button : {ledger->cmdNew, ledger->cmdFilter, ledger->cmdClear})
            QVERIFY2(button->isEnabled(), qPrintable(button->text()));
        // The hint on how to choose is gone, but the name is not there yet: as in
        // clientWithoutEntries(), it comes with the first entry.
        QCOMPARE(ledger->lblNaam->text(), QString());

        DialogSeen seen;
        // The amount is typed with a comma while the desk shows a decimal point. It is accepted as
        // 7.5, and the total further down reads "7.50".
        fillEntryDialog(&seen, QStringLiteral("02/03/2026"), QStringLiteral("FEE"),
                        QStringLiteral("7,5"), QString());
        strikeKey(Qt::Key_F2);
        QVERIFY(!seen.stillOpenAfterSave);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant WHERE "
                                              "IDklant = ?"),
                               {maes}),
                 1);
        QCOMPARE(ledger->lblNaam->text(), QStringLiteral("MAES"));
        QCOMPARE(ledger->lblTotalDebet->text(), QStringLiteral("7.50"));
        QVERIFY(ledger->cmdExport->isEnabled());
        strikeKey(Qt::Key_F12);
        // QTRY_VERIFY keeps the event loop running while it checks, which leaves the desk time to
        // remove the closed ledger.
        QTRY_VERIFY(!desk.top<frmAccount>());
    }

    // Enter on the grid opens the client chooser; a chosen client's ledger replaces the shown one,
    // a cancelled choice leaves it.
    void enterOnTheGridChoosesAClient_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("choose");
        for (const QString& engine : engines()) {
            QTest::newRow(qPrintable(engine + " chosen")) << engine << true;
            QTest::newRow(qPrintable(engine + " cancelled")) << engine << false;
        }
    }
    void enterOnTheGridChoosesAClient() {
        QFETCH(QString, engine);
        QFETCH(bool, choose);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 peeters = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        const qint32 wouters = fixture.addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"));
        // A third client, neither shown nor chosen. In a list sorted by name AARTS comes before
        // PEETERS, so a chooser that simply opened at its first row would be noticed.
        fixture.addClient(QStringLiteral("AARTS"), QStringLiteral("Piet"));
        fixture.addEntry(peeters, QStringLiteral("C005"), QStringLiteral("FEE"), 10, 0);
        fixture.addEntry(wouters, QStringLiteral("C005"), QStringLiteral("FEE"), 30, 0);
        CurrentClient.id = peeters;
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.lblNaam->text(), QStringLiteral("PEETERS"));
        QString chooserName;
        qint32 openedAt = 0; // the chooser opens at the ledger's client
        // Capturing by reference works here because the handler runs inside the Enter key press
        // below, while these locals still exist.
        whenModal([&](QWidget* chooser) {
            chooserName = chooser->objectName();
            auto* dialog = qobject_cast<frmKiesKlant*>(chooser);
            // The three outcomes stay apart: 0 means no dialog came up, -1 means it was another
            // dialog than frmKiesKlant, and anything else is the id of the client on the current
            // row.
            openedAt = dialog ? dialog->model()->idAt(dialog->currentRow()) : -1;
            QWidget* grid = chooser->findChild<QWidget*>(QStringLiteral("grdKlanten"));
            if (choose) {
                QTest::keyClicks(grid, QStringLiteral("W"));
                QTest::keyClick(grid, Qt::Key_Return);
            } else {
                QTest::keyClick(grid, Qt::Key_Escape);
            }
        });
        screen.grdAccount->setFocus();
        QTest::keyClick(screen.grdAccount, Qt::Key_Return);
        QCOMPARE(chooserName, QStringLiteral("frmKiesKlant"));
        QCOMPARE(openedAt, peeters);
        QCOMPARE(CurrentClient.id, choose ? wouters : peeters);
        QCOMPARE(screen.lblNaam->text(),
                 choose ? QStringLiteral("WOUTERS") : QStringLiteral("PEETERS"));
        QCOMPARE(screen.lblTotalDebet->text(),
                 choose ? QStringLiteral("30.00") : QStringLiteral("10.00"));
        // Both clients have one entry. A ledger that added the chosen client's entries to those
        // already listed would show 2 rows.
        QCOMPARE(screen.model()->rowCount(), 1);
    }

    // The expected texts are written out and not computed, so the test cannot repeat a rounding
    // mistake of the screen. The balance is credit minus debet and is therefore negative while the
    // client owes money.
    void totalsAndBalance_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("debetText");
        QTest::addColumn<QString>("creditText");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QStringList>("creditCells");
        for (const QString& engine : engines()) {
            // Starts a row with its name and engine already filled in. What follows each call must
            // supply the other seven columns, in the order in which they were added.
            auto row = [&engine](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                       << engine;
            };
            // The totals keep their cents and the balance is their true difference: 20.25 -
            // 75.50, not 20 - 76.
            row("75.50 against 20.25")
                << QList<double>{75.50} << QList<double>{20.25} << false << "75.50"
                << "20.25"
                << "-55.25" << QStringList{"20.25"};
            // Debits 50.25 + 25.25 + 0 make 75.50, credits 0 + 10 + 10.25 make 20.25, and 20.25 -
            // 75.50 gives -55.25. The totals equal those of the row above, though they now come
            // from three entries.
            row("several entries summed")
                << QList<double>{50.25, 25.25, 0} << QList<double>{0, 10, 10.25} << false << "75.50"
                << "20.25"
                << "-55.25" << QStringList{"0.00", "10.00", "10.25"};
            row("credits with and without cents")
                << QList<double>{375, 0, 0} << QList<double>{50, 75, 100.50} << false << "375.00"
                << "225.50"
                << "-149.50" << QStringList{"50.00", "75.00", "100.50"};
            // A credit of 12.40 against a debet of 10.00 leaves +2.40: a positive balance means
            // more was paid than was owed.
            row("credit above debit")
                << QList<double>{10} << QList<double>{12.4} << false << "10.00"
                << "12.40"
                << "2.40" << QStringList{"12.40"};
            row("grouped thousands")
                << QList<double>{1234.4} << QList<double>{0.0} << false << "1,234.40"
                << "0.00"
                << "-1,234.40" << QStringList{"0.00"};
            // With a decimal comma the point groups the thousands. 0.10 - 1234.40 is -1234.30,
            // shown as "-1.234,30".
            row("decimal comma") << QList<double>{1234.4} << QList<double>{0.1} << true
                                 << "1.234,40"
                                 << "0,10"
                                 << "-1.234,30" << QStringList{"0,10"};
        }
    }
    void totalsAndBalance() {
        QFETCH(QString, engine);
        QFETCH(QList<double>, debits);
        QFETCH(QList<double>, credits);
        QFETCH(bool, comma);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        // The separator is switched before the screen exists, so that its labels and cells are
        // formatted with it from the start.
        if (comma)
            useDecimalComma();
        CurrentClient.id = fixture.addClient(QStringLiteral("JANSSENS"), QStringLiteral("Piet"));
        const qint32 other = fixture.addClient(QStringLiteral("OTHER"), QStringLiteral("X"));
        // An entry of 999 for another client. If the sums or the list forgot to select by client,
        // both the totals and the row count would be off.
        fixture.addEntry(other, QStringLiteral("C002"), QStringLiteral("NOT THIS ONE"), 999, 0);
        // The two lists are read in step, so a data row needs as many credits as debits. The
        // length of debits also gives the expected number of rows further down.
        for (int i = 0; i < debits.size(); ++i)
            fixture.addEntry(CurrentClient.id, QStringLiteral("C005"), QStringLiteral("ROW"),
                             debits[i], credits[i]);
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        // QTEST compares with the column of that name in the current data row, which is why these
        // expected texts are not fetched at the top.
        QTEST(screen.lblTotalDebet->text(), "debetText");
        QTEST(screen.lblTotalCredit->text(), "creditText");
        QTEST(screen.lblAccountTotal->text(), "balance");
        QStringList creditCells;
        for (int row = 0; row < screen.model()->rowCount(); ++row)
            creditCells << cell(screen, row, LedgerModel::Credit);
        QTEST(creditCells, "creditCells");
        QCOMPARE(screen.lblNaam->text(), QStringLiteral("JANSSENS"));
        QCOMPARE(screen.lblVoornaam->text(), QStringLiteral("Piet"));
        QCOMPARE(screen.model()->rowCount(), debits.size());
        // addEntry gets no date here, so this is the date the fixture gives by default; entries
        // that need another one pass it, as editNewAndInvalidDate() does.
        QCOMPARE(cell(screen, 0, LedgerModel::Datum), QStringLiteral("14/03/2026 "));
        QCOMPARE(screen.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
        QCOMPARE(screen.model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Credit"));
        // The model may carry more columns than the user sees: those from kShownColumns on must be
        // hidden in the grid. A new visible column therefore has to come before that limit.
        for (int column = 0; column < screen.model()->columnCount(); ++column)
            QCOMPARE(screen.grdAccount->isColumnHidden(column),
                     column >= LedgerModel::kShownColumns);
    }

    // The credit column is what must be stored for the entry of 75 afterwards. Paying 80 asks
    // first, while 30.5 and exactly 75 go through without a question. The other entry brings the
    // account to 85, so a limit taken from the whole account would not ask at 80.
    void payment_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<double>("credit");
        for (const QString& engine : engines()) {
            const QString e = engine + QLatin1Char(' ');
            QTest::newRow(qPrintable(e + "overpaid, proceed"))
                << engine << "80" << QList<int>{MsgYes} << true << 80.0;
            QTest::newRow(qPrintable(e + "overpaid, refused"))
                << engine << "80" << QList<int>{MsgNo} << true << 0.0;
            QTest::newRow(qPrintable(e + "part paid"))
                << engine << "30.5" << QList<int>{} << false << 30.5;
            QTest::newRow(qPrintable(e + "paid in full"))
                << engine << "75" << QList<int>{} << false << 75.0;
        }
    }
    void payment() {
        QFETCH(QString, engine);
        QFETCH(QString, amount);
        QFETCH(QList<int>, answers);
        QFETCH(bool, asked);
        QFETCH(double, credit);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("MAES"), QStringLiteral("An"));
        // Stands above the entry that is paid, and must still have a credit of 0 at the end: the
        // payment belongs to the selected entry and not to the first one.
        const qint32 first =
            fixture.addEntry(CurrentClient.id, QStringLiteral("C005"), QStringLiteral("A"), 10, 0);
        const qint32 id =
            fixture.addEntry(CurrentClient.id, QStringLiteral("C001"), QStringLiteral("B"), 75, 0);
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        press(&screen, Qt::Key_Down); // the second entry
        // The question is asked while the payment dialog is still open, so its answer must be
        // waiting before F7. The rows that expect no question queue nothing.
        MessageSeam::queueAnswers(answers);
        QString offered;
        bool openAfterEnter = false;
        bool focusOnAmount = false;
        whenModal([&](QWidget* modal) {
            auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
            // The box opens holding the amount still owed, here 75.00, and this has to be read
            // before retype replaces it.
            offered = box->text();
            retype(box, amount);
            QTest::keyClick(box, Qt::Key_Return);
            openAfterEnter = modal->isVisible();
            focusOnAmount = modal->focusWidget() == box;
            if (modal->isVisible())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        press(&screen, Qt::Key_F7);
        QCOMPARE(offered, QStringLiteral("75.00"));
        QCOMPARE(MessageSeam::asked().size(), asked ? 1 : 0);
        if (asked) {
            const MessageSeam::Asked question = MessageSeam::asked().first();
            QCOMPARE(
                question.message,
                QStringLiteral("The amount entered is will increase the credit amount over then "
                               "the debet amount !\r\rProceed with the amount ?"));
            QCOMPARE(question.style, 36);
            QCOMPARE(question.title, QStringLiteral("KDT Subscriptions"));
        }
        // "No" keeps the dialog open with the amount in focus; Escape then cancels.
        const bool refused = answers == QList<int>{MsgNo};
        // Enter closes the dialog when the payment is accepted; with "No" it must stay open. The
        // handler has already closed it with Escape by now, so the values noted inside are
        // compared.
        QCOMPARE(openAfterEnter, refused);
        if (refused)
            QVERIFY(focusOnAmount);
        // After a refusal the credit is still 0.0, since nothing was written. The count of 2 below
        // shows that a payment changes the entry and does not add a row for itself.
        QCOMPARE(readEntry(fixture.db(), id).credit, credit);
        QCOMPARE(readEntry(fixture.db(), first).credit, 0.0);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")), 2);
    }

    // An entry with code C001 brings a second question, about its subscription; C002 does not. The
    // number of answers in a row is also the number of questions expected. Answering "No" to the
    // second one still deletes the entry but keeps the subscription.
    void deleteEntry_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("entryKept");
        QTest::addColumn<bool>("subscriptionKept");
        for (const QString& engine : engines()) {
            const QString e = engine + QLatin1Char(' ');
            QTest::newRow(qPrintable(e + "C001 yes yes"))
                << engine << "C001" << QList<int>{MsgYes, MsgYes} << false << false;
            QTest::newRow(qPrintable(e + "C001 yes no"))
                << engine << "C001" << QList<int>{MsgYes, MsgNo} << false << true;
            QTest::newRow(qPrintable(e + "C001 no"))
                << engine << "C001" << QList<int>{MsgNo} << true << true;
            QTest::newRow(qPrintable(e + "other yes"))
                << engine << "C002" << QList<int>{MsgYes} << false << true;
            QTest::newRow(qPrintable(e + "other no"))
                << engine << "C002" << QList<int>{MsgNo} << true << true;
        }
    }
    void deleteEntry() {
        QFETCH(QString, engine);
        QFETCH(QString, code);
        QFETCH(QList<int>, answers);
        QFETCH(bool, entryKept);
        QFETCH(bool, subscriptionKept);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"));
        // The entry under test is written by the subscription purchase itself, with its Info.
        SubscriptionStore sales(fixture.db());
        // A second subscription of the same client. It must survive in every row, so deleting by
        // client instead of by the entry's own subscription would be caught.
        const qint32 otherSubscription = fixture.addSubscription(CurrentClient.id, 7);
        // subscribe() writes both the subscription and its ledger entry and returns the two ids,
        // so the test can follow each one separately.
        const SubscriptionIds ids = sales.subscribe({CurrentClient.id, 4, 0, 25.0f, 0.0f, 21});
        const qint32 keep = fixture.addEntry(CurrentClient.id, QStringLiteral("C004"),
                                             QStringLiteral("KEEP"), 1, 0);
        // Only the code is changed, so the entry still comes from a purchase in every other
        // respect. The C002 rows thus show that it is the code that decides whether the second
        // question is asked.
        fixture.db().run(QStringLiteral("UPDATE RekeningCourant SET Code = ? WHERE IDrekening = ?"),
                         {code, ids.accountEntry});
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        // The purchase's entry is the first row, which is the one selected when the screen opens,
        // so F4 acts on it without any arrow key.
        QCOMPARE(cell(screen, 0, LedgerModel::Omschrijving),
                 QStringLiteral("PIGEON SUBSCRIPTION (4)"));
        MessageSeam::queueAnswers(answers);
        press(&screen, Qt::Key_F4);
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        // This must hold before asked[0] is read, and it also catches a question too many: each
        // answer in the data row stands for exactly one question.
        QCOMPARE(asked.size(), answers.size());
        QCOMPARE(asked[0].message, QStringLiteral("Delete currently selected account entry ?"));
        QCOMPARE(asked[0].style, 36);
        if (asked.size() > 1) {
            QCOMPARE(asked[1].message,
                     QStringLiteral("Do you want also to delete the subscription ?"));
            QCOMPARE(asked[1].title, QStringLiteral("KDT Subscritpions"));
        }
        const QString entries =
            QStringLiteral("SELECT COUNT(*) FROM RekeningCourant WHERE IDrekening = ?");
        const QString subscriptions =
            QStringLiteral("SELECT COUNT(*) FROM Inschrijving WHERE IDInschrijving = ?");
        QCOMPARE(fixture.count(entries, {ids.accountEntry}), entryKept ? 1 : 0);
        QCOMPARE(fixture.count(subscriptions, {ids.subscription}), subscriptionKept ? 1 : 0);
        QCOMPARE(fixture.count(entries, {keep}), 1);
        QCOMPARE(fixture.count(subscriptions, {otherSubscription}), 1);
        QCOMPARE(screen.model()->rowCount(), entryKept ? 2 : 1);
        // The purchase of 4 at 25.00 put 100 in the debet and the KEEP entry adds 1, so the total
        // is 101.00 with the entry and 1.00 without it.
        QCOMPARE(screen.lblTotalDebet->text(),
                 entryKept ? QStringLiteral("101.00") : QStringLiteral("1.00"));
    }

    void editNewAndInvalidDate_data() { addEngineRows(); }
    void editNewAndInvalidDate() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("CLAES"), QStringLiteral("Lien"));
        const qint32 a = fixture.addEntry(CurrentClient.id, QStringLiteral("C005"),
                                          QStringLiteral("FIRST"), 10, 0);
        // Differs from the first entry in code, amounts and date, so that a dialog filled from the
        // wrong row shows up in any of its fields.
        const qint32 b =
            fixture.addEntry(CurrentClient.id, QStringLiteral("C004"), QStringLiteral("SECOND"), 20,
                             5, QVariant(), QDate(2026, 1, 2));
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));

        // Edit the second entry: the dialog shows it; only it changes.
        press(&screen, Qt::Key_Down);
        DialogSeen seen;
        // Only the debet is typed; the other fields are null strings and must be saved back as
        // they were. The checks after F3 compare them all in the table, together with the entry
        // that was not edited.
        fillEntryDialog(&seen, QString(), QString(), QStringLiteral("22.75"), QString());
        press(&screen, Qt::Key_F3);
        QCOMPARE(seen.date, QStringLiteral("02/01/2026"));
        QCOMPARE(seen.description, QStringLiteral("SECOND"));
        QCOMPARE(seen.debet, QStringLiteral("20.00"));
        QCOMPARE(seen.credit, QStringLiteral("5.00"));
        QCOMPARE(seen.code, QStringLiteral("C004"));
        QCOMPARE(readEntry(fixture.db(), b).debet, 22.75);
        QCOMPARE(readEntry(fixture.db(), b).credit, 5.0);
        QCOMPARE(readEntry(fixture.db(), b).omschrijving, QStringLiteral("SECOND"));
        QCOMPARE(readEntry(fixture.db(), b).datum, QDate(2026, 1, 2));
        QCOMPARE(readEntry(fixture.db(), a).debet, 10.0);
        QCOMPARE(readEntry(fixture.db(), a).omschrijving, QStringLiteral("FIRST"));
        // 10 from the first entry plus the new 22.75. The total is refreshed after the save; with
        // the old 20 it would read 30.00.
        QCOMPARE(screen.lblTotalDebet->text(), QStringLiteral("32.75"));
        // The edited entry stays selected.
        QCOMPARE(screen.grdAccount->currentIndex().row(), 1);
        // Back to the first entry, because the payment that follows is expected on it.
        press(&screen, Qt::Key_Up);

        // A payment, then New: still an empty entry, and saving adds a row; the description is
        // stored without its surrounding blanks.
        whenModal([](QWidget* modal) {
            auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
            retype(box, QStringLiteral("5"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        press(&screen, Qt::Key_F7);
        QCOMPARE(readEntry(fixture.db(), a).credit, 5.0);
        DialogSeen fresh;
        // The date is read day first and needs no leading zeros: 3/4/2026 is stored as 3 April.
        // The blanks around the description, together with the one the box opens with, must be
        // gone when it is stored.
        fillEntryDialog(&fresh, QStringLiteral("3/4/2026"), QStringLiteral("  rent due  "),
                        QStringLiteral("7"), QString());
        press(&screen, Qt::Key_F2);
        QCOMPARE(fresh.date, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(fresh.description, QStringLiteral(" "));
        QCOMPARE(fresh.debet, QStringLiteral("0.00"));
        QVERIFY(!fresh.stillOpenAfterSave);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")), 3);
        // The entry is looked up by id 3: two entries were added to this database before it, so
        // the new one is the third. Adding another entry earlier in the test would shift that
        // number.
        QSqlQuery added =
            fixture.db().run(QStringLiteral("SELECT Omschrijving, Debet, Datum, IDklant, Verwerkt "
                                            "FROM RekeningCourant WHERE IDrekening = 3"));
        QVERIFY(added.next());
        // Typed in small letters; the "/> " rule of the box makes them capitals once it lands.
        QCOMPARE(added.value(0).toString().toUpper(), QStringLiteral("RENT DUE"));
        QCOMPARE(added.value(1).toDouble(), 7.0);
        QCOMPARE(Database::toDate(added.value(2)), QDate(2026, 4, 3));
        QCOMPARE(added.value(3).toInt(), CurrentClient.id);
        // A new entry starts with Verwerkt false.
        QCOMPARE(added.value(4).toBool(), false);
        QCOMPARE(screen.model()->rowCount(), 3);

        // An invalid date is refused with its message; the dialog stays; nothing is saved.
        DialogSeen refused;
        // The refusal is itself a message that wants an answer, so one is queued. No earlier step
        // of this test asked anything, which is why exactly one question is expected below.
        MessageSeam::queueAnswers({MsgOk});
        fillEntryDialog(&refused, QStringLiteral("31/02/2026"), QStringLiteral("X"),
                        QStringLiteral("1"), QString());
        press(&screen, Qt::Key_F2);
        QVERIFY(refused.stillOpenAfterSave);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked().first().message,
                 QStringLiteral("A valid date is required !"));
        QCOMPARE(MessageSeam::asked().first().style, 48);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")), 3);
        // The helper leaves the refused dialog with Escape, and a cancelled dialog reports -1.
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
    }

    // Both questions must be answered with Yes. A No to the first one ends it there, so that row
    // expects a single question.
    void clearAccount_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("cleared");
        for (const QString& engine : engines()) {
            const QString e = engine + QLatin1Char(' ');
            QTest::newRow(qPrintable(e + "yes yes"))
                << engine << QList<int>{MsgYes, MsgYes} << true;
            QTest::newRow(qPrintable(e + "yes no")) << engine << QList<int>{MsgYes, MsgNo} << false;
            QTest::newRow(qPrintable(e + "no")) << engine << QList<int>{MsgNo} << false;
        }
    }
    void clearAccount() {
        QFETCH(QString, engine);
        QFETCH(QList<int>, answers);
        QFETCH(bool, cleared);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("DIELS"), QStringLiteral("Tom"));
        const qint32 other = fixture.addClient(QStringLiteral("OTHER"), QStringLiteral("X"));
        // Puts an entry from a purchase next to a plain one: clearing must remove both, yet leave
        // the subscription itself in place, as the last check shows.
        SubscriptionStore(fixture.db()).subscribe({CurrentClient.id, 2, 0, 30.0f, 10.0f, 6});
        fixture.addEntry(CurrentClient.id, QStringLiteral("C005"), QStringLiteral("FEE"), 4, 0);
        fixture.addEntry(other, QStringLiteral("C005"), QStringLiteral("FEE"), 4, 0);
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        MessageSeam::queueAnswers(answers);
        press(&screen, Qt::Key_F8);
        QCOMPARE(MessageSeam::asked().size(), answers.size());
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("Do you really want to clear all selected account data ?"));
        if (answers.size() > 1)
            QCOMPARE(MessageSeam::asked()[1].message, QStringLiteral("Are you sure ?"));
        QCOMPARE(screen.model()->rowCount(), cleared ? 0 : 2);
        // The purchase of 2 at 30.00 gives 60 and the fee adds 4, so the debet is 64.00. The 10.00
        // passed to subscribe() as the fifth value is the credit.
        QCOMPARE(screen.lblTotalDebet->text(),
                 cleared ? QStringLiteral("0.00") : QStringLiteral("64.00"));
        QCOMPARE(screen.lblTotalCredit->text(),
                 cleared ? QStringLiteral("0.00") : QStringLiteral("10.00"));
        QCOMPARE(screen.lblNaam->text(), cleared ? QString() : QStringLiteral("DIELS"));
        QCOMPARE(screen.cmdEdit->isEnabled(), !cleared);
        // The other client's entry must still be there: clearing is limited to the client on the
        // screen.
        QCOMPARE(
            fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant WHERE IDklant = ?"),
                          {other}),
            1);
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")), 1);
    }

    void filterChoice_data() { addEngineRows(); }
    void filterChoice() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("GOOSSENS"), QStringLiteral("Ria"));
        fixture.addEntry(CurrentClient.id, QStringLiteral("C005"), QStringLiteral("FEE"), 4, 0);
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        // The order of the keys matters. F2 sets the choice to 1, Escape must then leave it at 1,
        // and F1 brings it back to 0. With Escape first, a cancel that reset the choice to 0 would
        // go unnoticed.
        for (const auto& [key, expected] :
             {std::pair{Qt::Key_F2, 1}, std::pair{Qt::Key_Escape, 1}, std::pair{Qt::Key_F1, 0}}) {
            // The handler takes its own copy of key because it comes from a structured binding,
            // which a lambda cannot capture directly before C++20.
            whenModal([key = key](QWidget* modal) { QTest::keyClick(modal, key); });
            press(&screen, Qt::Key_F6);
            QCOMPARE(screen.filterChoice(), expected);
            QCOMPARE(ScreenExchange.DialogResult, qint16(key == Qt::Key_Escape ? -1 : 0));
            // The one entry has 4 to pay and 0 paid, so it is listed under either choice.
            QCOMPARE(screen.model()->rowCount(), 1);
        }
    }

    // "Open accounts" lists the entries still owed, "All accounts" every one; the screen says
    // which is in force, in the desk's language; the totals stay the account's.
    void openAccountsListOnlyWhatIsOwed_data() {
        // Language 0 expects the English texts and language 2 the Dutch ones, so each engine gets
        // two rows.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("taal");
        for (const QString& engine : {QStringLiteral("sqlite"), QStringLiteral("postgresql")})
            for (int taal : {0, 2})
                QTest::addRow("%s taal %d", qPrintable(engine), taal) << engine << taal;
    }
    void openAccountsListOnlyWhatIsOwed() {
        QFETCH(QString, engine);
        QFETCH(int, taal);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        // The language is set before the screen is built, so that the filter line comes up in it.
        // cleanup puts it back to 0, also when this test fails halfway.
        switchDeskLanguage(taal);
        CurrentClient.id = fixture.addClient(QStringLiteral("WOUTERS"), QStringLiteral("An"));
        // An entry is owed when its debet is higher than its credit. That holds for 10 against 0,
        // for 0 against -3 and for 20 against 19.99, where one cent is left. It does not hold for
        // 5 against 7.50, nor for 75.10 against 75.10, where a leftover from binary fractions must
        // not count as a debt.
        const struct {
            const char* description;
            double debet, credit;
            bool owed;
        } entries[] = {{"OWED", 10, 0, true},
                       {"PAID", 4, 4, false},
                       {"OVERPAID", 5, 7.5, false},
                       {"NEGATIVE CREDIT", 0, -3, true},
                       {"PAID IN CENTS", 75.1, 75.1, false},
                       {"ONE CENT LEFT", 20, 19.99, true}};
        // Both expected lists are built from the table in the order of adding, which is also the
        // order in which the ledger must list the entries.
        QStringList all, owed;
        for (const auto& entry : entries) {
            fixture.addEntry(CurrentClient.id, QStringLiteral("C005"),
                             QLatin1String(entry.description), entry.debet, entry.credit);
            all << QLatin1String(entry.description);
            if (entry.owed)
                owed << QLatin1String(entry.description);
        }
        frmAccount screen;
        QVERIFY(showActive(&screen));
        const auto listed = [&screen] {
            QStringList descriptions;
            for (int row = 0; row < screen.model()->rowCount(); ++row)
                descriptions << cell(screen, row, LedgerModel::Omschrijving);
            return descriptions;
        };
        const QString allText = taal == 2
                                    ? QStringLiteral("Alle rekeningen: elke boeking wordt getoond")
                                    : QStringLiteral("All accounts: every entry is listed");
        const QString openText =
            taal == 2 ? QStringLiteral(
                            "Open rekeningen: alleen de boekingen die nog openstaan worden getoond")
                      : QStringLiteral("Open accounts: only the entries still owed are listed");
        QCOMPARE(listed(), all);
        // Noted before the filter is applied, so the later checks show that the totals do not
        // follow the shorter list.
        const QString totalDebet = screen.lblTotalDebet->text();
        const QString balance = screen.lblAccountTotal->text();

        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_F2); });
        press(&screen, Qt::Key_F6);
        QCOMPARE(listed(), owed);
        QCOMPARE(filterLine(screen), openText);
        QCOMPARE(screen.lblTotalDebet->text(), totalDebet);
        QCOMPARE(screen.lblAccountTotal->text(), balance);

        // Paying what is left of an entry takes it off the open list.
        whenModal([](QWidget* modal) {
            // Enter without typing accepts the amount offered. The first open entry, OWED, has 10
            // left, so it is paid in full and must leave the list; NEGATIVE CREDIT and ONE CENT
            // LEFT remain, which is owed.mid(1).
            QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("txtAmount")),
                            Qt::Key_Return);
        });
        press(&screen, Qt::Key_F7);
        QCOMPARE(listed(), owed.mid(1));

        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_F1); });
        press(&screen, Qt::Key_F6);
        // The entry just paid is listed again: the filter hides entries and does not remove them.
        QCOMPARE(listed(), all);
        QCOMPARE(filterLine(screen), allText);
    }

    // After a payment, an edit or a new entry the selection stays on that entry; after a
    // delete it stays at the same place in the list.
    void selectionStaysOnTheEntry_data() { addEngineRows(); }
    void selectionStaysOnTheEntry() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("MAES"), QStringLiteral("Tom"));
        QList<qint32> ids;
        // All four have the same amount, so they can be told apart only by description and id, and
        // the order of adding decides their place.
        for (const char* description : {"ONE", "TWO", "THREE", "FOUR"})
            ids << fixture.addEntry(CurrentClient.id, QStringLiteral("C005"),
                                    QLatin1String(description), 30, 0);
        frmAccount screen;
        QVERIFY(showActive(&screen));
        // Looks at the grid's current row afresh on every call, so it can be used again after each
        // reload of the model.
        const auto selected = [&screen] {
            return cell(screen, screen.grdAccount->currentIndex().row(), LedgerModel::Omschrijving);
        };
        press(&screen, Qt::Key_Down);
        press(&screen, Qt::Key_Down);
        QCOMPARE(selected(), QStringLiteral("THREE"));

        whenModal([](QWidget* modal) {
            auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
            retype(box, QStringLiteral("12"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        press(&screen, Qt::Key_F7);
        // ids[2] is THREE, two steps down from the first row, which confirms that the payment went
        // to the entry the grid showed as selected.
        QCOMPARE(readEntry(fixture.db(), ids[2]).credit, 12.0);
        QCOMPARE(selected(), QStringLiteral("THREE"));
        QCOMPARE(screen.focusWidget(), screen.grdAccount);

        DialogSeen added;
        // The date is left alone, so the entry gets today's. The new one must be selected after
        // the save although THREE was selected before it.
        fillEntryDialog(&added, QString(), QStringLiteral("FIVE"), QStringLiteral("8"), QString());
        press(&screen, Qt::Key_F2);
        QVERIFY(!added.stillOpenAfterSave);
        QCOMPARE(screen.model()->rowCount(), 5);
        QCOMPARE(selected(), QStringLiteral("FIVE"));

        // FIVE came last, at index 4, so two steps up reach THREE at index 2. Deleting it moves
        // FOUR up to index 2, and that is why FOUR must be selected afterwards.
        press(&screen, Qt::Key_Up);
        press(&screen, Qt::Key_Up);
        QCOMPARE(selected(), QStringLiteral("THREE"));
        MessageSeam::queueAnswers({MsgYes});
        press(&screen, Qt::Key_F4);
        QCOMPARE(screen.model()->rowCount(), 4);
        QCOMPARE(selected(), QStringLiteral("FOUR"));
    }

    // A new entry is dated today; an amount keeps the form it is typed in until the box is
    // left, then shows two decimals, on a decimal point or comma alike.
    void entryDialogDateAndAmounts_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<double>("stored");
        // typed goes into the box, left is what the box shows once the focus has moved on, and
        // stored is the number in the table. An empty box counts as 0. In the last case a point
        // typed on a comma desk gives "3,25" and 3.25.
        const struct {
            const char* name;
            bool comma;
            const char* typed;
            const char* left;
            double stored;
        } cases[] = {{"point 12.5", false, "12.5", "12.50", 12.5},
                     {"point 0", false, "0", "0.00", 0},
                     {"point empty", false, "", "0.00", 0},
                     {"point 7", false, "7", "7.00", 7},
                     {"comma 12,5", true, "12,5", "12,50", 12.5},
                     {"comma 3.25", true, "3.25", "3,25", 3.25}};
        for (const QString& engine : {QStringLiteral("sqlite"), QStringLiteral("postgresql")})
            for (const auto& c : cases)
                QTest::addRow("%s %s", qPrintable(engine), c.name)
                    << engine << c.comma << QString::fromLatin1(c.typed)
                    << QString::fromLatin1(c.left) << c.stored;
    }
    void entryDialogDateAndAmounts() {
        QFETCH(QString, engine);
        QFETCH(bool, comma);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(double, stored);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        if (comma)
            useDecimalComma();
        CurrentClient.id = fixture.addClient(QStringLiteral("JANSSENS"), QStringLiteral("Eva"));
        frmAccount screen;
        QVERIFY(showActive(&screen));
        QString date, whileTyped, debetLeft, creditLeft;
        whenModal([&](QWidget* modal) {
            auto field = [modal](int i) {
                return modal->findChild<QLineEdit*>(QStringLiteral("txtAccount_%1").arg(i));
            };
            date = field(0)->text();
            retype(field(3), typed);
            whileTyped = field(3)->text();
            // Leaving the box is what formats the amount, so the typed text has to be read before
            // this Enter and the formatted text after it. The credit box below is left with Tab,
            // so both ways out are covered.
            QTest::keyClick(field(3), Qt::Key_Return); // on to Credit
            debetLeft = field(3)->text();
            retype(field(2), typed);
            QTest::keyClick(field(2), Qt::Key_Tab);
            creditLeft = field(2)->text();
            // Sent to whichever widget has the focus after Tab, so saving is tried from outside
            // the amount boxes too.
            QTest::keyClick(modal->focusWidget(), Qt::Key_F10);
        });
        press(&screen, Qt::Key_F2);
        QCOMPARE(date, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // On a comma desk a typed point already shows as a comma while the box still has the
        // focus; the two decimals come later. On a point desk the text stays as typed.
        QCOMPARE(whileTyped,
                 comma ? QString(typed).replace(QLatin1Char('.'), QLatin1Char(',')) : typed);
        QCOMPARE(debetLeft, left);
        QCOMPARE(creditLeft, left);
        QCOMPARE(screen.model()->rowCount(), 1);
        // The test did not choose the new entry's id, so it takes it from the model's IDrekening
        // column and then reads the table itself.
        const EntryRow row =
            readEntry(fixture.db(), screen.model()->value(0, LedgerModel::IDrekening).toInt());
        QCOMPARE(row.datum, QDate::currentDate());
        QCOMPARE(row.debet, stored);
        QCOMPARE(row.credit, stored);
    }

    void escapeCancelsEntryDialog_data() { addEngineRows(); }
    void escapeCancelsEntryDialog() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("SMETS"), QStringLiteral("Bo"));
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QString focusAfterEnter;
        whenModal([&focusAfterEnter](QWidget* modal) {
            auto* date = modal->findChild<QLineEdit*>(QStringLiteral("txtAccount_0"));
            // Something is changed before the cancel, so the empty table at the end shows that
            // typed input was dropped.
            retype(date, QStringLiteral("01/01/2026"));
            // Enter moves on to the code list as Tab does.
            QTest::keyClick(date, Qt::Key_Return);
            focusAfterEnter = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
        });
        press(&screen, Qt::Key_F2);
        QCOMPARE(focusAfterEnter, QStringLiteral("lstCode"));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant")), 0);
        press(&screen, Qt::Key_F12);
        QVERIFY(!screen.isVisible());
    }

    void ledgerModel_data() { addEngineRows(); }
    void ledgerModel() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 client = fixture.addClient(QStringLiteral("MODEL"), QStringLiteral("M"));
        // The debet is the row's own number, so the wrong order or a skipped page shows in the
        // values: row 299 must read "299.00".
        for (int i = 0; i < 300; ++i)
            fixture.addEntry(client, QStringLiteral("C005"), QStringLiteral("ROW %1").arg(i), i, 0);
        LedgerModel model;
        // A page is read when the grid opens, the rest as it is scrolled.
        model.refresh(fixture.db(), client);
        // 300 entries are more than one page, so refresh() stops at kPageSize and canFetchMore()
        // says there is more. One further fetchMore() must bring in the rest, so this count has to
        // stay above one page and within two.
        QCOMPARE(model.rowCount(), SqlGridModel::kPageSize);
        QVERIFY(model.canFetchMore());
        model.fetchMore();
        QCOMPARE(model.rowCount(), 300);
        QVERIFY(!model.canFetchMore());
        // The tester watches the model's signals and indexes and reports a breach as a test
        // failure. It is attached before the second refresh, so both the reset of a filled model
        // and the reading of later pages are checked.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(fixture.db(), client);
        model.fetchAll();
        QCOMPARE(model.rowCount(), 300);
        QVERIFY(!model.canFetchMore());
        QCOMPARE(model.value(0, LedgerModel::Omschrijving).toString(), QStringLiteral("ROW 0"));
        QCOMPARE(model.value(299, LedgerModel::Omschrijving).toString(), QStringLiteral("ROW 299"));
        QCOMPARE(model.index(299, LedgerModel::Debet).data().toString(), QStringLiteral("299.00"));
        // No client was added with this id. The model held 300 rows just before, so it must drop
        // them when the new ledger is empty.
        model.refresh(fixture.db(), client + 1);
        QCOMPARE(model.rowCount(), 0);
    }

    // The totals are sums of the whole account, also over entries the grid has not read yet.
    void totalsCoverTheWholeAccount_data() { addEngineRows(); }
    void totalsCoverTheWholeAccount() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        CurrentClient.id = fixture.addClient(QStringLiteral("LONG"), QStringLiteral("L"));
        // All the entries go in as one transaction, which spares a commit for each insert. It is
        // committed before the screen opens, so the screen reads stored rows.
        Transaction transaction(fixture.db());
        for (int i = 0; i < SqlGridModel::kPageSize + 44; ++i)
            fixture.addEntry(CurrentClient.id, QStringLiteral("C005"), QStringLiteral("ROW"), 2, 1);
        transaction.commit();
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        // Shows that the grid has not read the whole account yet. Without this check the totals
        // below could just as well be sums over the loaded rows.
        QVERIFY(screen.model()->rowCount() < SqlGridModel::kPageSize + 44);
        // The account holds a page plus 44 entries, 300 in all, each with 2 debet and 1 credit:
        // 600.00 and 300.00, and 300 - 600 gives -300.00. A change of kPageSize changes these
        // three texts.
        QCOMPARE(screen.lblTotalDebet->text(), QStringLiteral("600.00"));
        QCOMPARE(screen.lblTotalCredit->text(), QStringLiteral("300.00"));
        QCOMPARE(screen.lblAccountTotal->text(), QStringLiteral("-300.00"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it;
// without that include its meta-object code would be missing at link time.
KDT_TEST_MAIN(TestLedger)
#include "tst_ledger.moc"
