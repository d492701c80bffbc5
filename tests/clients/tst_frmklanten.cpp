/*
 * Drives the client screen the way a user does, with keys and clicks, and compares the controls
 * with the Klanten table and the queue of change messages. A test calls open(), which builds a
 * database, inserts rows and shows the screen, then works through key(), type() and addClient().
 * Whatever answers a question or dialog has to be set up before the key that raises it:
 * MessageSeam takes queued answers, while test::whenModal runs a function on the real dialog. The
 * tests share global state such as ActiveDatabase and CurrentClient, which init() clears before
 * each run.
 */
#include "clients/frmKiesKlant.h"
#include "clients/frmKlanten.h"
#include "clients/store/ClientStore.h"
#include "core/ProgramState.h"
#include "tests/support/TestSupport.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

using namespace kdt;

namespace {
const QString kTitle = QStringLiteral("KDT Subscriptions");

// A row for insertClients(). An empty nummer is stored as NULL, kontakt is 1 for a contact and 0
// for a client, and geOpend marks a record that is in use at another workstation.
struct Row {
    int id;
    int kontakt;
    QString naam;
    QString voornaam;
    QString nummer;
    bool geOpend = false;
};

// Writes past the screen, so these rows leave no change messages and the tests see only those of
// the screen's own writes. The representative is fixed at id 1, the one shown as HOUSE.
void insertClients(Database& db, const QList<Row>& rows) {
    for (const Row& r : rows)
        db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam, klantnummer, "
                              "geOpend, Tussenpersoon) VALUES (?, ?, ?, ?, ?, ?, 1)"),
               {r.id, r.kontakt, r.naam, r.voornaam,
                r.nummer.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(r.nummer),
                r.geOpend});
}

// The change messages as "action:id", oldest first.
QStringList changeMessages(Database& db) {
    // A message for another table, or one already marked in TX or Ack, adds "bad row" before its
    // normal entry. The list then has one entry too many and fails the comparison, so the tests
    // need not check those columns themselves.
    QStringList messages;
    QSqlQuery q = db.run(QStringLiteral(
        "SELECT Actie, IDrecord, TabelNaam, TX, Ack FROM InternetMessage ORDER BY IDmessage"));
    while (q.next()) {
        if (q.value(2).toString() != QLatin1String("KLANTEN") || q.value(3).toBool() ||
            q.value(4).toBool())
            messages << QStringLiteral("bad row");
        messages << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    }
    return messages;
}

// A column name cannot be bound as a value, so it is put into the text; pass literals only. NULL
// comes back as an empty string here, which is why the tests that need a real NULL ask
// scalar().isNull() themselves.
QString column(Database& db, const QString& field, int id) {
    return db.scalar(QStringLiteral("SELECT %1 FROM Klanten WHERE IDklant = ?").arg(field), {id})
        .toString();
}

// Reads the colour of the active state even when the box is disabled, so the grey of a locked box
// and the white of an open one are compared on the same footing.
QColor baseColour(QWidget* box) {
    return box->palette().color(QPalette::Active, QPalette::Base);
}
} // namespace

// The helpers work on the database and the screen held here, so open() must have succeeded before
// any of them is used.
class TestClientScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDatabase> temp_;
    // Built on the database in temp_ and declared after it, so it is destroyed first; open() and
    // cleanup() keep the same order.
    std::unique_ptr<frmKlanten> screen_;

    Database& db() { return temp_->db(); }

    // The rows are inserted before the screen is made, so its list holds them from the start.
    // False means that the database could not be had or the window did not become active; the
    // tests wrap the call in QVERIFY, as nothing after it would make sense.
    bool open(const QString& engine, const QList<Row>& rows = {}) {
        // The old screen goes before the assignment below destroys the database it was built on.
        screen_.reset();
        temp_ = std::make_unique<test::TempDatabase>(engine);
        if (!temp_->ok())
            return false;
        Database::setCurrent(&temp_->db());
        insertClients(db(), rows);
        return reopen();
    }
    // Makes a new screen on the same database, which also shows rows written behind the old one.
    // The new screen is constructed before the old one is destroyed.
    bool reopen() {
        screen_ = std::make_unique<frmKlanten>(db());
        screen_->resize(1000, 700);
        screen_->show();
        screen_->activateWindow();
        // The focus checks and key() depend on an active window, because
        // QApplication::focusWidget() reports nothing useful without one.
        return QTest::qWaitForWindowActive(screen_.get());
    }
    frmKlanten& s() { return *screen_; }
    // A name that is not found, or that belongs to a control of another class, ends the whole run
    // with the name in the message instead of handing a null pointer to the test.
    template <typename T = QWidget> T* child(const QString& name) {
        T* found = screen_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Finds line edits only. A client field that is a multi-line box has to be reached through
    // txtKlant, as type() does.
    QLineEdit* box(int index) { return child<QLineEdit>(QStringLiteral("txtKlant_%1").arg(index)); }
    QPushButton* button(const char* name) { return child<QPushButton>(QLatin1String(name)); }

    // A key as the user presses it: to the focused control, or to the screen.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // When the focus is nowhere or in a window outside the screen, the key goes to the screen
        // itself.
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused && s().isAncestorOf(focused) ? focused : screen_.get();
        QTest::keyClick(target, k, modifiers);
    }
    // Replaces the content of a field: the old text is selected first, so the first key overwrites
    // it.
    void type(int index, const QString& text) {
        QWidget* field = s().txtKlant[index];
        field->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        else
            static_cast<QPlainTextEdit*>(field)->selectAll();
        // No keys would leave the selected text standing, so an empty text is entered by deleting
        // the selection.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    // Fields 0 and 1 are the first and the last name, the reverse of the order in Row. If the save
    // is refused the edit stays open, so the tests check isEditing() afterwards.
    void addClient(const QString& first, const QString& last) {
        key(Qt::Key_F2);
        type(0, first);
        type(1, last);
        key(Qt::Key_F10);
    }

private slots:
    // Runs before every data row. The queue of answers and these globals outlive a screen, so
    // without this a test would start with what the last one left, such as the contacts being
    // chosen.
    void init() {
        MessageSeam::reset();
        ActiveDatabase = 0;
        CurrentClient = ClientSlot();
        ScreenExchange = ScreenExchangeSlots();
    }
    void cleanup() {
        // An answer still waiting means that a question the test expected was not asked. If this
        // fails, the two resets below are skipped; the next open() replaces screen and database in
        // any case.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        screen_.reset();
        temp_.reset();
    }

    void emptyListThenNewClients_data() { test::addEngineRows(); }
    void emptyListThenNewClients() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        QCOMPARE(s().rowCount(), 0);
        QCOMPARE(s().lblTitel->text(), QStringLiteral("CLIENT INFORMATION"));
        // With no record to work on, New is the one action of these four that is open.
        QVERIFY(button("cmdNew")->isEnabled());
        QVERIFY(!button("cmdEdit")->isEnabled());
        QVERIFY(!button("cmdDelete")->isEnabled());
        QVERIFY(!button("cmdTransfer")->isEnabled());
        QCOMPARE(s().TxtReferentie->text(), QString());
        QCOMPARE(s().txtNummer->text(), QString());
        QCOMPARE(s().lstVT->currentIndex(), -1);
        QCOMPARE(baseColour(box(0)), QColor(224, 224, 224));
        QVERIFY(!box(0)->isEnabled());

        key(Qt::Key_F2);
        QVERIFY(s().isEditing());
        QVERIFY(button("cmdUpdate")->isVisible());
        QVERIFY(!button("cmdNew")->isVisible());
        // The focus may arrive only after the key has been handled, so this waits for it instead
        // of comparing at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(0)));
        // While editing, the box with the focus is yellow and the others are white; outside an
        // edit they are grey.
        QCOMPARE(baseColour(box(0)), QColor(255, 255, 192));
        QCOMPARE(baseColour(box(2)), QColor(255, 255, 255));
        QCOMPARE(s().lstVT->currentText(), QStringLiteral("HOUSE"));
        type(0, QStringLiteral("Anna"));
        type(1, QStringLiteral("DUPONT"));
        QCOMPARE(baseColour(box(0)), QColor(255, 255, 255));
        key(Qt::Key_F10);
        QVERIFY(!s().isEditing());
        QVERIFY(button("cmdNew")->isVisible());
        // The reference and the client number appear only after the save: both were empty before
        // F2.
        QCOMPARE(s().TxtReferentie->text(), QStringLiteral("1"));
        QCOMPARE(s().txtNummer->text(), QStringLiteral("DA000001"));
        QCOMPARE(baseColour(box(0)), QColor(224, 224, 224));
        QVERIFY(button("cmdEdit")->isEnabled());
        QVERIFY(button("cmdDelete")->isEnabled());
        QVERIFY(!button("cmdTransfer")->isEnabled());

        // Alice DURAND has the same initials as Anna DUPONT, so DA000001 is taken and the next
        // number is DA000002.
        addClient(QStringLiteral("Alice"), QStringLiteral("DURAND"));
        QCOMPARE(s().txtNummer->text(), QStringLiteral("DA000002"));
        QCOMPARE(column(db(), "Naam", 2), QStringLiteral("DURAND"));
        QCOMPARE(column(db(), "Voornaam", 2), QStringLiteral("Alice"));
        QCOMPARE(column(db(), "Kontakt", 2), QStringLiteral("0"));
        QCOMPARE(column(db(), "Tussenpersoon", 2), QStringLiteral("1"));
        // One message per save, "A" for an added record, followed by its id.
        QCOMPARE(changeMessages(db()), (QStringList{"A:1", "A:2"}));
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void clientNumbers_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("expected");
        // In the second case the first name is missing, so the prefix is DU and the taken DA000001
        // does not matter: counting starts at 1 again.
        for (const QString& engine : test::engines()) {
            QTest::newRow(qPrintable(engine + " freed number reused"))
                << engine << QStringList{"DA000001", "DA000003"} << "Anna"
                << "DUPONT"
                << "DA000002";
            QTest::newRow(qPrintable(engine + " empty first name"))
                << engine << QStringList{"DA000001"} << ""
                << "DUPONT"
                << "DU000001";
            QTest::newRow(qPrintable(engine + " one-letter last name"))
                << engine << QStringList{} << ""
                << "D"
                << "D000001";
        }
    }
    void clientNumbers() {
        QFETCH(QString, engine);
        QFETCH(QStringList, taken);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, expected);
        QList<Row> rows;
        // The stored rows get ids 1, 2 and so on without a gap, so with two numbers taken the new
        // client is id 3, which the last check counts on.
        for (const QString& number : taken)
            rows.append({int(rows.size()) + 1, 0, "TAKEN", "", number});
        QVERIFY(open(engine, rows));
        addClient(first, last);
        QVERIFY(!s().isEditing());
        QCOMPARE(s().txtNummer->text(), expected);
        const int id = int(taken.size()) + 1;
        QCOMPARE(column(db(), "klantnummer", id), expected);
    }

    void contactsAndTransfer_data() { test::addEngineRows(); }
    void contactsAndTransfer() {
        QFETCH(QString, engine);
        // The one client already holds PJ000001, the number that Jan PEETERS would get first.
        // AERTS is marked as in use, and the old number of PEETERS shows whether a transfer
        // replaces it.
        QVERIFY(open(engine, {{1, 1, "PEETERS", "Jan", "OLD000001"},
                              {2, 1, "AERTS", "Bart", "", true},
                              {3, 0, "PIETERS", "Joke", "PJ000001"}}));
        QCOMPARE(s().rowCount(), 1);
        // Set up before F11, because the dialog holds up key() until it is closed. F2 in it
        // chooses the contacts.
        test::whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_F2); });
        key(Qt::Key_F11);
        QCOMPARE(ActiveDatabase, 1);
        QCOMPARE(s().lblTitel->text(), QStringLiteral("CONTACT INFORMATION"));
        QCOMPARE(s().rowCount(), 2);
        QVERIFY(button("cmdTransfer")->isEnabled());
        // The list goes by name: AERTS, id 2, stands before PEETERS, id 1.
        QCOMPARE(box(1)->text(), QStringLiteral("AERTS"));
        QCOMPARE(s().txtNummer->text(), QString());

        // Serviced at another workstation: refused before any question.
        MessageSeam::queueAnswers({MsgOk});
        key(Qt::Key_F9);
        // Exactly one message: had the question come first, there would be two.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(
            MessageSeam::asked()[0].message,
            QStringLiteral(
                "The client is being serviced at another workstation !\r\rTry again later ..."));
        // In these tests style 48 goes with a message that only takes OK, and 36 with a question
        // answered by Yes or No.
        QCOMPARE(MessageSeam::asked()[0].style, 48);
        QCOMPARE(MessageSeam::asked()[0].title, kTitle);
        QCOMPARE(column(db(), "Kontakt", 2), QStringLiteral("1"));

        // Answering No changes nothing.
        key(Qt::Key_PageDown);
        QCOMPARE(box(1)->text(), QStringLiteral("PEETERS"));
        // asked() keeps the earlier messages, so it is emptied to let index 0 mean the next one.
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgNo});
        key(Qt::Key_F9);
        QCOMPARE(column(db(), "Kontakt", 1), QStringLiteral("1"));

        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgYes});
        key(Qt::Key_F9);
        QCOMPARE(MessageSeam::asked()[0].message, QStringLiteral("Transfer contact to clients?"));
        QCOMPARE(MessageSeam::asked()[0].style, 36);
        QCOMPARE(column(db(), "Kontakt", 1), QStringLiteral("0"));
        // The number is made anew from the names: PJ000001 belongs to Joke PIETERS, so this client
        // gets PJ000002 and OLD000001 is gone.
        QCOMPARE(column(db(), "klantnummer", 1), QStringLiteral("PJ000002"));
        // A single message for three presses of F9: the refusal and the No wrote none.
        QCOMPARE(changeMessages(db()), QStringList{"U:1"});
        QCOMPARE(s().rowCount(), 1);
        QCOMPARE(box(1)->text(), QStringLiteral("AERTS"));
        // The record has left the contacts on show: the status line gives its new number.
        QCOMPARE(s().lblStatus->text(),
                 QStringLiteral("Jan PEETERS is a client now, with client number PJ000002."));

        // A new contact gets no client number.
        addClient(QStringLiteral("Els"), QStringLiteral("CLAES"));
        QVERIFY(!s().isEditing());
        QCOMPARE(s().txtNummer->text(), QString());
        // Ids 1 to 3 are in use, so the new contact is 4. Its number has to be a real NULL, which
        // column() could not tell from an empty text.
        QCOMPARE(column(db(), "Kontakt", 4), QStringLiteral("1"));
        QVERIFY(db().scalar(QStringLiteral("SELECT klantnummer FROM Klanten WHERE IDklant = 4"))
                    .isNull());

        // The choice outlives the screen until the screen opens again.
        key(Qt::Key_F12);
        QVERIFY(!s().isVisible());
        QCOMPARE(ActiveDatabase, 1);
        QVERIFY(reopen());
        QCOMPARE(ActiveDatabase, 0);
        QCOMPARE(s().lblTitel->text(), QStringLiteral("CLIENT INFORMATION"));
        // PIETERS and the transferred PEETERS.
        QCOMPARE(s().rowCount(), 2);
    }

    void databaseDialogCancelKeepsTheList_data() { test::addEngineRows(); }
    void databaseDialogCancelKeepsTheList() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, {{1, 1, "PEETERS", "Jan", ""}, {2, 0, "ADAMS", "Ann", "AA000001"}}));
        test::whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        key(Qt::Key_F11);
        // Escape reports -1 and leaves the chosen list alone. F1 below is a real choice: it
        // reports 0 and passes 0, the clients, which happen to be on show already.
        QCOMPARE(ScreenExchange.DialogResult, -1);
        QCOMPARE(ActiveDatabase, 0);
        QCOMPARE(box(1)->text(), QStringLiteral("ADAMS"));
        test::whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_F1); });
        key(Qt::Key_F11);
        QCOMPARE(ScreenExchange.DialogResult, 0);
        QCOMPARE(ScreenExchange.PassValue2.toInt(), 0);
        QCOMPARE(ActiveDatabase, 0);
        QVERIFY(!button("cmdTransfer")->isEnabled());
    }

    void editKeepsOrMakesTheNumber_data() { test::addEngineRows(); }
    void editKeepsOrMakesTheNumber() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, {{5, 0, "DUPONT", "Anna", "DA000007"}, {6, 0, "MAES", "Bert", ""}}));
        QCOMPARE(box(1)->text(), QStringLiteral("DUPONT"));
        key(Qt::Key_F3);
        QVERIFY(s().isEditing());
        QCOMPARE(box(0)->text(), QStringLiteral("Anna"));
        // Anna becomes Bert, which would give the prefix DB, but a number once given stays with
        // the client.
        type(0, QStringLiteral("Bert"));
        key(Qt::Key_F10);
        QCOMPARE(column(db(), "Voornaam", 5), QStringLiteral("Bert"));
        QCOMPARE(column(db(), "klantnummer", 5), QStringLiteral("DA000007"));
        QCOMPARE(s().txtNummer->text(), QStringLiteral("DA000007"));

        key(Qt::Key_PageDown);
        QCOMPARE(box(1)->text(), QStringLiteral("MAES"));
        key(Qt::Key_F3);
        // Saved without typing anything: a client without a number gets one on its next save, MB
        // for MAES Bert, and this counts as a change with its own message.
        key(Qt::Key_F10);
        QCOMPARE(column(db(), "klantnummer", 6), QStringLiteral("MB000001"));
        QCOMPARE(changeMessages(db()), (QStringList{"U:5", "U:6"}));
    }

    void cardNumbers_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The typed form, the one in the table and the one on screen after the save are listed
        // apart, because the screen goes through all three.
        for (const QString& engine : test::engines()) {
            auto row = [&engine](const char* name, const char* typed, const char* stored,
                                 const char* shown) {
                QTest::newRow(qPrintable(engine + " " + name))
                    << engine << typed << stored << shown;
            };
            row("16 digits", "4000123456789010", "4000-1234-5678-9010", "****-****-****-9010");
            row("16 with dashes", "4000-1234-5678-9010", "4000-1234-5678-9010",
                "****-****-****-9010");
            row("15 digits", "371234567890123", "3712-34567-890123", "****-*****-**0123");
            row("14 digits", "30123456789012", "30123456789012", "**********9012");
            // Typed without dashes, 17 digits stay without them, so the mask is one run of 13
            // asterisks and the last four digits.
            row("17 digits", "40001234567890123", "40001234567890123", "*************0123");
        }
    }
    void cardNumbers() {
        QFETCH(QString, engine);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QVERIFY(open(engine));
        key(Qt::Key_F2);
        // A last name is needed, or the save would be refused before the card number is stored.
        type(1, QStringLiteral("DUPONT"));
        type(18, typed);
        // The number stays readable while it is being typed; the mask comes only after the save.
        QCOMPARE(box(18)->text(), typed);
        key(Qt::Key_F10);
        QCOMPARE(column(db(), "KredietKaart", 1), stored);
        QCOMPARE(box(18)->text(), shown);
        key(Qt::Key_F3);
        // An edit starts from the full stored number. If it started from the masked text, F10
        // would have nothing but asterisks to save.
        QCOMPARE(box(18)->text(), stored);
        key(Qt::Key_Escape);
        QVERIFY(!s().isEditing());
        QCOMPARE(box(18)->text(), shown);
    }

    void missingNameAndBadDatesKeepTheEditOpen_data() { test::addEngineRows(); }
    void missingNameAndBadDatesKeepTheEditOpen() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        key(Qt::Key_F2);
        // Only the first name is filled in, so the save is stopped by the missing last name. The
        // focus then goes to that field.
        type(0, QStringLiteral("Anna"));
        MessageSeam::queueAnswers({MsgOk});
        key(Qt::Key_F10);
        QVERIFY(s().isEditing());
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("The name of the client is mandatory !"));
        QCOMPARE(MessageSeam::asked()[0].style, 48);
        QCOMPARE(MessageSeam::asked()[0].title, kTitle);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(1)));

        type(1, QStringLiteral("DUPONT"));
        // Well formed but not in the calendar: February has no 31st day. The check has to look at
        // the date itself, not just at its shape.
        type(15, QStringLiteral("31/02/1970"));
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        key(Qt::Key_F10);
        QVERIFY(s().isEditing());
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("Invalid date of birth entered !"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(15)));
        // Neither of the two refused saves left a row behind, so the client stored below is id 1.
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 0);

        // An empty date is allowed and stored as NULL; only text that is no date is refused.
        type(15, QString());
        key(Qt::Key_F10);
        QVERIFY(!s().isEditing());
        QVERIFY(db().scalar(QStringLiteral("SELECT GeboorteDatum FROM Klanten WHERE IDklant = 1"))
                    .isNull());

        key(Qt::Key_F3);
        type(15, QStringLiteral("05/03/1961"));
        type(19, QStringLiteral("16/12/2026"));
        key(Qt::Key_F10);
        QVERIFY(!s().isEditing());
        // There is a single row, so no WHERE is needed. Day and month must not change places:
        // 05/03/1961 is 5 March.
        QCOMPARE(Database::toDate(db().scalar(QStringLiteral("SELECT GeboorteDatum FROM Klanten"))),
                 QDate(1961, 3, 5));
        QCOMPARE(Database::toDate(db().scalar(QStringLiteral("SELECT Intekening FROM Klanten"))),
                 QDate(2026, 12, 16));
        QCOMPARE(box(15)->text(), QStringLiteral("05/03/1961"));

        // A subscription date that is no date is refused as well, instead of being lost.
        key(Qt::Key_F3);
        type(19, QStringLiteral("99/99/2026"));
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        key(Qt::Key_F10);
        QVERIFY(s().isEditing());
        QCOMPARE(MessageSeam::asked()[0].message, QStringLiteral("A valid date is required !"));
        // Escape drops the refused text and puts the stored date back.
        key(Qt::Key_Escape);
        QCOMPARE(box(19)->text(), QStringLiteral("16/12/2026"));
    }

    void cancelReturnsToThePreviousRecord_data() { test::addEngineRows(); }
    void cancelReturnsToThePreviousRecord() {
        QFETCH(QString, engine);
        // The ids run against the names on purpose: shown in order are ADAMS (2), BAKER (3) and
        // CLAES (1), so a return by id or to the first row would be noticed.
        QVERIFY(open(engine, {{1, 0, "CLAES", "C", "CC000001"},
                              {2, 0, "ADAMS", "A", "AA000001"},
                              {3, 0, "BAKER", "B", "BB000001"}}));
        QCOMPARE(box(1)->text(), QStringLiteral("ADAMS"));
        key(Qt::Key_PageDown);
        QCOMPARE(box(1)->text(), QStringLiteral("BAKER"));
        key(Qt::Key_F2);
        // The current client stays 3 while the new record is empty on screen; Escape goes back to
        // it.
        QCOMPARE(CurrentClient.id, 3);
        QCOMPARE(s().TxtReferentie->text(), QString());
        QCOMPARE(box(1)->text(), QString());
        type(1, QStringLiteral("ZED"));
        key(Qt::Key_Escape);
        QVERIFY(!s().isEditing());
        QCOMPARE(box(1)->text(), QStringLiteral("BAKER"));
        QCOMPARE(s().TxtReferentie->text(), QStringLiteral("3"));
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 3);

        key(Qt::Key_F3);
        type(1, QStringLiteral("BAKKER"));
        // The button must do the same as Escape, here for an edit of a stored record.
        QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
        QCOMPARE(box(1)->text(), QStringLiteral("BAKER"));
        QCOMPARE(column(db(), "Naam", 3), QStringLiteral("BAKER"));
        QVERIFY(changeMessages(db()).isEmpty());
    }

    void deleteRefusedWhileDataIsConnected_data() { test::addEngineRows(); }
    void deleteRefusedWhileDataIsConnected() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, {{1, 0, "ADAMS", "A", "AA000001"}, {2, 0, "BAKER", "B", "BB000001"}}));
        // One row that refers to client 1 is enough to block its removal; client 2 has none.
        db().run(QStringLiteral(
            "INSERT INTO Inschrijving (IDInschrijving, IDklant, Duiven) VALUES (1, 1, 5)"));
        // Two answers, used in order: Yes to the question, OK to the refusal that follows it.
        MessageSeam::queueAnswers({MsgYes, MsgOk});
        key(Qt::Key_F4);
        QCOMPARE(MessageSeam::asked().size(), 2);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("Delete currently selected client from the database ?"));
        QCOMPARE(MessageSeam::asked()[0].style, 36);
        QCOMPARE(MessageSeam::asked()[1].message,
                 QStringLiteral("The selected client cannot be removed from the database !\r\r"
                                "There is still data connected to the client ..."));
        QCOMPARE(MessageSeam::asked()[1].style, 48);
        QCOMPARE(MessageSeam::asked()[1].title, kTitle);
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 2);
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Inschrijving")).toInt(), 1);
        // The refused removal leaves no message, so a "D" is not announced for a client that still
        // exists.
        QVERIFY(changeMessages(db()).isEmpty());
        QCOMPARE(box(1)->text(), QStringLiteral("ADAMS"));
        QCOMPARE(s().rowCount(), 2);

        MessageSeam::reset();
        key(Qt::Key_PageDown);
        MessageSeam::queueAnswers({MsgNo});
        key(Qt::Key_F4);
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 2);
        MessageSeam::queueAnswers({MsgYes});
        key(Qt::Key_F4);
        // The No and the Yes since the last reset: each press of F4 asked its question once more.
        QCOMPARE(MessageSeam::asked().size(), 2);
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 1);
        QCOMPARE(changeMessages(db()), QStringList{"D:2"});
        QCOMPARE(box(1)->text(), QStringLiteral("ADAMS"));
        QCOMPARE(s().rowCount(), 1);
    }

    void changeMessagesFollowEveryWrite_data() { test::addEngineRows(); }
    void changeMessagesFollowEveryWrite() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, {{4, 0, "ADAMS", "A", "AA000001"}}));
        addClient(QStringLiteral("Zoe"), QStringLiteral("ZED"));
        // The new id follows the highest one, 4, not the number of rows.
        QCOMPARE(s().TxtReferentie->text(), QStringLiteral("5"));
        key(Qt::Key_F3);
        type(2, QStringLiteral("Kerkstraat 1"));
        key(Qt::Key_F10);
        MessageSeam::queueAnswers({MsgYes});
        key(Qt::Key_F4);
        QCOMPARE(changeMessages(db()), (QStringList{"A:5", "U:5", "D:5"}));
        // Three writes used ids 1 to 3, so the message ids run on without a gap.
        QCOMPARE(db().scalar(QStringLiteral("SELECT MAX(IDmessage) FROM InternetMessage")).toInt(),
                 3);
    }

    void failedSaveIsReportedAndKeepsTheEdit_data() { test::addEngineRows(); }
    void failedSaveIsReportedAndKeepsTheEdit() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, {{1, 0, "ADAMS", "A", "AA000001"}}));
        key(Qt::Key_F3);
        type(2, QStringLiteral("Kerkstraat 1"));
        // The row disappears under an open edit, which the screen learns only when it saves.
        db().run(QStringLiteral("DELETE FROM Klanten WHERE IDklant = 1")); // another workstation
        MessageSeam::queueAnswers({MsgOk});
        key(Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("The client was removed at another workstation."));
        QCOMPARE(MessageSeam::asked()[0].style, 48);
        // Unlike a change made elsewhere, a removal keeps the edit open, so the typed address is
        // not lost. Nothing is inserted in place of the missing row.
        QVERIFY(s().isEditing());
        QCOMPARE(box(2)->text(), QStringLiteral("Kerkstraat 1"));
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(), 0);
        QVERIFY(changeMessages(db()).isEmpty());
        // Leaving the edit brings the list up to date: its only client is gone, and with it the
        // Edit button.
        key(Qt::Key_Escape);
        QVERIFY(!s().isEditing());
        QCOMPARE(s().rowCount(), 0);
        QVERIFY(!button("cmdEdit")->isEnabled());
    }

    // Desk B changes the client while desk A edits it: A's F10 writes nothing over B's change;
    // the message says so and the screen shows the row as it is now. A client whose number a
    // new client took (deleted, then added anew) is not overwritten either. What B changed
    // before A pressed F3 is what A's edit starts from, and A's save keeps it.
    void anEditNeverUndoesAnotherDesksChange_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("elsewhere");
        for (const QString& engine : test::engines())
            for (const char* elsewhere :
                 {"changed during the edit", "replaced during the edit", "changed before the edit"})
                QTest::newRow(qPrintable(engine + ' ' + elsewhere)) << engine << elsewhere;
    }
    void anEditNeverUndoesAnotherDesksChange() {
        QFETCH(QString, engine);
        QFETCH(QString, elsewhere);
        QVERIFY(open(engine, {{1, 0, "ADAMS", "A", "AA000001"}}));
        // A second connection to the same database plays the other desk.
        Database deskB;
        QString error;
        QVERIFY2(deskB.open(temp_->setting(), &error), qPrintable(error));
        // The replaced case puts another person under the same id 1, so a save that looked at the
        // id alone would write A's address into BAKER's record.
        const auto changeElsewhere = [&] {
            if (elsewhere == "replaced during the edit") {
                deskB.run(QStringLiteral("DELETE FROM Klanten WHERE IDklant = 1"));
                insertClients(deskB, {{1, 0, "BAKER", "B", "BB000001"}});
            } else {
                deskB.run(QStringLiteral("UPDATE Klanten SET Telefoon = '050 11 22 33' "
                                         "WHERE IDklant = 1"));
            }
        };
        // The order against F3 is the point of the test: a change before it is part of what the
        // edit starts from, a change after it must stop the save.
        if (elsewhere == "changed before the edit")
            changeElsewhere();
        test::strikeKey(Qt::Key_F3);
        QVERIFY(s().isEditing());
        if (elsewhere != "changed before the edit")
            changeElsewhere();
        type(2, QStringLiteral("Kerkstraat 1"));
        // An answer is queued only where the message is due; otherwise cleanup() would find it
        // unused.
        if (elsewhere != "changed before the edit")
            MessageSeam::queueAnswers({MsgOk});
        test::strikeKey(Qt::Key_F10);
        QVERIFY(!s().isEditing());
        if (elsewhere == "changed before the edit") {
            QVERIFY(MessageSeam::asked().isEmpty());
            // A's address and B's telephone number stand side by side, though the screen was
            // filled before B's change: F3 has to read the row again.
            QCOMPARE(column(db(), "Adres", 1), QStringLiteral("Kerkstraat 1"));
            QCOMPARE(column(db(), "Telefoon", 1), QStringLiteral("050 11 22 33"));
            return;
        }
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("The client was changed at another workstation meanwhile: nothing "
                                "was saved. It is shown again as it is now."));
        QCOMPARE(MessageSeam::asked()[0].style, 48);
        // The save is refused as a whole, so not even the field that B left alone is written.
        QCOMPARE(column(db(), "Adres", 1), QString());
        QVERIFY(changeMessages(db()).isEmpty());
        if (elsewhere == "replaced during the edit") {
            QCOMPARE(box(1)->text(), QStringLiteral("BAKER"));
            QCOMPARE(column(db(), "Naam", 1), QStringLiteral("BAKER"));
            return;
        }
        // Shown as it is now; edited again, A's change is saved beside B's.
        QCOMPARE(box(9)->text(), QStringLiteral("050 11 22 33"));
        QCOMPARE(box(2)->text(), QString());
        test::strikeKey(Qt::Key_F3);
        type(2, QStringLiteral("Kerkstraat 1"));
        test::strikeKey(Qt::Key_F10);
        QVERIFY(!s().isEditing());
        // Still the one message from the refused save: the second attempt raised none.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(column(db(), "Adres", 1), QStringLiteral("Kerkstraat 1"));
        QCOMPARE(column(db(), "Telefoon", 1), QStringLiteral("050 11 22 33"));
        QCOMPARE(changeMessages(db()), QStringList{"U:1"});
    }

    void keysAndNavigation_data() { test::addEngineRows(); }
    void keysAndNavigation() {
        QFETCH(QString, engine);
        QVERIFY(
            open(engine,
                 {{1, 0, "ADAMS", "A", ""}, {2, 0, "BAKER", "B", ""}, {3, 0, "CLAES", "C", ""}}));
        // At the first record PageUp stays where it is. Below, three times PageDown from the first
        // of three records passes the end once and stays on CLAES.
        key(Qt::Key_PageUp);
        QCOMPARE(box(1)->text(), QStringLiteral("ADAMS"));
        key(Qt::Key_PageDown);
        key(Qt::Key_PageDown);
        key(Qt::Key_PageDown);
        QCOMPARE(box(1)->text(), QStringLiteral("CLAES"));
        QTest::mouseClick(child<QWidget>("cmdFirst"), Qt::LeftButton);
        QCOMPARE(box(1)->text(), QStringLiteral("ADAMS"));
        QTest::mouseClick(child<QWidget>("cmdLast"), Qt::LeftButton);
        QCOMPARE(box(1)->text(), QStringLiteral("CLAES"));
        QTest::mouseClick(child<QWidget>("cmdPrevious"), Qt::LeftButton);
        QCOMPARE(box(1)->text(), QStringLiteral("BAKER"));

        // A held modifier leaves the key to the control.
        key(Qt::Key_F2, Qt::ShiftModifier);
        QVERIFY(!s().isEditing());

        // The pigeons list of the shown client.
        qint32 opened = 0;
        // The opener is set for the class, not for this screen, and the function refers to a local
        // variable. It is therefore taken out again right after the key, before that variable goes
        // out of scope.
        frmKlanten::setCurrentPigeonsOpener(
            [&opened](QWidget*) { opened = ScreenExchange.PassValue1.toInt(); });
        key(Qt::Key_F8);
        frmKlanten::setCurrentPigeonsOpener({});
        // BAKER is on screen after the click on Previous, and its id is 2.
        QCOMPARE(opened, 2);

        // In edit mode paging and the view keys do nothing; Enter moves on like Tab.
        key(Qt::Key_F3);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(0)));
        key(Qt::Key_PageDown);
        // No answer is queued for F4: during an edit it must not even ask.
        key(Qt::Key_F4);
        key(Qt::Key_F12);
        QVERIFY(s().isVisible());
        QVERIFY(s().isEditing());
        QVERIFY(!child<QWidget>("dbKlanten")->isEnabled());
        QCOMPARE(s().TxtReferentie->text(), QStringLiteral("2"));
        // Return and the Enter of the number pad are separate keys in Qt, so both are tried.
        key(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(1)));
        key(Qt::Key_Enter);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(2)));
        // Moving on with Enter has changed nothing in the field it passed through.
        QCOMPARE(box(1)->text(), QStringLiteral("BAKER"));
        key(Qt::Key_Escape);
        QVERIFY(!s().isEditing());
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // A new record with the name and postcode of a stored person (case and blanks aside, a
    // contact too) asks first: No goes back to the edit with nothing stored, Yes stores it. A
    // namesake elsewhere, or someone else at that postcode, is stored without a question.
    void newNamesakeAtThePostcodeAsksFirst_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("answer"); // the key pressed on the question, "" for none
        QTest::addColumn<QString>("asked");  // what the question names
        QTest::addColumn<bool>("stored");
        for (const QString& engine : test::engines()) {
            auto row = [&engine](const char* name, const char* last, const char* first,
                                 const char* postcode, const char* answer, const char* asked,
                                 bool stored) {
                QTest::newRow(qPrintable(engine + " " + name))
                    << engine << last << first << postcode << answer << asked << stored;
            };
            row("No goes back", "PEETERS", "Jan", "2000", "N", "PJ000001, Antwerpen", false);
            // Case and outer blanks differ in all three fields and the match must still be found.
            row("Yes stores", "peeters ", " JAN", " 2000", "J", "PJ000001, Antwerpen", true);
            // The stored contact has no client number, so the question calls it a contact instead.
            row("a contact of that name", "MAES", "Ann", "9000", "N", "a contact, Gent", false);
            row("other postcode", "PEETERS", "Jan", "9000", "", "", true);
            row("other first name", "PEETERS", "Joke", "2000", "", "", true);
        }
    }
    void newNamesakeAtThePostcodeAsksFirst() {
        QFETCH(QString, engine);
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QString, postcode);
        QFETCH(QString, answer);
        QFETCH(QString, asked);
        QFETCH(bool, stored);
        QVERIFY(open(engine, {{1, 0, "PEETERS", "Jan", "PJ000001"}, {2, 1, "MAES", "Ann", ""}}));
        // Row has no postcode or town, so these are filled in afterwards.
        db().run(QStringLiteral("UPDATE Klanten SET Postcode = '2000', Gemeente = 'Antwerpen' "
                                "WHERE IDklant = 1"));
        db().run(QStringLiteral(
            "UPDATE Klanten SET Postcode = '9000', Gemeente = 'Gent' WHERE IDklant = 2"));
        key(Qt::Key_F2);
        type(0, first);
        type(1, last);
        type(3, postcode);
        QString question;
        QPointer<QObject> waiting;
        // Here the real message box is answered, not the queue: the function notes its text and
        // presses the key of the answer. Another kind of dialog leaves a marker text, so the later
        // check fails with a clear reason.
        if (!answer.isEmpty())
            waiting = test::whenModal([&question, answer](QWidget* dialog) {
                auto* box = qobject_cast<FrmMsgBox*>(dialog);
                question = box ? box->label->text() : QStringLiteral("<not the message box>");
                QTest::keyClick(dialog, answer.at(0).toLatin1());
            });
        key(Qt::Key_F10);
        const int rows = db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt();
        if (answer.isEmpty()) {
            delete waiting;
            QVERIFY(MessageSeam::asked().isEmpty());
        } else {
            QVERIFY2(question.contains(asked), qPrintable(question));
        }
        // Two rows were there before, so a stored record makes three.
        QCOMPARE(rows, stored ? 3 : 2);
        QCOMPARE(s().isEditing(), !stored);
        if (!stored) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(1)));
            // The blanks and the case are compared as typed: checking for a namesake must not tidy
            // up the field.
            QCOMPARE(box(1)->text(), last); // the edit as it was typed
            key(Qt::Key_Escape);
        }
    }

    void searchWithTheChooser_data() { test::addEngineRows(); }
    void searchWithTheChooser() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, {{1, 0, "ADAMS", "A", ""},
                              {2, 0, "BAKER", "B", ""},
                              {3, 0, "CLAES", "C", ""},
                              {4, 1, "BAKKER", "Contact", ""}}));
        // The chooser takes letters at once, without a click first: "cl" leads to CLAES and Return
        // chooses it.
        test::whenModal([](QWidget* chooser) {
            QTest::keyClicks(chooser->focusWidget(), QStringLiteral("cl"));
            QTest::keyClick(chooser->focusWidget(), Qt::Key_Return);
        });
        key(Qt::Key_F7);
        QCOMPARE(ScreenExchange.DialogResult, 0);
        QCOMPARE(CurrentClient.id, 3);
        QCOMPARE(box(1)->text(), QStringLiteral("CLAES"));

        // The chooser opens at the client on screen.
        qint32 openedAt = 0;
        // The row is read before any letter is typed, since typing moves it. With -1 for another
        // kind of dialog, the comparison below fails.
        test::whenModal([&openedAt](QWidget* chooser) {
            auto* dialog = qobject_cast<frmKiesKlant*>(chooser);
            openedAt = dialog ? dialog->model()->idAt(dialog->currentRow()) : -1;
            // The typed "a" moves the chooser away from CLAES, so the checks below show that
            // Escape takes over nothing of it.
            QTest::keyClicks(chooser->focusWidget(), QStringLiteral("a"));
            QTest::keyClick(chooser->focusWidget(), Qt::Key_Escape);
        });
        key(Qt::Key_F7);
        QCOMPARE(openedAt, 3);
        QCOMPARE(ScreenExchange.DialogResult, -1);
        QCOMPARE(box(1)->text(), QStringLiteral("CLAES"));
    }

    void representativeList_data() { test::addEngineRows(); }
    void representativeList() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        db().run(QStringLiteral("INSERT INTO Vertegenwoordiger (IDVT, Naam) VALUES (2, 'ALPHA')"));
        insertClients(db(), {{1, 0, "ADAMS", "A", "AA000001"}});
        // The rows were written after the first screen had opened, so a new one is made to show
        // them.
        QVERIFY(reopen());
        QCOMPARE(s().lstVT->currentText(), QStringLiteral("HOUSE"));
        key(Qt::Key_F2);
        // A new record starts with the first representative by name: ALPHA, id 2, now stands
        // before HOUSE, id 1. The client on show kept its own.
        QCOMPARE(s().lstVT->currentText(), QStringLiteral("ALPHA"));
        type(1, QStringLiteral("BAKER"));
        // Ticks one box and leaves the others, so that the two columns read below show whether the
        // boxes are stored in the right places.
        s().chkklant[1]->setChecked(true);
        key(Qt::Key_F10);
        QCOMPARE(column(db(), "Tussenpersoon", 2), QStringLiteral("2"));
        QCOMPARE(db().scalar(QStringLiteral("SELECT Stuurkaart FROM Klanten WHERE IDklant = 2"))
                     .toBool(),
                 true);
        QCOMPARE(db().scalar(QStringLiteral("SELECT Reclamebord FROM Klanten WHERE IDklant = 2"))
                     .toBool(),
                 false);
        QCOMPARE(s().lstVT->currentText(), QStringLiteral("ALPHA"));
        QVERIFY(s().chkklant[1]->isChecked());
        // Back on ADAMS, the list and the boxes have to be filled again from its own row, without
        // the tick left over from BAKER.
        key(Qt::Key_PageUp);
        QCOMPARE(s().lstVT->currentText(), QStringLiteral("HOUSE"));
        QVERIFY(!s().chkklant[1]->isChecked());
    }
};

// The class with Q_OBJECT is defined in this source file itself, so the generated .moc is included
// after it.
KDT_TEST_MAIN(TestClientScreen)
#include "tst_frmklanten.moc"
