// The serial port layer over a pseudo-terminal: the COM mapping, every byte value both ways,
// InputLen and InBufferCount, the error numbers of a failed opening, and a lost line.
#include "core/Settings.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "tests/support/PtyDevice.h"
#include "tests/support/TestEnvironment.h"

#include <QTimer>

using namespace kdt;

// Tests that open a line create the pseudo-terminal first, map it to a COM number in the settings
// and only then open the port, because the opening looks the device up by that number.
class TestSerial : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and data row, so a COM entry stored by one does
    // not carry over to the next.
    void init() { test::clearSettings(); }

    // Without a COM entry, port n falls back to ttyS(n-1): 1 gives /dev/ttyS0 and 8 gives
    // /dev/ttyS7. Numbers outside 1 to 8 give an empty path, and a stored entry replaces the
    // fallback.
    void comEntriesMapToDevices() {
        for (int port = 1; port <= 8; ++port)
            QCOMPARE(SerialPort::devicePath(port), QStringLiteral("/dev/ttyS%1").arg(port - 1));
        QCOMPARE(SerialPort::devicePath(0), QString());
        QCOMPARE(SerialPort::devicePath(9), QString());
        setComDevice(4, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(SerialPort::devicePath(4), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(Settings::value(QStringLiteral("Dralen"), QStringLiteral("COM4")),
                 QStringLiteral("/dev/ttyUSB0"));
    }

    void everyByteValuePassesBothWays() {
        test::PtyDevice device;
        device.mapAsComPort(2);
        SerialPort port;
        QCOMPARE(port.openWith(2, QStringLiteral("9600,N,8,1")), int(SerialPort::NoError));
        QVERIFY(port.portOpen());
        // The 256 values include NUL, CR, LF, Ctrl-C and the XON/XOFF characters, which a terminal
        // line in its usual mode would translate, act on or swallow. They arrive unchanged only if
        // the line is set to raw bytes.
        QByteArray all;
        for (int value = 0; value < 256; ++value)
            all.append(char(value));
        port.output(all);
        QTRY_COMPARE_WITH_TIMEOUT(device.received(), all, 10000);

        device.send(all);
        QVERIFY(port.waitUntil([&] { return port.inBufferCount() >= 256; }, 10000));
        QCOMPARE(port.inBufferCount(), 256);
        // With InputLen 1 each input() takes a single byte, so the loop runs 256 times and the
        // count falls by one each time until it reaches 0.
        port.setInputLen(1);
        QByteArray back;
        while (port.inBufferCount() != 0) {
            const QByteArray one = port.input();
            QCOMPARE(one.size(), 1);
            back += one;
        }
        QCOMPARE(back, all);
        QCOMPARE(port.input(), QByteArray()); // nothing waiting: empty, no block
        port.setPortOpen(false);
        QVERIFY(!port.portOpen());
        port.setPortOpen(false); // closing a closed port is harmless
    }

    void inBufferCountZeroDiscards() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        SerialPort port;
        QCOMPARE(port.openWith(1, QStringLiteral("9600,N,8,1")), 0);
        device.send("stale bytes");
        // All 11 bytes must have arrived before the discard; a late remainder would otherwise end
        // up in front of "new".
        QVERIFY(port.waitUntil([&] { return port.inBufferCount() >= 11; }, 10000));
        port.setInBufferCount(0);
        QCOMPARE(port.inBufferCount(), 0);
        device.send("new");
        QVERIFY(port.waitUntil([&] { return port.inBufferCount() >= 3; }, 10000));
        // InputLen 0 makes one input() call hand over everything that is waiting.
        port.setInputLen(0);
        QCOMPARE(port.input(), QByteArray("new"));
    }

    void openingFails_data() {
        QTest::addColumn<int>("portNumber");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<int>("error");
        QTest::newRow("port 0") << 0 << "9600,N,8,1" << true << int(SerialPort::BadPortNumber);
        QTest::newRow("port 9") << 9 << "9600,N,8,1" << true << int(SerialPort::BadPortNumber);
        QTest::newRow("parity X") << 1 << "9600,X,8,1" << true << int(SerialPort::BadSettings);
        QTest::newRow("4 data bits") << 1 << "9600,N,4,1" << true << int(SerialPort::BadSettings);
        QTest::newRow("no speed") << 1 << ",N,8,1" << true << int(SerialPort::BadSettings);
        QTest::newRow("three parts") << 1 << "9600,N,8" << true << int(SerialPort::BadSettings);
        QTest::newRow("missing device")
            << 1 << "9600,N,8,1" << false << int(SerialPort::DeviceMissing);
    }
    void openingFails() {
        QFETCH(int, portNumber);
        QFETCH(QString, settings);
        QFETCH(bool, mapped);
        QFETCH(int, error);
        test::PtyDevice device;
        // The rows with a bad number or bad settings keep a working device on COM1, so only the
        // value under test can cause the error. The last row has good values and a device path
        // that does not exist.
        setComDevice(1, mapped ? device.path() : QStringLiteral("/dev/kdt-none"));
        SerialPort port;
        QCOMPARE(port.openWith(portNumber, settings), error);
        QCOMPARE(port.error(), error);
        QVERIFY(!port.errorText().isEmpty());
        QVERIFY(!port.portOpen());
        // The same port opens once the settings are right.
        setComDevice(1, device.path());
        // The same SerialPort object is used again, so a failed opening must leave nothing behind
        // that blocks the next one. The small n also shows that the parity letter is taken in
        // either case.
        QCOMPARE(port.openWith(1, QStringLiteral("9600,n,8,1")), 0);
        QVERIFY(port.portOpen());
    }

    void busyDeviceRefused() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        SerialPort first;
        SerialPort second;
        QCOMPARE(first.openWith(1, QStringLiteral("9600,N,8,1")), 0);
        // Only a refusal is required here, not a particular error number. Once the first port is
        // closed, the refused object itself can open the device.
        QVERIFY(second.openWith(1, QStringLiteral("9600,N,8,1")) != 0);
        QVERIFY(!second.portOpen());
        first.setPortOpen(false);
        QCOMPARE(second.openWith(1, QStringLiteral("9600,N,8,1")), 0);
    }

    // A wait ends on incoming bytes, on wake(), on its time limit, and on a lost line.
    void waitsEnd() {
        test::PtyDevice device;
        device.mapAsComPort(1);
        SerialPort port;
        QCOMPARE(port.openWith(1, QStringLiteral("9600,N,8,1")), 0);
        bool woken = false;
        // The timer fires while waitUntil() is waiting, so the wait has to keep handling events.
        // Setting the flag sends no bytes; wake() is what makes the condition be looked at again.
        QTimer::singleShot(50, &port, [&] {
            woken = true;
            port.wake();
        });
        QVERIFY(port.waitUntil([&] { return woken; }));
        // The condition never holds, so the result is false once the 50 ms are over.
        QVERIFY(!port.waitUntil([] { return false; }, 50));
        QTimer::singleShot(50, &device, [&] { device.vanish(); });
        QVERIFY(port.waitUntil([&] { return port.lineLost(); }, 20000));
        // The closing may follow a little after the loss is reported, so it is polled for instead
        // of checked at once.
        QTRY_VERIFY(!port.portOpen());
        port.output("x"); // writing to a lost line is refused, not fatal
        QCOMPARE(port.error(), int(SerialPort::NotOpen));
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestSerial)
#include "tst_serial.moc"
