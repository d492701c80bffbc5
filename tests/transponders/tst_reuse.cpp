// Transponder reuse: the reuse dialog against a device on a pseudo-terminal, then the freeing of
// the transponder in the database, on both engines.
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "serial/AntennaExchange.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "subscriptions/mdiBack.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PtyDevice.h"
#include "tests/support/Simulator.h"
#include "transponders/ReuseTransponder.h"
#include "transponders/frmReuse.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>
#include <memory>

using namespace kdt;

namespace {

// Tests compare everything the device received with these four bytes, so a second scan request
// would fail them as surely as a wrong one.
const QByteArray ScanRequest("\x1b\x41\x45\xa1", 4);

// Builds a well-formed reply of 12 bytes for an 8-byte code: 3 lead bytes, the code at indexes 3
// to 10, and at index 11 the check byte, computed by the program's own checkSum over the 11 bytes
// before it.
QByteArray scanReply(const QByteArray& code,
                     const QByteArray& lead = QByteArray("\x10\x20\x30", 3)) {
    QByteArray reply = lead + code;
    reply.append(char(Antenna::checkSum(reply)));
    return reply;
}

// Acts on the reuse dialog once it is shown and scanning (its waits block the test's stack).
void whenScanning(std::function<void(frmReuse*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* dialog = qobject_cast<frmReuse*>(QApplication::activeModalWidget());
        if (dialog && dialog->isScanning()) {
            // Stopped before the action runs, because an action may process events itself, as the
            // silent antenna test does, and a running timer would then start it a second time.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
    // Ends a run in which the dialog never scans, by closing whatever is modal. The poll timer is
    // the context object, so once it has been deleted after a successful action this call no
    // longer fires.
    QTimer::singleShot(60000, timer, [timer] {
        if (auto* modal = QApplication::activeModalWidget())
            modal->close();
        timer->deleteLater();
    });
}

const QString Code = QStringLiteral("0A1B2C3D");

} // namespace

// Each test picks its database with useDatabase, prepares the device or the keys, in most cases
// queues one answer per expected message box, and then calls runTransponderReuse, which blocks
// until the whole exchange is over. The outcome is read afterwards from the list of boxes asked,
// from ScreenExchange and from the two pigeons' rows. The code typed from the menu is the
// exception: there the real boxes are shown and answered by key.
class TestReuse : public test::GuiTestBase {
    Q_OBJECT
    std::unique_ptr<test::TempDatabase> temp_;
    // Stands for the antenna on COM1 and is made anew for each test, so the received bytes and the
    // request count start from nothing. Tests that need another device map COM1 again themselves.
    std::unique_ptr<test::PtyDevice> device_;

    // Not part of init(), because the engine differs from row to row. If the database did not come
    // up, it returns before the inserts, and KDT_VERIFY_DB in the engine-driven tests then looks
    // at the same temp_.
    void useDatabase(const QString& engine) {
        temp_ = std::make_unique<test::TempDatabase>(engine);
        Database::setCurrent(&temp_->db());
        if (!temp_->ok())
            return;
        temp_->db().run(QStringLiteral(
            "INSERT INTO Status (IDStatus, Status, StatusKort) VALUES (6, 'Breeding loft', 'B')"));
        // Pigeon 1 carries Code with status 2 (LOST), and pigeon 2 carries FFFF0000 with status 1
        // (ACTIVE). Whichever one a test frees, the other serves as the check that nothing else
        // changed.
        temp_->db().run(
            QStringLiteral("INSERT INTO Duiven (IDDuif, Landcode, RingCode, ELCode, IDstatus) "
                           "VALUES (1, 'B', '1234567', ?, 2), (2, 'NL', '7654321', 'FFFF0000', 1)"),
            {Code});
    }
    // A NULL column and an empty one both come out as an empty string, so comparing with QString()
    // accepts either form of a freed transponder.
    QString elCode(int id) {
        return temp_->db()
            .scalar(QStringLiteral("SELECT ELCode FROM Duiven WHERE IDDuif = ?"), {id})
            .toString();
    }
    int status(int id) {
        return temp_->db()
            .scalar(QStringLiteral("SELECT IDstatus FROM Duiven WHERE IDDuif = ?"), {id})
            .toInt();
    }

private slots:
    void init() {
        GuiTestBase::init();
        // Fresh slots keep a code or result left by the previous test from satisfying this one's
        // comparisons.
        ScreenExchange = ScreenExchangeSlots();
        device_ = std::make_unique<test::PtyDevice>();
        device_->mapAsComPort(1);
    }
    void cleanup() {
        device_.reset();
        // Unset while temp_ still exists, since the current database points into it.
        Database::setCurrent(nullptr);
        temp_.reset();
        GuiTestBase::cleanup();
    }

    void statusList() {
        useDatabase(QStringLiteral("sqlite"));
        frmReuse dialog;
        QStringList shown;
        QList<int> values;
        for (int i = 0; i < dialog.lstStatus->count(); ++i) {
            shown << dialog.lstStatus->itemText(i);
            values << dialog.lstStatus->itemData(i).toInt();
        }
        // The stored 'Breeding loft' is shown in capitals, and the names after the first entry are
        // in alphabetical order. Position and id therefore differ: SOLD is at index 5 but has id
        // 4, which is why the status has to be taken from the item data.
        QCOMPARE(shown, (QStringList{"NO CHANGE OF THE STATUS", "ACTIVE", "BREEDING LOFT", "DEAD",
                                     "LOST", "SOLD", "WITHDRAWN"}));
        QCOMPARE(values, (QList<int>{-1, 1, 6, 3, 2, 4, 5}));
        QCOMPARE(dialog.lstStatus->currentIndex(), 0);
    }

    // The operator picks a status (or none), places the transponder, confirms; the pigeon that
    // carried it is freed, its status set by id, and nothing else changes.
    void reuseFreesTransponder_data() {
        QTest::addColumn<QString>("engine");
        // Counted from index 0, where the list starts: 2 presses reach BREEDING LOFT (id 6) and 5
        // reach SOLD (id 4). With 0 presses the entry with value -1 stays chosen and pigeon 1
        // keeps its status 2.
        QTest::addColumn<int>("downPresses");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QString>("done");
        const QString freed =
            QStringLiteral("The transponder %1 is free: the pigeon B 1234567 no longer carries it")
                .arg(Code);
        for (const QString& engine : test::engines()) {
            QTest::newRow(qPrintable(engine + " no change"))
                << engine << 0 << "NO CHANGE OF THE STATUS" << 2
                << freed + "; its status is unchanged.";
            QTest::newRow(qPrintable(engine + " breeding loft"))
                << engine << 2 << "BREEDING LOFT" << 6
                << freed + ", and its status is now BREEDING LOFT.";
            QTest::newRow(qPrintable(engine + " sold"))
                << engine << 5 << "SOLD" << 4 << freed + ", and its status is now SOLD.";
        }
    }
    void reuseFreesTransponder() {
        QFETCH(QString, engine);
        QFETCH(int, downPresses);
        QFETCH(QString, statusText);
        QFETCH(int, expectedStatus);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        whenScanning([&](frmReuse* dialog) {
            QCOMPARE(dialog->panScan->text(), QStringLiteral("Scanning for transponder ..."));
            // The status is chosen before the reply is sent, because a good reply ends the dialog
            // and its selection is what counts.
            for (int i = 0; i < downPresses; ++i)
                QTest::keyClick(dialog->lstStatus, Qt::Key_Down);
            device_->send(scanReply(Code.toLatin1()));
        });
        // The first answer confirms the reuse, the second closes the box that reports what was
        // done.
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        // Exactly one request went out: the good reply ended the scanning.
        QCOMPARE(device_->received(), ScanRequest);
        QCOMPARE(ScreenExchange.PassValue2.toString(), Code);
        QCOMPARE(ScreenExchange.StatusText, statusText);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].message, QStringLiteral("\rB 1234567\rStatus : ") + statusText +
                                       "\r\rReuse the transponder ?");
        QCOMPARE(asked[0].style, int(MsgOkCancel | MsgExclamation));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        // The dialog has closed: the box tells what was done.
        QTEST(asked[1].message, "done");
        QCOMPARE(asked[1].style, int(MsgInformation));
        QCOMPARE(asked[1].title, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(elCode(1), QString());
        QCOMPARE(status(1), expectedStatus);
        QCOMPARE(elCode(2), QStringLiteral("FFFF0000"));
        QCOMPARE(status(2), 1);
    }

    void cancelledConfirmationChangesNothing_data() { test::addEngineRows(); }
    void cancelledConfirmationChangesNothing() {
        QFETCH(QString, engine);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        whenScanning([&](frmReuse* dialog) {
            // Chooses ACTIVE, id 1, which differs from pigeon 1's status 2, so an update made in
            // spite of the cancel would show in the row.
            QTest::keyClick(dialog->lstStatus, Qt::Key_Down);
            device_->send(scanReply(Code.toLatin1()));
        });
        // One answer is enough: after Cancel there is no second box to report a result.
        MessageSeam::queueAnswers({MsgCancel});
        runTransponderReuse(nullptr);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(elCode(1), Code);
        QCOMPARE(status(1), 2);
    }

    void escapeWhileScanningChangesNothing() {
        useDatabase(QStringLiteral("sqlite"));
        whenScanning([](frmReuse* dialog) { QTest::keyClick(dialog->lstStatus, Qt::Key_Escape); });
        runTransponderReuse(nullptr);
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(elCode(1), Code);
        QCOMPARE(status(1), 2);
    }

    void codeNoPigeonCarries_data() { test::addEngineRows(); }
    void codeNoPigeonCarries() {
        QFETCH(QString, engine);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        // "12345678" is eight hexadecimal characters and gets a correct check byte, so the reply
        // is accepted and it is the search in the database that finds nothing.
        whenScanning([&](frmReuse*) { device_->send(scanReply("12345678")); });
        MessageSeam::queueAnswers({MsgOk});
        runTransponderReuse(nullptr);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(
            asked[0].message,
            QStringLiteral("There is no longer a pigeon with this transponder in the database !"));
        QCOMPARE(asked[0].style, int(MsgExclamation));
        QCOMPARE(elCode(1), Code);
    }

    // A wrong check byte gives the invalid message and a new scan; the reply of 12 bytes is
    // checked on its first 12 bytes when more arrive.
    void wrongCheckByteScansAgain() {
        useDatabase(QStringLiteral("sqlite"));
        QByteArray bad = scanReply(Code.toLatin1());
        // Index 11 is the check byte, after 3 lead and 8 code bytes. Adding one makes it wrong
        // while the code itself stays intact.
        bad[11] = char(bad[11] + 1);
        // n is the number of the request, starting at 1. The second reply is 14 bytes long, the
        // valid 12 and two more, so a check byte taken from the end of the data would not match.
        device_->answer(ScanRequest, [&](int n) {
            return n == 1 ? bad : scanReply(Code.toLatin1()) + QByteArray("\x99\x98", 2);
        });
        // In order: the invalid message, the confirmation and the final report.
        MessageSeam::queueAnswers({MsgOk, MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        QCOMPARE(device_->requests(), 2);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].message, QStringLiteral("Invalid transponder or no transponder found !"));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        QVERIFY(asked[1].message.endsWith(QLatin1String("Reuse the transponder ?")));
        QCOMPARE(elCode(1), QString());
    }

    // A reply with a good check byte whose code is not 8 hexadecimal characters is dropped like
    // a wrong check byte: the invalid message and a new scan, whose good reply is taken.
    void codeNotHexScansAgain_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("code");
        for (const QString& engine : test::engines()) {
            // The length is given explicitly because the code starts with a NUL; built from the
            // bare literal, the byte array would end there and be empty.
            QTest::newRow(qPrintable(engine + " NUL"))
                << engine << QByteArray("\x00\x41\x42\x43\x44\x45\x46\x47", 8);
            QTest::newRow(qPrintable(engine + " control characters and quotes"))
                << engine << QByteArray("\x1b\x0d\x0a\x27\x27\x20\x3b\x20", 8);
            QTest::newRow(qPrintable(engine + " letters beyond F"))
                << engine << QByteArray("XYZ12345");
        }
    }
    void codeNotHexScansAgain() {
        QFETCH(QString, engine);
        QFETCH(QByteArray, code);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        // scanReply computes a correct check byte for the bad code as well, so just the content of
        // the code can cause the second scan.
        device_->answer(ScanRequest,
                        [&](int n) { return scanReply(n == 1 ? code : Code.toLatin1()); });
        MessageSeam::queueAnswers({MsgOk, MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        QCOMPARE(device_->requests(), 2);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].message, QStringLiteral("Invalid transponder or no transponder found !"));
        QVERIFY(asked[1].message.endsWith(QLatin1String("Reuse the transponder ?")));
        QCOMPARE(ScreenExchange.PassValue2.toString(), Code);
        QCOMPARE(elCode(1), QString());
        QCOMPARE(elCode(2), QStringLiteral("FFFF0000"));
    }

    // The line settings written by hand in the settings file, with or without quotes: the
    // dialog opens the port with them and scans.
    void handWrittenSettingsFile_data() {
        QTest::addColumn<QByteArray>("settingsLine");
        QTest::newRow("unquoted") << QByteArray("Settings=19200,N,8,2");
        QTest::newRow("quoted") << QByteArray("Settings=\"19200,N,8,2\"");
    }
    void handWrittenSettingsFile() {
        QFETCH(QByteArray, settingsLine);
        useDatabase(QStringLiteral("sqlite"));
        // The file names the COM1 device itself, so that Poort=0 leads to the pseudo-terminal
        // together with the hand-written line settings.
        test::writeSettingsFile("[Dralen]\nPoort=0\n" + settingsLine +
                                "\nCOM1=" + device_->path().toLocal8Bit() + "\n");
        QString lineSeen;
        device_->answer(ScanRequest, [&](int) {
            // Read while the request is being answered, when the dialog has the port open with its
            // own settings; by the time runTransponderReuse returns, the dialog is finished with
            // the line.
            lineSeen = device_->lineSettings();
            return scanReply(Code.toLatin1());
        });
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        QCOMPARE(lineSeen, QStringLiteral("19200,N,8,2"));
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked[0].message.endsWith(QLatin1String("Reuse the transponder ?")));
        QCOMPARE(elCode(1), QString());
    }

    void splitReplyAndLeadBytes() {
        useDatabase(QStringLiteral("sqlite"));
        // The lead bytes include a NUL and 0x1b, the byte a scan request starts with, so the reply
        // must be taken by position and not by searching or as a C string.
        const QByteArray reply = scanReply(Code.toLatin1(), QByteArray("\xff\x00\x1b", 3));
        device_->answer(ScanRequest, [&](int) {
            // The first 5 bytes hold the lead and two characters of the code; the other 7 follow
            // 200 ms later. The dialog has to keep the first part and join the second to it. The
            // lambda refers to reply, which lives until runTransponderReuse has returned.
            QTimer::singleShot(200, device_.get(), [&] { device_->send(reply.mid(5)); });
            return reply.left(5);
        });
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        QCOMPARE(ScreenExchange.PassValue2.toString(), Code);
        QCOMPARE(elCode(1), QString());
    }

    void typedCodeTaken() {
        useDatabase(QStringLiteral("sqlite"));
        whenScanning([](frmReuse* dialog) {
            QTest::keyClick(dialog->lstStatus, Qt::Key_Down);
            dialog->txtBadge->setFocus();
            // No Enter is needed: the eighth character takes the code. The device stays silent, so
            // the code can have come from nowhere but the box.
            QTest::keyClicks(dialog->txtBadge, QStringLiteral("FFFF0000"));
        });
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        QCOMPARE(elCode(2), QString());
        QCOMPARE(status(2), 1); // ACTIVE has id 1
        QCOMPARE(elCode(1), Code);
    }

    // A clerk whose antenna fails types the code: F10 from the menu puts the keyboard on the
    // status list, one Tab on the code box (its purpose shown in it), and the eighth character
    // takes the code; Enter with no code or part of one says what is expected and the dialog
    // stays. The confirmation's Enter frees the transponder.
    void codeTypedFromTheMenu_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("way");
        // The three ways are: straight to the code box by Tab, Enter while the keyboard is still
        // on the status list, and Enter after four of the eight characters.
        for (const QString& engine : test::engines())
            for (const char* way : {"Tab", "Enter first", "Enter on part of a code"})
                QTest::newRow(qPrintable(engine + " " + way)) << engine << QString(way);
    }
    void codeTypedFromTheMenu() {
        QFETCH(QString, engine);
        QFETCH(QString, way);
        useDatabase(engine);
        KDT_VERIFY_DB(*temp_);
        mdiBack window;
        window.setEndAction([] {});
        window.showOnWorkArea();
        window.showMenu();
        // The keys below are meant for the active window, so the test waits for the menu window to
        // become active before striking F10.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList boxes; // every box the clerk read, as shown
        // Has to be armed before the key that opens the box, since the box blocks until it is
        // answered. simplified() turns the carriage returns and repeated spaces of the text into
        // single spaces, which lets the checks below match plain phrases.
        const auto answerNextBox = [&boxes] {
            test::whenModal([&boxes](QWidget* modal) {
                if (auto* box = qobject_cast<FrmMsgBox*>(modal))
                    boxes << box->label->text().simplified();
                test::strikeKey(Qt::Key_Return);
            });
        };
        // Where the keyboard is, by the control's name (the dialog is gone when it is looked at).
        const auto focusName = [] {
            QWidget* focus = QApplication::focusWidget();
            return focus ? focus->objectName() : QString();
        };
        QString focusOnOpening;
        QString focusAfterTab;
        QString placeholder;
        // Starts as true because the "Tab" way presses no Enter in the dialog and leaves it as it
        // is.
        bool stayedAfterEnter = true;
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmReuse*>(modal);
            // Another modal window is closed, so that the checks at the end fail instead of the
            // test waiting on it.
            if (!dialog) {
                modal->close();
                return;
            }
            focusOnOpening = focusName();
            placeholder = dialog->txtBadge->placeholderText();
            test::strikeKey(Qt::Key_Down); // ACTIVE
            // "Enter first" skips the Tab, so the code typed at the end must reach the code box
            // without the test moving the keyboard there.
            if (way != QLatin1String("Enter first")) {
                test::strikeKey(Qt::Key_Tab);
                focusAfterTab = focusName();
            }
            if (way != QLatin1String("Tab")) {
                // These four characters must not count towards the code typed later: if they
                // stayed in front of it, the eighth character would complete FFFFFFFF, which
                // neither pigeon carries.
                if (way == QLatin1String("Enter on part of a code"))
                    test::typeKeys(QStringLiteral("FFFF"));
                answerNextBox();
                test::strikeKey(Qt::Key_Return);
                // Evaluated after the hint box has been answered: the dialog must be visible and
                // again the active modal window, not just still in existence.
                stayedAfterEnter =
                    dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            }
            // The confirmation, once the code is taken, and then the box that says it is done
            // (found by its text: it may take the place the confirmation's box had).
            test::whenModal([&boxes](QWidget* modal) {
                if (auto* box = qobject_cast<FrmMsgBox*>(modal))
                    boxes << box->label->text().simplified();
                auto* done = new QTimer;
                done->setInterval(10);
                // Shared with the lambda because the timer goes on firing after this handler has
                // returned and its local variables are gone.
                auto seen = std::make_shared<int>(0);
                QObject::connect(done, &QTimer::timeout, [done, seen, &boxes] {
                    auto* box = qobject_cast<FrmMsgBox*>(QApplication::activeModalWidget());
                    if (!box || !box->isVisible() ||
                        !box->label->text().contains(QLatin1String("is free")))
                        return;
                    // Its keys reach it once it is the active window (a busy machine is slow).
                    if (QApplication::activeWindow() != box && ++*seen < 100)
                        return;
                    done->stop();
                    done->deleteLater();
                    boxes << box->label->text().simplified();
                    test::strikeKey(Qt::Key_Return);
                });
                // Started before the Return that closes the confirmation, because the report box
                // follows from that key and needs someone to answer it.
                done->start();
                test::strikeKey(Qt::Key_Return);
            });
            test::typeKeys(QStringLiteral("FFFF0000"));
        });
        test::strikeKey(Qt::Key_F10);
        // The results are looked at once no modal window is left, that is, after the dialog, the
        // confirmation and the report have all closed.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(focusOnOpening, QStringLiteral("lstStatus"));
        if (way != QLatin1String("Enter first"))
            QCOMPARE(focusAfterTab, QStringLiteral("txtBadge"));
        QCOMPARE(placeholder, QStringLiteral("or type the code here"));
        QVERIFY(stayedAfterEnter);
        // "Tab" sees the confirmation and the report; the other two ways see the hint about 8
        // characters before them.
        QCOMPARE(boxes.size(), way == QLatin1String("Tab") ? 2 : 3);
        if (way != QLatin1String("Tab"))
            QVERIFY2(boxes[0].startsWith(QLatin1String("A transponder code has 8 characters")),
                     qPrintable(boxes[0]));
        // Counted from the end, so it is the confirmation in each way: index 0 of 2 boxes or index
        // 1 of 3.
        const QString confirmation = boxes[boxes.size() - 2];
        QVERIFY2(confirmation.contains(QLatin1String("NL 7654321")), qPrintable(confirmation));
        QVERIFY2(boxes.last().startsWith(QLatin1String("The transponder FFFF0000 is free")),
                 qPrintable(boxes.last()));
        QCOMPARE(elCode(2), QString());
        QCOMPARE(status(2), 1); // ACTIVE
        QCOMPARE(elCode(1), Code);
    }

    void withSimulator() {
        useDatabase(QStringLiteral("sqlite"));
        test::Simulator antenna;
        QString error;
        // Joins in one reply what other tests try singly: lead bytes with a NUL and 0x1b, and
        // additional bytes after the check byte. The code belongs to pigeon 2, so here pigeon 1 is
        // the one that must stay as it was.
        QVERIFY2(antenna.start(
                     {"antenna", "--code", "FFFF0000", "--lead", "FF001B", "--extra", "3"}, &error),
                 qPrintable(error));
        // Takes COM1 away from the pseudo-terminal that init() mapped, so the simulator is the one
        // that answers.
        setComDevice(1, antenna.path());
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        runTransponderReuse(nullptr);
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QCOMPARE(elCode(2), QString());
        QCOMPARE(elCode(1), Code);
    }

    // With the port unusable the dialog does not scan, but a typed code is still taken: staff
    // work on when the antenna fails.
    void typedCodeWithUnusablePort() {
        useDatabase(QStringLiteral("sqlite"));
        setComDevice(1, QStringLiteral("/dev/kdt-no-such-device"));
        // In order: the message that the port cannot be opened, the confirmation and the final
        // report.
        MessageSeam::queueAnswers({MsgOk, MsgOk, MsgOk});
        test::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmReuse*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->panScan->text(),
                     QStringLiteral("The device on COM1: (/dev/kdt-no-such-device) cannot be "
                                    "opened."));
            dialog->txtBadge->setFocus();
            // Typed in small letters, yet PassValue2 is compared with Code in capitals: the dialog
            // has to convert it, or the code would not equal the stored one.
            QTest::keyClicks(dialog->txtBadge, QStringLiteral("0a1b2c3d"));
        });
        runTransponderReuse(nullptr);
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QCOMPARE(ScreenExchange.PassValue2.toString(), Code);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked[0].message.startsWith(
            QLatin1String("The device on COM1: (/dev/kdt-no-such-device) cannot be opened.")));
        QVERIFY(asked[1].message.endsWith(QLatin1String("Reuse the transponder ?")));
        QCOMPARE(elCode(1), QString());
    }

    // Unusable settings: the configuration message, "Configuration Error ..." and no scan; only
    // Escape ends the dialog.
    void configurationErrorWaitsForEscape() {
        useDatabase(QStringLiteral("sqlite"));
        // "fast" does not have the form of line settings such as 19200,N,8,2, and that alone makes
        // the configuration unusable; the device on COM1 is in order.
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Settings"),
                           QStringLiteral("fast"));
        MessageSeam::queueAnswers({MsgOk});
        QString statusLine;
        bool stillOpen = false;
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmReuse*>(modal);
            QVERIFY(dialog);
            QTest::qWait(100); // any scan would have started by now
            statusLine = dialog->panScan->text();
            // Noted before Escape is sent, since afterwards the dialog is closed in any case and
            // would tell nothing about the wait.
            stillOpen = dialog->isVisible() && !dialog->isScanning();
            QTest::keyClick(dialog->lstStatus, Qt::Key_Escape);
        });
        runTransponderReuse(nullptr);
        QVERIFY(stillOpen);
        QCOMPARE(statusLine, QStringLiteral("Configuration Error ..."));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message,
                 QStringLiteral("There is a problem with the Dralen Configuration !\r\r"
                                "Please check the settings from the main menu ..."));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        // Confirms from the device's side that no scan took place: not one byte reached it.
        QVERIFY(device_->received().isEmpty());
        QCOMPARE(elCode(1), Code);
    }

    // A silent antenna: the dialog names its port, says after the time-out that nothing answers
    // there, and scans on until Escape.
    void silentAntennaToldInTheDialog() {
        useDatabase(QStringLiteral("sqlite"));
        // A small time-out makes the notice appear well within the 10000 ms the test waits for it.
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("TimeOut"),
                           QStringLiteral("1"));
        // The same four bytes as ScanRequest. The literal is split because A and E are hexadecimal
        // digits and would otherwise be read as part of the \x1b escape.
        device_->answer(QByteArray("\x1b"
                                   "AE\xa1",
                                   4),
                        [](int) { return QByteArray(); });
        QString portLine;
        QString notice;
        bool scanningOn = false;
        whenScanning([&](frmReuse* dialog) {
            portLine = dialog->lblPort->text();
            // This wait processes events, so the dialog goes on scanning and can reach its
            // time-out while the action is still running.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->lblNoAnswer->isVisible(), 10000);
            notice = dialog->lblNoAnswer->text();
            // Read after the notice has appeared and before Escape, which shows that the time-out
            // does not end the scanning.
            scanningOn = dialog->isScanning();
            QTest::keyClick(dialog->lstStatus, Qt::Key_Escape);
        });
        runTransponderReuse(nullptr);
        QCOMPARE(portLine, QStringLiteral("Port: COM1: (%1)").arg(device_->path()));
        QVERIFY2(
            notice.startsWith(
                QStringLiteral("The antenna does not answer on COM1: (%1).").arg(device_->path())),
            qPrintable(notice));
        QVERIFY(scanningOn);
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        // The silence is told on the dialog's own label, without a box the operator would have to
        // answer.
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(elCode(1), Code);
    }
};

KDT_TEST_MAIN(TestReuse)
#include "tst_reuse.moc"
