// The antenna dialog against the device simulator kdt-devsim, as staff use it for training.
#include "core/ProgramState.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestSupport.h"
#include "transponders/frmELBadge.h"
#include "ui/ShowMessage.h"

#include <QLineEdit>
#include <QTimer>

using namespace kdt;

// Every test maps a freshly started simulator to COM1 and then blocks in the dialog's exec().
// Whatever must happen while the dialog is open, such as a key press, a stop or a reject,
// therefore has to be put on a timer before exec() is called.
class TestAntennaSimulator : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDatabase> temp_;

private slots:
    void init() {
        test::clearSettings();
        MessageSeam::reset();
        // 99 and "untouched" are neither a result nor a code that these tests expect from the
        // dialog, so a later comparison can tell a slot the dialog wrote from one it left alone.
        ScreenExchange.DialogResult = 99;
        ScreenExchange.PassValue2 = QStringLiteral("untouched");
        temp_ = std::make_unique<test::TempDatabase>(QStringLiteral("sqlite"));
        Database::setCurrent(&temp_->db());
    }
    void cleanup() {
        // The current database is a pointer into temp_, so it is unset before temp_ is destroyed;
        // the other order would leave it dangling.
        Database::setCurrent(nullptr);
        temp_.reset();
    }

    void replies_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("taken");
        QTest::newRow("good") << QStringList{"--code", "5A5A0001"} << true;
        QTest::newRow("14th and 15th byte")
            << QStringList{"--code", "5A5A0001", "--extra", "2"} << true;
        QTest::newRow("split reply") << QStringList{"--code", "5A5A0001", "--split", "150"} << true;
        QTest::newRow("wrong check byte")
            << QStringList{"--code", "5A5A0001", "--bad-check"} << false;
        QTest::newRow("byte 10 changed")
            << QStringList{"--code", "5A5A0001", "--corrupt", "10"} << false;
        // Both --code-hex rows give eight bytes, as many as "5A5A0001" has characters, so the
        // refusal rests on the content of the code and not on its length.
        QTest::newRow("NUL in the code") << QStringList{"--code-hex", "0041424344454647"} << false;
        QTest::newRow("control characters and quotes in the code")
            << QStringList{"--code-hex", "1b0d0a2727203b20"} << false;
        QTest::newRow("silent") << QStringList{"--silent"} << false;
    }
    void replies() {
        QFETCH(QStringList, options);
        QFETCH(bool, taken);
        test::Simulator antenna;
        QString error;
        QVERIFY2(antenna.start(QStringList{"antenna"} + options, &error), qPrintable(error));
        setComDevice(1, antenna.path());
        frmELBadge dialog;
        // A reply that is not taken leaves the dialog waiting: Escape ends it.
        QTimer::singleShot(taken ? 60000 : 1000, &dialog,
                           [&dialog] { QTest::keyClick(dialog.txtBadge, Qt::Key_Escape); });
        const int result = dialog.exec();
        QCOMPARE(result, taken ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(taken ? 0 : -1));
        QCOMPARE(ScreenExchange.PassValue2.toString(),
                 taken ? QStringLiteral("5A5A0001") : QStringLiteral("untouched"));
        // This dialog drops a bad reply without a message box, so the list stays empty for the
        // refused rows too.
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // A reply whose code is no transponder code is dropped and the dialog waits on; when it is
    // active again its new request's good reply is taken.
    void droppedThenTaken() {
        test::Simulator antenna;
        QString error;
        // The second code is the ASCII spelling of the expected one: 35 41 35 41 30 30 30 31 reads
        // "5A5A0001".
        QVERIFY2(
            antenna.start({"antenna", "--code-hex", "0041424344454647,3541354130303031"}, &error),
            qPrintable(error));
        setComDevice(1, antenna.path());
        frmELBadge dialog;
        bool waitedOn = false;
        auto* poll = new QTimer(&dialog);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [&] {
            // The first reply has been handled once a reading has run and ended.
            if (dialog.isVisible() && !dialog.isReading() && MessageSeam::asked().isEmpty()) {
                // The poll stops before qWait, which runs the event loop and would otherwise let
                // this handler start again inside itself.
                poll->stop();
                QTest::qWait(100);
                waitedOn = dialog.isVisible() &&
                           ScreenExchange.PassValue2.toString() == QLatin1String("untouched");
                // The activation is sent straight to the dialog, so the new request does not
                // depend on the window system moving the focus.
                QEvent activate(QEvent::WindowActivate);
                QApplication::sendEvent(&dialog, &activate);
            }
        });
        QObject::connect(&dialog, &QDialog::finished, poll, &QTimer::stop);
        // Starts polling once the first reading is under way.
        auto* start = new QTimer(&dialog);
        // Two timers are needed because isReading() is also false before the first reading starts;
        // polling from the outset could take that moment for the end of the reading.
        start->setInterval(5);
        QObject::connect(start, &QTimer::timeout, [&] {
            if (dialog.isReading()) {
                start->stop();
                poll->start();
            }
        });
        start->start();
        QTimer::singleShot(60000, &dialog, [&dialog] { dialog.reject(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(waitedOn);
        QCOMPARE(ScreenExchange.PassValue2.toString(), QStringLiteral("5A5A0001"));
    }

    // The simulator ends while the dialog waits: the line is lost, the dialog says so and ends.
    void simulatorStopped() {
        test::Simulator antenna;
        QString error;
        QVERIFY2(antenna.start({"antenna", "--silent"}, &error), qPrintable(error));
        setComDevice(1, antenna.path());
        frmELBadge dialog;
        // The 300 ms let the dialog open and begin waiting, so that the line is lost during the
        // wait and not before it.
        QTimer::singleShot(300, &dialog, [&antenna] { antenna.stop(); });
        QTimer::singleShot(60000, &dialog, [&dialog] { dialog.reject(); });
        MessageSeam::queueAnswers({MsgOk});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("The device on COM1: (%1) was unplugged.\r\rPlug it in again, "
                                "then open this dialog again.")
                     .arg(antenna.path()));
    }
};

KDT_TEST_MAIN(TestAntennaSimulator)
#include "tst_antenna_sim.moc"
