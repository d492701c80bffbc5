// The port settings dialog: its presets, the two refusals of Update, what Update stores, and the
// device each COM entry stands for.
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/TestEnvironment.h"
#include "ui/ShowMessage.h"
#include "ui/frmDatabase.h"
#include "ui/frmDralen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

using namespace kdt;

namespace {
// The settings section the dialog's own values are kept in; the language and the database have
// sections of their own.
const QString Section = QStringLiteral("Dralen");

QString stored(const char* key) {
    return Settings::value(Section, QString::fromLatin1(key), QStringLiteral("<none>"));
}
} // namespace

// Each test builds its own dialog, drives it with keys or clicks, and then reads the fields, the
// settings and ScreenExchange.DialogResult to see what the dialog did.
class TestDralen : public test::GuiTestBase {
    Q_OBJECT
private slots:
    // 99 is a result the dialog does not give by itself in these tests: Update leaves 0 and Escape
    // leaves -1. A test that still finds 99 knows that the dialog has not set a result.
    void init() {
        GuiTestBase::init();
        ScreenExchange.DialogResult = 99;
    }

    // With nothing stored, the dialog proposes COM2 while PortSettings::forOpeners still gives
    // port 1. The test holds both values apart before Update and sees them agree afterwards.
    void freshPresetsDifferFromOpeners() {
        frmDralen dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" DRALEN SETTINGS"));
        QCOMPARE(dialog.lstPoort->count(), 8);
        QCOMPARE(dialog.lstPoort->currentText(), QStringLiteral("COM2:"));
        QCOMPARE(dialog.txtDralen[0]->text(), QStringLiteral("9600,N,8,1"));
        QCOMPARE(dialog.txtDralen[1]->text(), QStringLiteral("10"));
        QCOMPARE(dialog.txtDralen[2]->text(), QStringLiteral("3"));
        // The device number runs one behind the COM number: COM2 stands for /dev/ttyS1.
        QCOMPARE(dialog.cboDevice->currentText(), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(dialog.txtDralen[1]->property("tag").toString(), QStringLiteral("/N "));
        QCOMPARE(dialog.txtDralen[0]->maxLength(), 20);
        QCOMPARE(dialog.txtDralen[1]->maxLength(), 4);
        QCOMPARE(dialog.txtDralen[2]->maxLength(), 1);
        // Until Update has been pressed once, the screens that open the port use port 1.
        QCOMPARE(PortSettings::forOpeners().portNumber(), 1);
        QCOMPARE(PortSettings::forOpeners().settings, QStringLiteral("9600,N,8,1"));

        // F10 pressed inside a field works as Update: the dialog closes with result 0 and the
        // presets are stored, although nothing was typed.
        QTest::keyClick(dialog.txtDralen[0], Qt::Key_F10);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        // Poort holds the position in the list counted from zero. COM2 is the second entry, so "1"
        // is stored, and the openers turn that into port number 2 below.
        QCOMPARE(stored("Poort"), QStringLiteral("1"));
        QCOMPARE(stored("Settings"), QStringLiteral("9600,N,8,1"));
        QCOMPARE(stored("TimeOut"), QStringLiteral("10"));
        QCOMPARE(stored("Retry"), QStringLiteral("3"));
        QCOMPARE(PortSettings::forOpeners().portNumber(), 2);
        QVERIFY(!Settings::contains(Section,
                                    QStringLiteral("COM2"))); // an unchanged device is not written
    }

    // Starts from values that all differ from the presets, so a field that ignored its setting
    // would show, and then changes every one of them before saving.
    void storedValuesShownAndTypedValuesSaved() {
        // Position 0 is the first entry, COM1.
        Settings::setValue(Section, QStringLiteral("Poort"), QStringLiteral("0"));
        Settings::setValue(Section, QStringLiteral("Settings"), QStringLiteral("4800,E,7,2"));
        Settings::setValue(Section, QStringLiteral("TimeOut"), QStringLiteral("7"));
        Settings::setValue(Section, QStringLiteral("Retry"), QStringLiteral("5"));
        frmDralen dialog;
        dialog.show();
        QCOMPARE(dialog.lstPoort->currentText(), QStringLiteral("COM1:"));
        QCOMPARE(dialog.txtDralen[0]->text(), QStringLiteral("4800,E,7,2"));
        QCOMPARE(dialog.txtDralen[1]->text(), QStringLiteral("7"));
        QCOMPARE(dialog.txtDralen[2]->text(), QStringLiteral("5"));

        dialog.lstPoort->setFocus();
        // Two steps down from position 0 reach position 2, which is COM3 and is stored as "2".
        QTest::keyClick(dialog.lstPoort, Qt::Key_Down);
        QTest::keyClick(dialog.lstPoort, Qt::Key_Down);
        QCOMPARE(dialog.lstPoort->currentText(), QStringLiteral("COM3:"));
        // The blanks, the small letter for the parity and 1.5 stop bits must all get past the
        // check. The text is stored unchanged, including the blank at its end.
        test::retype(dialog.txtDralen[0], QStringLiteral("19200, o,7,1.5 "));
        // The time-out is stored as a number, not as typed: "0025" becomes "25".
        test::retype(dialog.txtDralen[1], QStringLiteral("0025"));
        // An emptied retry field counts as zero and is stored as "0". An emptied time-out is
        // refused instead, as the rows of updateRefused_data show.
        test::retype(dialog.txtDralen[2], QString());
        QTest::keyClick(dialog.txtDralen[2], Qt::Key_F10);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QCOMPARE(stored("Poort"), QStringLiteral("2"));
        QCOMPARE(stored("Settings"), QStringLiteral("19200, o,7,1.5 ")); // saved as typed
        QCOMPARE(stored("TimeOut"), QStringLiteral("25"));
        QCOMPARE(stored("Retry"), QStringLiteral("0"));
    }

    // Each row gives the field to spoil, as an index into txtDralen, the text put in it, and the
    // message Update must answer with. The other fields keep their presets, so the row's text is
    // the one thing wrong.
    void updateRefused_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Shared by the empty and the all-zero time-out, which both count as zero. The message
        // uses carriage returns for its line breaks.
        const QString zero = QStringLiteral(
            "The timeout must be greater than zero !\r\rThe timeout is a whole number of seconds.");
        QTest::newRow("empty settings") << 0 << QString() << "The settings must be entered !";
        QTest::newRow("blank settings") << 0 << "   "
                                        << "The settings must be entered !";
        // The number of values is checked as a whole, so the message quotes the full text and not
        // one part.
        QTest::newRow("three values")
            << 0 << "9600,N,8"
            << "The settings \"9600,N,8\" must be four values separated by commas: speed, "
               "parity, data bits and stop bits, as in 9600,N,8,1.";
        // The last two characters of the speed are capital letters O, not zeros.
        QTest::newRow("speed not a number")
            << 0 << "96OO,N,8,1"
            << "The speed \"96OO\" in the settings must be a number of bits per second, as 9600.";
        QTest::newRow("speed zero")
            << 0 << "0,N,8,1"
            << "The speed \"0\" in the settings must be a number of bits per second, as 9600.";
        // Parity, data bits and stop bits are all wrong here, yet the message names the parity
        // alone. The parts are checked from left to right and the first fault ends the check.
        QTest::newRow("parity Q") << 0 << "9600,Q,9,7"
                                  << "The parity \"Q\" in the settings must be N, E, O, M or S.";
        QTest::newRow("data bits 9") << 0 << "9600,E,9,1"
                                     << "The data bits \"9\" in the settings must be 5, 6, 7 or 8.";
        QTest::newRow("data bits 4") << 0 << "9600,E,4,1"
                                     << "The data bits \"4\" in the settings must be 5, 6, 7 or 8.";
        QTest::newRow("stop bits 7") << 0 << "9600,N,8,7"
                                     << "The stop bits \"7\" in the settings must be 1, 1.5 or 2.";
        QTest::newRow("empty time-out") << 1 << QString() << zero;
        QTest::newRow("time-out 0") << 1 << "000" << zero;
    }
    // A value that only the settings file can hold (the fields take digits only) is refused too.
    void storedValueRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        // A time-out that is no whole number gets a message quoting the value, different from the
        // one for zero.
        QTest::newRow("time-out in tenths")
            << "TimeOut"
            << "2.5" << 1
            << "The timeout \"2.5\" cannot be used.\r\rThe timeout is a whole number of seconds.";
        QTest::newRow("retry a letter")
            << "Retry"
            << "x" << 2 << "The retry count \"x\" must be a whole number from 0 to 9.";
    }
    // The value is put in the settings before the dialog is built, since the dialog takes its
    // field texts from there. Update has to check the untouched fields too, not just those the
    // clerk edited.
    void storedValueRefused() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, field);
        QFETCH(QString, message);
        Settings::setValue(Section, key, value);
        frmDralen dialog;
        dialog.show();
        // QApplication::focusWidget only reports a widget of the active window, so the dialog is
        // made active before the focus is compared.
        QApplication::setActiveWindow(&dialog);
        // F10 is pressed in the first field while the fault is in another, so the comparison below
        // proves that the refusal moved the focus.
        dialog.txtDralen[0]->setFocus();
        // The queued answer stands in for the clerk's OK, so that no real box has to be closed.
        MessageSeam::queueAnswers({MsgOk});
        QTest::keyClick(dialog.txtDralen[0], Qt::Key_F10);
        QVERIFY(dialog.isVisible());
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, message);
        QCOMPARE(QApplication::focusWidget(), dialog.txtDralen[field]);
        // Poort is missing as well, although the port itself was in order: a refusal stores
        // nothing, not even the good values.
        QVERIFY(!Settings::contains(Section, QStringLiteral("Poort")));
    }
    void updateRefused() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        frmDralen dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        test::retype(dialog.txtDralen[field], text);
        // The focus starts in the retry field, which no row spoils. Finding it in the spoiled
        // field afterwards shows that the refusal put it there.
        dialog.txtDralen[2]->setFocus();
        MessageSeam::queueAnswers({MsgOk});
        QTest::mouseClick(dialog.cmdUpdate, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, message);
        QCOMPARE(asked[0].style, int(MsgExclamation));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(QApplication::focusWidget(), dialog.txtDralen[field]);
        QVERIFY(!Settings::contains(Section, QStringLiteral("Poort")));
        QVERIFY(!Settings::contains(Section, QStringLiteral("Settings")));
        // Still the value set by init, so a refused Update leaves no result behind.
        QCOMPARE(ScreenExchange.DialogResult, qint16(99));
    }

    // Changes a field and the device of COM2, so that both ways of storing something, the plain
    // values and the device of an entry, would leave a trace if Escape saved.
    void escapeCancelsWithoutSaving() {
        frmDralen dialog;
        dialog.show();
        test::retype(dialog.txtDralen[1], QStringLiteral("99"));
        dialog.cboDevice->setFocus();
        dialog.cboDevice->setEditText(QStringLiteral("/dev/ttyUSB0"));
        QTest::keyClick(dialog.txtDralen[1], Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QVERIFY(!Settings::contains(Section, QStringLiteral("TimeOut")));
        QVERIFY(!Settings::contains(Section, QStringLiteral("COM2")));
    }

    // Return moves from the settings to the time-out and must not press Update, hence the check
    // that the dialog is still open.
    void enterMovesToNextField() {
        frmDralen dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.txtDralen[0]->setFocus();
        QTest::keyClick(dialog.txtDralen[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtDralen[1]);
        QVERIFY(dialog.isVisible());
    }

    // F10 counts as Update only without Shift.
    void shiftF10DoesNothing() {
        frmDralen dialog;
        dialog.show();
        QTest::keyClick(dialog.txtDralen[0], Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(dialog.isVisible());
        QVERIFY(!Settings::contains(Section, QStringLiteral("Poort")));
    }

    // Each COM entry keeps the device it was pointed at; the port layer opens that device.
    void deviceMappingKept() {
        {
            // The inner block destroys the first dialog before the second one is built, so what
            // the second shows can only come from the settings.
            frmDralen dialog;
            dialog.show();
            dialog.lstPoort->setFocus();
            // The fresh preset is COM2, so one step down gives COM3 with its own default device.
            QTest::keyClick(dialog.lstPoort, Qt::Key_Down);
            QCOMPARE(dialog.lstPoort->currentText(), QStringLiteral("COM3:"));
            QCOMPARE(dialog.cboDevice->currentText(), QStringLiteral("/dev/ttyS2"));
            dialog.cboDevice->setFocus();
            dialog.cboDevice->lineEdit()->selectAll();
            QTest::keyClicks(dialog.cboDevice->lineEdit(),
                             QStringLiteral("/dev/serial/by-id/usb-antenna"));
            // Going to another entry and back keeps the typed device.
            QTest::keyClick(dialog.lstPoort, Qt::Key_Up);
            // COM2 still shows its default here, so the text typed for COM3 has not spilled over
            // to its neighbour.
            QCOMPARE(dialog.cboDevice->currentText(), QStringLiteral("/dev/ttyS1"));
            QTest::keyClick(dialog.lstPoort, Qt::Key_Down);
            QCOMPARE(dialog.cboDevice->currentText(),
                     QStringLiteral("/dev/serial/by-id/usb-antenna"));
            QTest::keyClick(dialog.lstPoort, Qt::Key_F10);
            QVERIFY(!dialog.isVisible());
        }
        // The key is the name of the entry. COM3 was changed and is written; COM2 was visited but
        // left alone and is not.
        QCOMPARE(stored("COM3"), QStringLiteral("/dev/serial/by-id/usb-antenna"));
        QVERIFY(!Settings::contains(Section, QStringLiteral("COM2")));
        // devicePath takes the port number counted from one. Port 3 gives the stored device, and
        // port 1, which has none stored, falls back to its default.
        QCOMPARE(SerialPort::devicePath(3), QStringLiteral("/dev/serial/by-id/usb-antenna"));
        QCOMPARE(SerialPort::devicePath(1), QStringLiteral("/dev/ttyS0"));
        frmDralen again;
        again.show();
        QCOMPARE(again.lstPoort->currentText(), QStringLiteral("COM3:"));
        QCOMPARE(again.cboDevice->currentText(), QStringLiteral("/dev/serial/by-id/usb-antenna"));
    }

    // The language field shows the stored setting (a number no language has is shown and kept);
    // Update writes it only when the clerk changed it, Escape never.
    void languageField_data() {
        QTest::addColumn<QString>("stored"); // "" for no setting
        QTest::addColumn<QString>("shown");
        // Steps through the list: positive is down, negative is up, zero leaves it alone.
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("after"); // "" for no setting
        // With no setting the first entry is shown, and saving without a change must not create
        // the setting.
        QTest::newRow("none, kept") << ""
                                    << "English (proofread)" << 0 << false << "";
        // The stored number follows the position in the list: two steps down from the first entry,
        // position 0, give "2". The French row runs the other way, from 3 up two steps to "1".
        QTest::newRow("none, Dutch chosen") << ""
                                            << "English (proofread)" << 2 << false << "2";
        QTest::newRow("French, English chosen")
            << "3" << QStringLiteral("Français") << -2 << false << "1";
        QTest::newRow("Dutch chosen, Escape") << "0"
                                              << "English (proofread)" << 2 << true << "0";
        // 7 matches no language, so the number itself is shown. Saving must not replace it with a
        // language the clerk did not pick.
        QTest::newRow("a number without a language, kept") << "7"
                                                           << "7" << 0 << false << "7";
    }
    void languageField() {
        // This local hides the helper function of the same name, which is why the setting is read
        // through Settings::value at the end.
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, downs);
        QFETCH(bool, escape);
        QFETCH(QString, after);
        // An empty column means that the key is left out, which is another case than a stored
        // empty text.
        if (!stored.isEmpty())
            Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), stored);
        frmDralen dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QCOMPARE(dialog.lstTaal->currentText(), shown);
        dialog.lstTaal->setFocus();
        for (int i = 0; i < std::abs(downs); ++i)
            QTest::keyClick(dialog.lstTaal, downs > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(dialog.lstTaal, escape ? Qt::Key_Escape : Qt::Key_F10);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(
            Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("")),
            after);
    }

    // The database is chosen from the port settings too: the server, tried and kept (a second
    // visit shows it), then this computer again; Escape there leaves the setting as it was.
    void databaseChosenHere() {
        // Supplies a PostgreSQL database for the test to point the dialog at, since the address
        // typed there is tried before it is kept.
        test::TempDatabase temp(QStringLiteral("postgresql"));
        // The test is skipped only when PostgreSQL was left out on purpose. Any other failure to
        // make the database goes on to KDT_VERIFY_DB.
        if (!temp.ok() && qEnvironmentVariable("KDT_TEST_PG") == QLatin1String("none"))
            QSKIP("PostgreSQL left out (KDT_TEST_PG=none)");
        KDT_VERIFY_DB(temp);
        // Taking the address apart as a URL gives the separate host, port, database and user that
        // the dialog has fields for.
        const QUrl server(temp.setting());
        const QString local = QStringLiteral("/srv/desk/KDT.MDB");
        // The database dialog opens on the database in use, so the test sets that by hand before
        // the visit.
        DatabasePath = local;
        // One round trip: open the port settings, press the database button, let the given
        // function answer the dialog, and leave with Escape. That Escape must not undo what the
        // database dialog has stored.
        auto visit = [](const std::function<void(frmDatabase*)>& answer) {
            frmDralen dialog;
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            // Set up before the click, because the click runs the modal dialog and comes back only
            // when that is closed.
            test::whenModal([&](QWidget* modal) {
                auto* database = qobject_cast<frmDatabase*>(modal);
                QVERIFY(database);
                answer(database);
            });
            QTest::mouseClick(dialog.cmdDatabase, Qt::LeftButton);
            QVERIFY(dialog.isVisible()); // back in the port settings
            QTest::keyClick(dialog.txtDralen[0], Qt::Key_Escape);
        };
        visit([&](frmDatabase* d) {
            QVERIFY(d->optLocal->isChecked());
            QVERIFY(d->optLocal->text().contains(local));
            // Down moves the choice from this computer to the server, as Up moves it back in the
            // last visit.
            test::strikeKey(Qt::Key_Down);
            d->txtHost->setFocus();
            QTest::keyClicks(d->txtHost, server.host());
            d->txtPort->setFocus();
            // Selecting first makes the typed text replace whatever the field already holds.
            d->txtPort->selectAll();
            QTest::keyClicks(d->txtPort, QString::number(server.port()));
            d->txtDatabase->setFocus();
            d->txtDatabase->selectAll();
            // The path of the URL starts with a slash, which is no part of the database name:
            // "/desk" is typed as "desk".
            QTest::keyClicks(d->txtDatabase, server.path().mid(1));
            d->txtUser->setFocus();
            d->txtUser->selectAll();
            QTest::keyClicks(d->txtUser, server.userName());
            test::strikeKey(Qt::Key_Return);
        });
        const QString kept =
            Settings::value(QStringLiteral("Database"), QStringLiteral("Database"));
        // The path brings its own slash, so the last two places stand side by side without one
        // between them.
        QCOMPARE(kept, QStringLiteral("postgresql://%1@%2:%3%4")
                           .arg(server.userName(), server.host())
                           .arg(server.port())
                           .arg(server.path()));
        // The next visit must find the server in use, so the stored address is made the current
        // one.
        DatabasePath = kept;
        visit([&](frmDatabase* d) {
            QVERIFY(d->optServer->isChecked());
            QCOMPARE(d->txtHost->text(), server.host());
            QCOMPARE(d->txtPort->text(), QString::number(server.port()));
            test::strikeKey(Qt::Key_Escape);
        });
        // Escape in the database dialog leaves the stored address as it was.
        QCOMPARE(Settings::value(QStringLiteral("Database"), QStringLiteral("Database")), kept);
        visit([&](frmDatabase* d) {
            d->optServer->setFocus();
            test::strikeKey(Qt::Key_Up);
            QVERIFY(d->optLocal->isChecked());
            test::strikeKey(Qt::Key_Return);
        });
        // Only the file name is compared, not the folder in front of it.
        QVERIFY(Settings::value(QStringLiteral("Database"), QStringLiteral("Database"))
                    .endsWith(QLatin1String("/KDT.MDB")));
        // None of the three visits may have raised a message, so the server was reached and
        // accepted without complaint.
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // The function gives its caller the same numbers the dialog leaves in
    // ScreenExchange.DialogResult: 0 after Update and -1 after Escape. The modal answer is set up
    // before each call, since the call waits for the dialog.
    void openPortSettingsReturnsResult() {
        test::whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_F10); });
        QCOMPARE(openPortSettings(nullptr), 0);
        QCOMPARE(stored("Poort"), QStringLiteral("1"));
        test::whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(openPortSettings(nullptr), -1);
    }
};

KDT_TEST_MAIN(TestDralen)
#include "tst_dralen.moc"
