// The antenna dialog against a device on a pseudo-terminal: the reading request, the check of the
// 13-byte reply, the refusals of a code already taken, Escape and Cancel during the wait, and the
// port settings it opens with.
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "serial/AntennaExchange.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "tests/support/PtyDevice.h"
#include "tests/support/TestSupport.h"
#include "transponders/frmELBadge.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace kdt;

namespace {

const QByteArray ReadRequest("\x1b\x03", 2);

// Builds the 13 bytes of a reply: eight of code, four of tail, and a check byte that
// Antenna::checkSum works out over the twelve before it. The code must be eight bytes long, or the
// check byte lands in the wrong place.
QByteArray antennaReply(const QByteArray& code,
                        const QByteArray& tail = QByteArray("\x01\x02\x03\x04", 4)) {
    QByteArray reply = code + tail;
    reply.append(char(Antenna::checkSum(reply)));
    return reply;
}

// Placed in PassValue2 before each test; finding it there afterwards proves that the dialog handed
// nothing back.
const QString Untouched = QStringLiteral("untouched");
const QString ConfigMessage =
    QStringLiteral("There is a problem with the Dralen Configuration !\r\r"
                   "Please check the settings from the main menu ...");
// What the dialog says of a device that is missing, and of one that went away while it waited.
QString cannotOpenMessage(const QString& device, const QString& cause) {
    // Both values go in with one arg() call, so a percent sign in the device path is not taken for
    // a placeholder.
    return QStringLiteral("The device on COM1: (%1) cannot be opened.\r%2\r\rCheck that the "
                          "antenna is plugged in, or choose its port in the port settings.")
        .arg(device, cause);
}
QString unpluggedMessage(const QString& device) {
    return QStringLiteral("The device on COM1: (%1) was unplugged.\r\rPlug it in again, then "
                          "open this dialog again.")
        .arg(device);
}

// Runs `action` once `condition` holds, from a short repeating timer (the dialog's waits keep the
// test's own stack blocked, so the test acts from the event loop).
void whenTrue(QObject* context, std::function<bool()> condition, std::function<void()> action) {
    // The context owns the timer, so when the dialog goes away first, the timer goes with it and
    // the action can no longer run on a dead dialog.
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, condition, action] {
        if (condition()) {
            // Stopped before the action runs, because an action may turn the event loop itself
            // (codeNotHexDropped waits in one) and would otherwise be started again. deleteLater()
            // is needed since the timer is still sending its signal.
            timer->stop();
            timer->deleteLater();
            action();
        }
    });
    timer->start();
}

// Closes a dialog that a failing test would otherwise leave waiting.
void guard(QDialog& dialog) {
    // After a minute exec() returns Rejected and the test fails on its result instead of hanging.
    // The dialog is the receiver, so the call lapses if the dialog is destroyed earlier.
    QTimer::singleShot(60000, &dialog, &QDialog::reject);
}

} // namespace

// The tests share one pattern: a PtyDevice is mapped to a COM port, answer() says what it replies
// to a request, and exec() blocks until the dialog closes. What has to happen in between is
// therefore set up beforehand in callbacks and timers. Afterwards the outcome is read from
// ScreenExchange, MessageSeam and the device's own record of requests.
class TestAntenna : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDatabase> temp_;

    void resetExchange() {
        // 99 is neither 0, the result of an accepted code, nor -1, the result of a cancelled
        // dialog, so both must have been written by the dialog.
        ScreenExchange.DialogResult = 99;
        ScreenExchange.PassValue2 = Untouched;
        MessageSeam::reset();
    }

    void useDatabase(const QString& engine) {
        // Called again by tests that run on several engines. The assignment destroys the database
        // made by init(), so the current database has to be pointed at the new one straight after.
        temp_ = std::make_unique<test::TempDatabase>(engine);
        Database::setCurrent(&temp_->db());
    }

private slots:
    void init() {
        // Stored port settings would carry over from one test to the next; several tests count on
        // the defaults that apply when nothing is stored.
        test::clearSettings();
        resetExchange();
        useDatabase(QStringLiteral("sqlite"));
    }
    void cleanup() {
        // Cleared first, so that the current database does not point at an object already
        // destroyed.
        Database::setCurrent(nullptr);
        temp_.reset();
    }

    void goodReplyAccepted_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::newRow("plain") << antennaReply("0A1B2C3D") << "0A1B2C3D";
        // The length is given because the third byte is NUL, which would otherwise end the literal
        // after two bytes.
        QTest::newRow("bytes 9-12 checked, not in the code")
            << antennaReply("0A1B2C3D", QByteArray("\xff\xfe\x00\x80", 4)) << "0A1B2C3D";
        QTest::newRow("a 14th byte is harmless") << antennaReply("12345678") + '\x55' << "12345678";
        // The check byte is worked out over the small letters as sent, while the code handed back
        // must be in capitals.
        QTest::newRow("small letters taken in capitals") << antennaReply("0a1b2c3d") << "0A1B2C3D";
    }
    void goodReplyAccepted() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        test::PtyDevice device;
        QVERIFY(device.ok());
        device.mapAsComPort(1);
        QString lineSeen;
        device.answer(ReadRequest, [&](int) {
            // Read while the request is being answered, when the dialog surely has the port open;
            // after exec() it is closed again.
            lineSeen = device.lineSettings();
            return reply;
        });
        frmELBadge dialog;
        guard(dialog);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QCOMPARE(ScreenExchange.PassValue2.toString(), code);
        QCOMPARE(device.received(), ReadRequest);
        QCOMPARE(lineSeen, QStringLiteral("9600,N,8,1")); // nothing stored: port 1 at 9600,N,8,1
        // An accepted code must also release the port, so that the next dialog or program can open
        // it.
        QVERIFY(!dialog.CommAntenna->portOpen());
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void splitReplyWaitsForAllBytes() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        const QByteArray reply = antennaReply("CAFEBABE");
        frmELBadge dialog;
        guard(dialog);
        device.answer(ReadRequest, [&](int) {
            // Six of the 13 bytes go out at once and the other seven 300 ms later. The cut lies
            // inside the code, so the first part holds neither a whole code nor a check byte, and
            // the dialog has to keep what it has until the rest comes.
            QTimer::singleShot(300, &device, [&] { device.send(reply.mid(6)); });
            return reply.left(6);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("CAFEBABE"));
    }

    // A reply with any one byte changed is dropped without a word; the next activation sends a
    // new request, whose good reply is taken.
    void changedByteDropped_data() {
        // One row for each place in the reply: bytes 1 to 8 are the code, 9 to 12 the tail and 13
        // the check byte itself.
        QTest::addColumn<int>("byte");
        for (int byte = 1; byte <= 13; ++byte)
            QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(byte))) << byte;
    }
    void changedByteDropped() {
        QFETCH(int, byte);
        test::PtyDevice device;
        device.mapAsComPort(1);
        frmELBadge dialog;
        guard(dialog);
        device.answer(ReadRequest, [&](int n) {
            // The two requests get different codes, so the value handed back at the end tells
            // which reply was taken.
            QByteArray reply = antennaReply(n == 1 ? "11111111" : "22222222");
            if (n == 1) {
                // Flips a single bit. In the code, '1' (0x31) becomes '5' (0x35), still a
                // hexadecimal digit, so the reply can be dropped for its check byte alone and not
                // for its characters. The row counts from 1, the array from 0.
                reply[byte - 1] = char(quint8(reply[byte - 1]) ^ 0x04);
                // Once the bad reply has been handled the dialog is idle; activate it again.
                whenTrue(
                    &dialog, [&] { return !dialog.isReading(); },
                    [&] {
                        QVERIFY(dialog.isVisible());
                        QCOMPARE(ScreenExchange.PassValue2.toString(), Untouched);
                        // sendEvent() delivers before it returns, so the event can live on the
                        // stack. Without this activation no second request would go out and the
                        // dialog would wait until guard() ends it.
                        QEvent activate(QEvent::WindowActivate);
                        QApplication::sendEvent(&dialog, &activate);
                    });
            }
            return reply;
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(device.requests(), 2);
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("22222222"));
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // A reply with a good check byte whose code is not 8 hexadecimal characters is dropped like
    // one with a wrong check byte: no word, nothing handed back, the dialog stays; the next
    // activation's good reply is taken. Such a code never reaches the database's lookup.
    void codeNotHexDropped_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("code");
        for (const QString& engine : test::engines()) {
            // The length is given because the code begins with NUL, which would otherwise leave an
            // empty array.
            QTest::newRow(qPrintable(engine + " NUL"))
                << engine << QByteArray("\x00\x41\x42\x43\x44\x45\x46\x47", 8);
            QTest::newRow(qPrintable(engine + " control characters and quotes"))
                << engine << QByteArray("\x1b\x0d\x0a\x27\x27\x20\x3b\x20", 8);
            // Seven good characters and a G at the end, the first letter past the hexadecimal
            // digits: the last place has to be checked too.
            QTest::newRow(qPrintable(engine + " letters beyond F"))
                << engine << QByteArray("0A1B2C3G");
        }
    }
    void codeNotHexDropped() {
        QFETCH(QString, engine);
        QFETCH(QByteArray, code);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        test::PtyDevice device;
        device.mapAsComPort(1);
        frmELBadge dialog;
        guard(dialog);
        QStringList looked;
        // Notes each code the dialog asks about and calls it free. A dropped code must not turn up
        // in this list.
        dialog.setTransponderInList([&](const QString& c) {
            looked << c;
            return std::optional<TransponderHolder>();
        });
        bool waitedOn = false;
        device.answer(ReadRequest, [&](int n) {
            if (n == 1)
                whenTrue(
                    &dialog, [&] { return !dialog.isReading(); },
                    [&] {
                        QTest::qWait(50); // nothing more happens by itself
                        // Kept in a variable and checked after exec(). A QVERIFY that failed here
                        // would leave just this callback, and the activation below would not be
                        // sent.
                        waitedOn = dialog.isVisible() && !dialog.isReading() &&
                                   ScreenExchange.PassValue2.toString() == Untouched;
                        QEvent activate(QEvent::WindowActivate);
                        QApplication::sendEvent(&dialog, &activate);
                    });
            // antennaReply() gives the bad code a matching check byte, so its characters are the
            // one reason left to drop it.
            return antennaReply(n == 1 ? code : QByteArray("0A1B2C3D"));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(waitedOn);
        QCOMPARE(device.requests(), 2);
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("0A1B2C3D"));
        // One entry for two replies: the first code was dropped before the list was asked.
        QCOMPARE(looked, QStringList{QStringLiteral("0A1B2C3D")});
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // After a dropped reply no request is out; a code typed then is still taken, with its checks.
    void typedAfterDroppedReply() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        frmELBadge dialog;
        guard(dialog);
        device.answer(ReadRequest, [&](int) {
            // The keys are struck once the bad reply has been dealt with. The eighth character
            // completes the code; no Enter is needed.
            whenTrue(
                &dialog, [&] { return !dialog.isReading(); },
                [&] { QTest::keyClicks(dialog.txtBadge, QStringLiteral("beef0001")); });
            // Eight NUL bytes with a correct check byte: dropped because they are not hexadecimal
            // characters.
            return antennaReply(QByteArray("\x00\x00\x00\x00\x00\x00\x00\x00", 8));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // A single request shows that the typed code was taken without asking the antenna again.
        QCOMPARE(device.requests(), 1);
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("BEEF0001"));
    }

    // A code taken already is refused with its message, and a new request follows the message;
    // read in small letters it is the same code.
    void takenCodeRefused_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("read");
        for (const QString& engine : test::engines()) {
            QTest::newRow(qPrintable(engine + " stored"))
                << engine << true << QByteArray("0A1B2C3D");
            QTest::newRow(qPrintable(engine + " stored, read in small letters"))
                << engine << true << QByteArray("0a1b2c3d");
        }
        // The opener's list is a callback and not a table, so these rows run on one engine.
        QTest::newRow("listed by the opener")
            << QStringLiteral("sqlite") << false << QByteArray("0A1B2C3D");
        QTest::newRow("listed by the opener, read in small letters")
            << QStringLiteral("sqlite") << false << QByteArray("0a1B2c3D");
    }
    void takenCodeRefused() {
        QFETCH(QString, engine);
        QFETCH(bool, stored);
        QFETCH(QByteArray, read);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        if (stored) {
            // The owner is stored along with the pigeon because the refusal names both: ring
            // BE08-1234567 and PEETERS Jan. The code is stored in capitals, so the row read in
            // small letters is refused only if the dialog converts it before the lookup.
            temp_->db().run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) "
                                           "VALUES (5, 0, 'PEETERS', 'Jan')"));
            temp_->db().run(
                QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                               "RingCode, Ringcompleet, ELCode) "
                               "VALUES (1, 5, 'BE', '08', '1234567', 'BE08-1234567', ?)"),
                {QStringLiteral("0A1B2C3D")});
        }
        test::PtyDevice device;
        device.mapAsComPort(1);
        // The second code differs in its last digit and is free, which lets the dialog end with a
        // result.
        device.answer(ReadRequest, [&](int n) { return antennaReply(n == 1 ? read : "0A1B2C3E"); });
        frmELBadge dialog;
        guard(dialog);
        QStringList looked;
        dialog.setTransponderInList([&](const QString& code) {
            looked << code;
            // For a stored code the list answers that it is free, so the refusal can come from the
            // database alone. The comparison is with capitals, so 0a1B2c3d is found only once it
            // has been converted.
            return !stored && code == QLatin1String("0A1B2C3D")
                       ? std::optional(TransponderHolder{"BE26-777", "MAES An"})
                       : std::nullopt;
        });
        MessageSeam::queueAnswers({MsgOk});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("0A1B2C3E"));
        QCOMPARE(device.requests(), 2);
        // Two requests of two bytes and nothing else: the refusal itself sends nothing to the
        // antenna.
        QCOMPARE(device.received(), ReadRequest + ReadRequest);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].style, int(MsgExclamation));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(
            asked[0].message,
            stored
                ? QStringLiteral(
                      "There is already a pigeon with this transponder code in the database !\r\r"
                      "Pigeon BE08-1234567, owner PEETERS Jan\r\r"
                      "Use the 'reactivate transponder' to resuse the transponder ...")
                : QStringLiteral("The transponder is already in use by another pigeon !\r\r"
                                 "Pigeon BE26-777, owner MAES An\r\r"
                                 "Use 'Reuse Transponder' to free the transponder ..."));
        // A stored code is refused before the opener's list is asked.
        const QStringList expectedLooks =
            stored ? QStringList{QStringLiteral("0A1B2C3E")}
                   : QStringList{QStringLiteral("0A1B2C3D"), QStringLiteral("0A1B2C3E")};
        QCOMPARE(looked, expectedLooks);
    }

    // A refused transponder stays on the antenna while the clerk reads the box that names its
    // pigeon. Closed with OK, Enter or Escape, the box does not come back for the same tag read
    // again and again, so one Escape ends the dialog; after a key pressed in the dialog the same
    // tag is refused anew, and so is another tag.
    void refusedTagLeftOnTheAntenna_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("answer");
        for (const QString& engine : test::engines())
            for (const char* answer : {"OK", "Enter", "Escape"})
                QTest::newRow(qPrintable(engine + " " + answer)) << engine << QString(answer);
    }
    void refusedTagLeftOnTheAntenna() {
        QFETCH(QString, engine);
        QFETCH(QString, answer);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        // Two owners and two pigeons, so that the text of a box tells which tag was refused.
        temp_->db().run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) "
                                       "VALUES (5, 0, 'PEETERS', 'Jan'), (6, 0, 'MAES', 'An')"));
        temp_->db().run(
            QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, RingCode, "
                           "Ringcompleet, ELCode) VALUES "
                           "(1, 5, 'BE', '08', '1234567', 'BE08-1234567', '0A1B2C3D'), "
                           "(2, 6, 'NL', '09', '7654321', 'NL09-7654321', '0A1B2C3E')"));
        test::PtyDevice device;
        device.mapAsComPort(1);
        QByteArray onAntenna("0A1B2C3D");
        // Reads onAntenna afresh at each request, so changing the variable later is like putting
        // another tag on the antenna.
        device.answer(ReadRequest, [&](int) { return antennaReply(onAntenna); });
        frmELBadge dialog;
        guard(dialog);

        QStringList boxes; // the refusals as the clerk read them
        const auto boxShown = [] {
            // The dialog is modal as well, so the type is checked and not just whether a modal
            // window is up.
            return qobject_cast<FrmMsgBox*>(QApplication::activeModalWidget()) != nullptr;
        };
        // Reads the next refusal box and closes it as the row says, then goes on.
        const auto readBox = [&](std::function<void()> then) {
            test::whenModal([&, then](QWidget* modal) {
                auto* box = qobject_cast<FrmMsgBox*>(modal);
                if (!box) {
                    // Some other window came up where a refusal was expected; ending the dialog
                    // lets the checks after exec() report it.
                    dialog.reject();
                    return;
                }
                // Read before the box is closed. simplified() turns the line breaks into single
                // spaces, so the text can be searched as one line.
                boxes << box->label->text().simplified();
                if (answer == QLatin1String("OK"))
                    QTest::mouseClick(box->cmdOK, Qt::LeftButton);
                else
                    test::strikeKey(answer == QLatin1String("Enter") ? Qt::Key_Return
                                                                     : Qt::Key_Escape);
                then();
            });
        };
        // Once the antenna has been asked three more times (or a box is up again): whether the
        // dialog stayed quiet meanwhile.
        const auto afterThreeReadings = [&](bool* quiet, std::function<void()> then) {
            // With 2 requests seen so far, the wait ends at 5. The number is copied into the
            // condition, as this function has returned by the time it is tested.
            const int seen = device.requests();
            whenTrue(
                &dialog, [&, seen] { return device.requests() >= seen + 3 || boxShown(); },
                [&, quiet, then] {
                    *quiet = !boxShown() && dialog.isVisible();
                    // A box came back too early: it is closed before the dialog below it, so that
                    // exec() returns and the quiet flag fails the test.
                    if (!*quiet) {
                        test::strikeKey(Qt::Key_Escape); // the box
                        dialog.reject();
                        return;
                    }
                    then();
                });
        };
        bool quietAfterFirst = false;
        bool quietAfterOther = false;
        // The dialog is the first modal window and is used up here. Waiting with readBox() at once
        // would meet the dialog instead of a box and reject it. From here the steps are: box for
        // the first tag, quiet, a key, the same box again, another tag, its box, quiet, Escape.
        test::whenModal([&](QWidget*) { // the dialog is up
            readBox([&] {
                afterThreeReadings(&quietAfterFirst, [&] {
                    // Counts as a key pressed in the dialog but adds nothing to the code box, so
                    // no typed code gets in the way.
                    test::strikeKey(Qt::Key_Backspace); // the clerk acts in the dialog
                    readBox([&] {
                        // Changed with no key pressed in the dialog: a different tag must be
                        // refused by itself.
                        onAntenna = "0A1B2C3E";
                        readBox([&] {
                            afterThreeReadings(&quietAfterOther,
                                               [] { test::strikeKey(Qt::Key_Escape); });
                        });
                    });
                });
            });
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(quietAfterFirst);
        QVERIFY(quietAfterOther);
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(ScreenExchange.PassValue2.toString(), Untouched);
        // Two boxes for the first tag, before and after the key, and one for the other tag. A
        // fourth would mean that a quiet spell was broken.
        QCOMPARE(boxes.size(), 3);
        QVERIFY2(boxes[0].contains(QLatin1String("Pigeon BE08-1234567, owner PEETERS Jan")),
                 qPrintable(boxes[0]));
        QCOMPARE(boxes[1], boxes[0]);
        QVERIFY2(boxes[2].contains(QLatin1String("Pigeon NL09-7654321, owner MAES An")),
                 qPrintable(boxes[2]));
    }

    void cancelDuringWait_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel button") << false;
    }
    void cancelDuringWait() {
        QFETCH(bool, escape);
        test::PtyDevice device;
        device.mapAsComPort(1);
        frmELBadge dialog;
        guard(dialog);
        device.answer(ReadRequest, [&](int) {
            // The delay puts the cancel well after the request has gone out, so it meets a dialog
            // that is waiting for the antenna. Escape is sent to the code box, where the clerk's
            // keys would go.
            QTimer::singleShot(100, &dialog, [&] {
                if (escape)
                    QTest::keyClick(dialog.txtBadge, Qt::Key_Escape);
                else
                    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
            });
            return QByteArray(); // the antenna stays silent
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(ScreenExchange.PassValue2.toString(), Untouched);
        QVERIFY(!dialog.CommAntenna->portOpen());
        // A reply arriving after the close is never read.
        device.send(antennaReply("0A1B2C3D"));
        // Gives the event loop time to deliver the late reply. The dialog object still exists
        // here, so it is the closed port that keeps the reply out.
        QTest::qWait(50);
        QCOMPARE(ScreenExchange.PassValue2.toString(), Untouched);
    }

    void storedSettingsUsed() {
        test::PtyDevice device;
        device.mapAsComPort(3);
        // Poort counts from 0, so "2" means COM3, the port the device is mapped to above.
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Poort"), QStringLiteral("2"));
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Settings"),
                           QStringLiteral("19200,N,8,2"));
        QString lineSeen;
        device.answer(ReadRequest, [&](int) {
            lineSeen = device.lineSettings();
            return antennaReply("ABCDEF01");
        });
        frmELBadge dialog;
        guard(dialog);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The request arriving on COM3 shows that the stored port was used; this shows that the
        // stored speed and stop bits were as well.
        QCOMPARE(lineSeen, QStringLiteral("19200,N,8,2"));
    }

    void unusableSettingsCancel_data() {
        QTest::addColumn<QString>("poort");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("mapDevice");
        QTest::addColumn<QString>("message");
        QTest::newRow("settings text") << "0"
                                       << "9600;N;8;1" << true << ConfigMessage;
        QTest::newRow("empty settings") << "0"
                                        << "" << true << ConfigMessage;
        // Counted from 0, "8" is COM9. The settings text is valid here, so the port number alone
        // is at fault.
        QTest::newRow("port 9") << "8"
                                << "9600,N,8,1" << true << ConfigMessage;
        QTest::newRow("port not a number") << "x"
                                           << "9600,N,8,1" << true << ConfigMessage;
        // Port and settings are both valid in this row, so the message must name the missing
        // device and not the configuration.
        QTest::newRow("device missing")
            << "0"
            << "9600,N,8,1" << false
            << cannotOpenMessage(QStringLiteral("/dev/kdt-no-such-device"),
                                 QStringLiteral("/dev/kdt-no-such-device does not exist"));
    }
    void unusableSettingsCancel() {
        QFETCH(QString, poort);
        QFETCH(QString, settings);
        QFETCH(bool, mapDevice);
        QFETCH(QString, message);
        test::PtyDevice device;
        if (mapDevice)
            device.mapAsComPort(1);
        else
            setComDevice(1, QStringLiteral("/dev/kdt-no-such-device"));
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Poort"), poort);
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Settings"), settings);
        MessageSeam::queueAnswers({MsgOk});
        frmELBadge dialog;
        guard(dialog);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(ScreenExchange.PassValue2.toString(), Untouched);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, message);
        QCOMPARE(asked[0].style, int(MsgExclamation));
        QCOMPARE(asked[0].title, QStringLiteral("Subscriptions"));
        QVERIFY(!dialog.CommAntenna->portOpen());
        // Where a device was mapped, the dialog must give up before a request is sent to it.
        QVERIFY(device.received().isEmpty());
    }

    void busyPortCancels() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        // Keeps COM1 open for the whole test, so the dialog finds the port taken. Its own opening
        // is checked first, or the dialog could fail for another reason.
        SerialPort holder;
        QCOMPARE(holder.openWith(1, QStringLiteral("9600,N,8,1")), int(SerialPort::NoError));
        MessageSeam::queueAnswers({MsgOk});
        frmELBadge dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(MessageSeam::asked().size(), 1);
        // Only the beginning is compared, because the cause after the colon is not fixed by this
        // test. The single arg() fills both places marked %1 with the device path.
        QVERIFY2(MessageSeam::asked()[0].message.startsWith(
                     QStringLiteral("The device on COM1: (%1) cannot be opened.\r%1: ")
                         .arg(device.path())),
                 qPrintable(MessageSeam::asked()[0].message));
    }

    // A code typed into the code box is taken as if read, with the same checks.
    void typedCode() {
        temp_->db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, Landcode, RingCode, ELCode) "
                                       "VALUES (1, 'B', '1', 'AAAA0000')"));
        test::PtyDevice device;
        device.mapAsComPort(1);
        frmELBadge dialog;
        guard(dialog);
        dialog.setTransponderInList([](const QString& code) {
            return code == QLatin1String("BBBB0000")
                       ? std::optional(TransponderHolder{"BE26-777", "MAES An"})
                       : std::nullopt;
        });
        device.answer(ReadRequest, [&](int n) {
            // One code that is stored, one that the opener lists and one that is free, typed at
            // the first, second and third request. The guard on n keeps the index inside the
            // array.
            const char* typed[] = {"AAAA0000", "BBBB0000", "CCCC0000"};
            if (n <= 3)
                QTimer::singleShot(50, &dialog,
                                   [&dialog, text = QString::fromLatin1(typed[n - 1])] {
                                       // The box must be empty at each new request; a refused code
                                       // left standing would run together with the next one. The
                                       // text is captured by value, because the array is gone when
                                       // the timer fires.
                                       QCOMPARE(dialog.txtBadge->text(), QString());
                                       QTest::keyClicks(dialog.txtBadge, text);
                                   });
            return QByteArray();
        });
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("CCCC0000"));
        // One request at the start and one after each of the two refusals.
        QCOMPARE(device.requests(), 3);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        // The order follows the typing: the stored code gets the database's message, the listed
        // code the opener's.
        QVERIFY(asked[0].message.startsWith(QLatin1String("There is already a pigeon")));
        QVERIFY(asked[1].message.startsWith(QLatin1String("The transponder is already in use")));
    }

    void lostLineEndsDialog() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        frmELBadge dialog;
        guard(dialog);
        device.answer(ReadRequest, [&](int) {
            // The device goes away 50 ms after the request, while the dialog is waiting, so the
            // loss has to be noticed without a reply or a key.
            QTimer::singleShot(50, &device, [&] { device.vanish(); });
            return QByteArray();
        });
        MessageSeam::queueAnswers({MsgOk});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(ScreenExchange.PassValue2.toString(), Untouched);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message, unpluggedMessage(device.path()));
    }

    // An antenna that does not answer within the time-out (seconds) is told in the dialog, which
    // waits on: a tag read late or a code typed is still taken.
    void silentAntennaToldInTheDialog_data() {
        QTest::addColumn<bool>("antennaAnswersLate");
        QTest::newRow("a code typed") << false;
        QTest::newRow("the antenna answers late") << true;
    }
    void silentAntennaToldInTheDialog() {
        QFETCH(bool, antennaAnswersLate);
        test::PtyDevice device;
        device.mapAsComPort(1);
        // One second, stored before the dialog is made, keeps the wait for the notice short.
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("TimeOut"),
                           QStringLiteral("1"));
        frmELBadge dialog;
        guard(dialog);
        bool quietAtFirst = false;
        QString portLine;
        QString notice;
        // Taken when the request arrives: the notice must still be hidden then, and the port line
        // already filled in.
        connect(&device, &test::PtyDevice::requestSeen, &dialog, [&] {
            quietAtFirst = !dialog.lblNoAnswer->isVisible();
            portLine = dialog.lblPort->text();
        });
        device.answer(ReadRequest, [](int) { return QByteArray(); });
        whenTrue(
            &dialog, [&] { return dialog.lblNoAnswer->isVisible(); },
            [&] {
                notice = dialog.lblNoAnswer->text();
                // The time-out has passed but the dialog must still be reading, otherwise a late
                // tag would find nobody listening.
                QVERIFY(dialog.isReading());
                // Both ways give the same code, one in capitals from the antenna and one typed in
                // small letters, so a single check at the end serves both rows.
                if (antennaAnswersLate)
                    device.send(antennaReply("5A5A0002"));
                else
                    QTest::keyClicks(dialog.txtBadge, QStringLiteral("5a5a0002"));
            });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(quietAtFirst);
        QCOMPARE(portLine, QStringLiteral("Port: COM1: (%1)").arg(device.path()));
        QCOMPARE(notice, QStringLiteral("The antenna does not answer on COM1: (%1).\nCheck that it "
                                        "is plugged in and switched on. The dialog goes on waiting "
                                        "for a transponder or a typed code.")
                             .arg(device.path()));
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("5A5A0002"));
        // The notice stays inside the dialog; a message box here would stop the clerk from going
        // on.
        QVERIFY(MessageSeam::asked().isEmpty());
    }
};

KDT_TEST_MAIN(TestAntenna)
#include "tst_antenna.moc"
