// The new-pigeon dialog and the race-settings dialog with real keys: presets, the five checks in
// their order with their messages and focus, the transponder read by an antenna on a
// pseudo-terminal, the pigeon handed on, and the race-categories rule.
#include "pigeons/frmDuif.h"
#include "pigeons/frmraceSettings.h"
#include "pigeons/store/RaceCategories.h"
#include "tests/pigeons/EntryScreenFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QWindow>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// Shows the window and gives it the keyboard.
// Pressed with the real keyboard; the stored pigeon is B/123, the listed one NL/456.
void addCheckRows() {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("year"); // null: the preset stays
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("focus");
    for (const QString& engine : engines()) {
        // Starts a row and fills its engine column, so the rows below begin with the country. The
        // reference wrapper is needed because a plain auto return would try to copy the QTestData,
        // which cannot be copied.
        auto row = [&](const char* name) {
            return std::ref(
                QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name)))
                << engine);
        };
        // Each refused row has just one thing wrong, so its message and focus point to a single
        // check. Here the year is null, which keeps the dialog's preset, and only the badge is
        // missing.
        row("badge empty") << "B" << QString() << ""
                           << ""
                           << "Badge of the pigeon is mandatory !"
                           << "txtDuif_1";
        row("one-digit year") << "B"
                              << "7"
                              << "77"
                              << ""
                              << "A 2 digit year of the pigeon's badge is mandatory"
                              << "txtDuif_4";
        // The text has the right shape and length, so it can only be refused by checking the
        // calendar.
        row("31 February") << "B"
                           << "07"
                           << "77"
                           << "31/02/2008"
                           << "Invalid date of birth entered !"
                           << "txtDuif_3";
        row("stored already") << "B"
                              << "07"
                              << "123"
                              << ""
                              << "This pigeon is already present in the database !"
                              << "txtDuif_1";
        row("listed already") << "NL"
                              << "07"
                              << "456"
                              << ""
                              << "This pigeon has already been subscribed !"
                              << "txtDuif_1";
        // Shares its badge with the stored B/123 and its country with the listed NL/456. Neither
        // match alone makes a duplicate; country and badge have to agree together.
        row("same badge, other country") << "NL"
                                         << "07"
                                         << "123"
                                         << ""
                                         << ""
                                         << "";
        row("other badge, listed country") << "NL"
                                           << "07"
                                           << "457"
                                           << "01/05/2007"
                                           << ""
                                           << "";
    }
}

} // namespace

// The dialogs return their results through two globals, NewPigeon for the pigeon and
// ScreenExchange for the outcome and passed values. The tests read them after a dialog has closed,
// and also after a refusal to see that nothing was handed on.
class TestNewPigeon : public QObject {
    Q_OBJECT
    // The window beneath the dialogs (the entry screen): the keyboard goes back to it when a
    // dialog closes.
    std::unique_ptr<QWidget> desk_;

private slots:
    void init() {
        desk_ = std::make_unique<QWidget>();
        desk_->resize(400, 300);
        QVERIFY(showActive(desk_.get()));
        clearSettings();
        MessageSeam::reset();
        // Both slots are emptied, so a null badge after a refusal or Escape means that nothing was
        // written during this test.
        ScreenExchange = ScreenExchangeSlots();
        NewPigeon = NewPigeonSlot();
    }

    // The dialogs are locals of the tests and have removed themselves from their parent by now. If
    // the desk went first, it would delete children that live on the stack.
    void cleanup() { desk_.reset(); }

    void presetsWhenOpened() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        frmDuif dialog(desk_.get());
        QVERIFY(showActive(&dialog));
        QCOMPARE(dialog.txtDuif[4]->text(), QDate::currentDate().toString(QStringLiteral("yy")));
        // The preset sex is id 3, Unknown; the id for Hen, checked further down, is 2.
        QCOMPARE(dialog.lstGeslacht->currentData().toInt(), 3);
        QCOMPARE(dialog.lstGeslacht->currentText(), QStringLiteral("Unknown"));
        QCOMPARE(dialog.lstKleur->currentIndex(), 0);
        QCOMPARE(dialog.lstKleur->currentText(), QStringLiteral("Black")); // first by name
        QCOMPARE(RaceValue(dialog.chkRace), qint32(RaceCategories::KdtChoice));
        // The box indexes are 0 country, 1 badge, 2 name, 3 date of birth and 4 year. Ten
        // characters are just enough for a date such as 01/05/2007.
        QCOMPARE(dialog.txtDuif[0]->maxLength(), 3);
        QCOMPARE(dialog.txtDuif[1]->maxLength(), 20);
        QCOMPARE(dialog.txtDuif[2]->maxLength(), 50);
        QCOMPARE(dialog.txtDuif[3]->maxLength(), 10);
        QCOMPARE(dialog.txtDuif[4]->maxLength(), 2);
        // Typed through the boxes' rules: upper case, no blanks in the country, digits in the year.
        retype(dialog.txtDuif[0], QStringLiteral("n l"));
        QCOMPARE(dialog.txtDuif[0]->text(), QStringLiteral("NL"));
        retype(dialog.txtDuif[4], QStringLiteral("a7"));
        QCOMPARE(dialog.txtDuif[4]->text(), QStringLiteral("7"));
        // Sex and colour are preset when the dialog opens only: what the clerk chose stays when
        // the dialog is activated again (as after a message or the antenna dialog), and so does
        // what was typed.
        dialog.lstGeslacht->setCurrentIndex(dialog.lstGeslacht->findText(QStringLiteral("Hen")));
        // Index 2 differs from the preset 0, so a preset applied a second time would show up
        // below.
        dialog.lstKleur->setCurrentIndex(2);
        // Activating the desk and then the dialog gives the dialog a second activation without
        // closing it.
        QVERIFY(showActive(desk_.get()));
        QVERIFY(showActive(&dialog));
        QCOMPARE(dialog.lstGeslacht->currentText(), QStringLiteral("Hen"));
        QCOMPARE(dialog.lstKleur->currentIndex(), 2);
        QCOMPARE(dialog.txtDuif[0]->text(), QStringLiteral("NL"));
        // Enter moves on to the next field.
        dialog.txtDuif[4]->setFocus();
        strikeKey(Qt::Key_Return);
        // The year is box 4 and the badge box 1, so the order of the fields on the screen is not
        // the order of the indexes.
        QCOMPARE(QApplication::focusWidget(), dialog.txtDuif[1]);
    }

    void checksInOrder_data() { addCheckRows(); }
    void checksInOrder() {
        QFETCH(QString, engine);
        QFETCH(QString, country);
        QFETCH(QString, year);
        QFETCH(QString, badge);
        QFETCH(QString, birth);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // Puts B/07/123 into the database, the pigeon that the "stored already" row runs into.
        PigeonStore(f.db()).subscribe(
            {listedPigeon(QStringLiteral("B"), QStringLiteral("07"), QStringLiteral("123"))},
            f.target());
        // The code the antenna will deliver. A refused row never gets as far as having it handed
        // on.
        f.codes << QStringLiteral("0A1B2C3D");
        frmDuif dialog(desk_.get());
        // Stands in for the entry list of the screen beneath. It is asked with country and badge
        // only; the year plays no part.
        dialog.setPigeonListed([](const QString& c, const QString& b) {
            return c == QLatin1String("NL") && b == QLatin1String("456");
        });
        QVERIFY(showActive(&dialog));
        retype(dialog.txtDuif[0], country);
        if (!year.isNull())
            retype(dialog.txtDuif[4], year);
        retype(dialog.txtDuif[1], badge);
        // Typed in lower case with a trailing blank, but expected as BLUEY in the pigeon handed
        // on.
        retype(dialog.txtDuif[2], QStringLiteral("bluey "));
        retype(dialog.txtDuif[3], birth);
        dialog.lstGeslacht->setCurrentIndex(dialog.lstGeslacht->findText(QStringLiteral("Hen")));
        // An answer is queued only where a message is due; an accepted row must ask nothing at
        // all, which is checked below.
        if (!message.isEmpty())
            MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);

        if (!message.isEmpty()) {
            // Exactly one message: the checks stop at the first failure instead of reporting
            // several in a row.
            QCOMPARE(askedTexts(), QStringList{message});
            QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("KDT Subscriptions"));
            QVERIFY(dialog.isVisible());
            // The focus has to land on the box at fault, so that the clerk can correct it straight
            // away.
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QCOMPARE(NewPigeon.badge, QString());
            return;
        }
        // After F10 the dialog stays open until the transponder has been read, so this waits with
        // the event loop running instead of looking once.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(askedTexts().isEmpty());
        // The outcome is 0 for an accepted dialog and -1 for a cancelled one.
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QCOMPARE(NewPigeon.transponderCode, QStringLiteral("0A1B2C3D"));
        QCOMPARE(NewPigeon.countryCode, country);
        QCOMPARE(NewPigeon.year, year);
        QCOMPARE(NewPigeon.badge, badge);
        QCOMPARE(NewPigeon.name, QStringLiteral("BLUEY"));
        QCOMPARE(NewPigeon.sex, QStringLiteral("Hen"));
        QCOMPARE(NewPigeon.sexId, 2);
        QCOMPARE(NewPigeon.colour, QStringLiteral("Black"));
        // The colour id is looked up by name in the table, while the sex id above is compared with
        // a fixed number.
        QCOMPARE(NewPigeon.colourId,
                 f.count(QStringLiteral("SELECT IDKleur FROM Kleur WHERE Kleur = 'Black'")));
        QCOMPARE(NewPigeon.dateOfBirth, birth);
        QCOMPARE(NewPigeon.raceCategories, qint32(RaceCategories::KdtChoice));
    }

    // A transponder already in the entry list is refused by the antenna dialog, which then reads
    // again; Escape there leaves the new-pigeon dialog open as it was.
    void listedTransponderRefused() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        // Two codes in reading order: the first belongs to a listed pigeon and is refused, the
        // second is free and ends the dialog.
        f.codes << QStringLiteral("CAFEBABE") << QStringLiteral("12345678");
        frmDuif dialog(desk_.get());
        // Returns who holds the transponder, or nothing when the code is free to use.
        dialog.setTransponderListed([](const QString& code) {
            return code == "CAFEBABE" ? std::optional(TransponderHolder{"BE26-777", "MAES An"})
                                      : std::nullopt;
        });
        QVERIFY(showActive(&dialog));
        retype(dialog.txtDuif[1], QStringLiteral("321"));
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QTRY_VERIFY(!dialog.isVisible());
        // One message for the refused code; the second code was taken without F10 being struck
        // again.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(NewPigeon.transponderCode, QStringLiteral("12345678"));
    }

    void escapeCancels() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        frmDuif dialog(desk_.get());
        QVERIFY(showActive(&dialog));
        retype(dialog.txtDuif[1], QStringLiteral("321"));
        strikeKey(Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(NewPigeon.badge, QString());
    }

    // Checking Fond while KDT Choice is checked leaves Fond alone; clearing Fond brings KDT Choice
    // back, which cannot then be cleared on its own; checking it clears the distances.
    void raceCategoriesRule() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        frmDuif dialog(desk_.get());
        QVERIFY(showActive(&dialog));
        auto click = [&](int box) {
            // Clicks near the left edge, on the box itself, because the middle of a wide check box
            // can lie beyond the part that reacts to the mouse.
            QTest::mouseClick(dialog.chkRace[box], Qt::LeftButton, {},
                              QPoint(4, dialog.chkRace[box]->height() / 2));
            return RaceValue(dialog.chkRace);
        };
        // Boxes 0, 2 and 3 count 1, 4 and 8; box 4, KDT Choice, counts 128. From the preset 128,
        // Fond gives 4, and clearing it falls back to 128. Clicking KDT Choice leaves 128, since
        // something must stay chosen. Box 0 then gives 1, box 3 adds 8 to make 9, and KDT Choice
        // clears both and returns to 128.
        QCOMPARE(click(2), 4);
        QCOMPARE(click(2), 128);
        QCOMPARE(click(4), 128);
        QCOMPARE(click(0), 1);
        QCOMPARE(click(3), 9);
        QCOMPARE(click(4), 128);
    }

    void raceSettings_data() {
        QTest::addColumn<QString>("passed");
        QTest::addColumn<int>("shown");
        // The passed sum is put in order on opening: 129 is 128 + 1, and KDT Choice excludes the
        // distances, so 128 remains. A sum of 0 also becomes 128, while 5 (1 + 4) and 8 are shown
        // as they are.
        QTest::newRow("KDT Choice with Speed") << "129" << 128;
        QTest::newRow("nothing") << "0" << 128;
        QTest::newRow("Speed and Fond") << "5" << 5;
        QTest::newRow("Large Fond") << "8" << 8;
    }
    void raceSettings() {
        QFETCH(QString, passed);
        QFETCH(int, shown);
        // The value goes in as text through PassValue1 before the dialog is built, and the result
        // comes back in PassValue2.
        ScreenExchange.PassValue1 = passed;
        frmraceSettings dialog(desk_.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" RACE SETTINGS"));
        QVERIFY(showActive(&dialog));
        QCOMPARE(RaceValue(dialog.chkRace), shown);
        strikeKey(Qt::Key_Return);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        // What is handed back is the value as shown, not as passed: 129 goes in and 128 comes out,
        // even though the clerk changed nothing.
        QCOMPARE(ScreenExchange.PassValue2.toInt(), shown);

        // The accepted dialog left its result here. It is cleared so that a null after Escape
        // proves that cancelling writes nothing.
        ScreenExchange.PassValue2 = QVariant();
        frmraceSettings again(desk_.get());
        QVERIFY(showActive(&again));
        strikeKey(Qt::Key_Escape);
        QTRY_VERIFY(!again.isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QVERIFY(ScreenExchange.PassValue2.isNull());
    }
};

KDT_TEST_MAIN(TestNewPigeon)
#include "tst_newpigeon.moc"
