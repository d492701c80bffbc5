// The antenna dialog against the device simulator kdt-devsim, as staff use it for training.
#include "core/ProgramState.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestSupport.h"
#include "ui/PortSettings.h"
#include "ui/SerialPort.h"
#include "ui/ShowMessage.h"
#include "ui/frmELBadge.h"

#include <QLineEdit>
#include <QTimer>

using namespace kdt;

// Each test starts a simulator, points COM1 at it and runs the dialog with exec(); the outcome is
// read from the result, from ScreenExchange and from the messages MessageSeam recorded.
class TestAntennaSimulator : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDatabase> temp_;

private slots:
    void init() {
        test::clearSettings();
        MessageSeam::reset();
        // The dialog leaves 0 or -1 here, so 99 shows that nothing was written; "untouched" does
        // the same for the code.
        ScreenExchange.DialogResult = 99;
        ScreenExchange.PassValue2 = QStringLiteral("untouched");
        temp_ = std::make_unique<test::TempDatabase>(QStringLiteral("sqlite"));
        Database::setCurrent(&temp_->db());
    }
    void cleanup() {
        // The current database is a pointer into temp_, so it is cleared before temp_ is
        // destroyed.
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
        QTest::newRow("silent") << QStringList{"--silent"} << false;
    }
    void replies() {
        QFETCH(QStringList, options);
        QFETCH(bool, taken);
        test::Simulator antenna;
        QString error;
        QVERIFY2(antenna.start(QStringList{"antenna"} + options, &error), qPrintable(error));
        // With the settings cleared, the screens that open the port use port 1 (tst_dralen.cpp
        // checks this), so the simulator's path is stored for that port before the dialog is made.
        setComDevice(1, antenna.path());
        frmELBadge dialog;
        // A reply that is not taken leaves the dialog waiting: Escape ends it.
        QTimer::singleShot(taken ? 60000 : 1000, &dialog,
                           [&dialog] { QTest::keyClick(dialog.txtBadge, Qt::Key_Escape); });
        // exec() runs its own event loop, in which both the reply and the timer arrive. For a good
        // reply the 60 s Escape is just a guard: a dialog that missed the reply ends as Rejected
        // instead of hanging the test.
        const int result = dialog.exec();
        QCOMPARE(result, taken ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // Two scales are in use: exec() gives 1 or 0, DialogResult gives 0 for taken and -1 for
        // not taken.
        QCOMPARE(ScreenExchange.DialogResult, qint16(taken ? 0 : -1));
        QCOMPARE(ScreenExchange.PassValue2.toString(),
                 taken ? QStringLiteral("5A5A0001") : QStringLiteral("untouched"));
        // A damaged reply is passed over without a message; the dialog simply goes on waiting.
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // The simulator ends while the dialog waits: the line is lost, the dialog says so and ends.
    void simulatorStopped() {
        test::Simulator antenna;
        QString error;
        QVERIFY2(antenna.start({"antenna", "--silent"}, &error), qPrintable(error));
        setComDevice(1, antenna.path());
        frmELBadge dialog;
        // The dialog is the timer's context and is destroyed before antenna, which was declared
        // earlier, so the captured reference cannot outlive its object.
        QTimer::singleShot(300, &dialog, [&antenna] { antenna.stop(); });
        QTimer::singleShot(60000, &dialog, [&dialog] { dialog.reject(); });
        // The message comes up inside exec(), so its answer has to be queued beforehand.
        MessageSeam::queueAnswers({MsgOk});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        // The 60 s guard would also end in Rejected; the one recorded message is what proves that
        // the lost line was noticed.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QVERIFY(MessageSeam::asked()[0].message.startsWith(
            QLatin1String("There is a problem with the Dralen Configuration !")));
    }
};

KDT_TEST_MAIN(TestAntennaSimulator)
#include "tst_antenna_sim.moc"
