// The device exchanges without a screen: the antenna's two requests and the checks of their
// replies (check byte, and a code of 8 hexadecimal characters), one request and its wait over a
// pseudo-terminal, and the bytes of the clock upload.
#include "serial/AntennaExchange.h"
#include "serial/ClockExchange.h"
#include "serial/SerialPort.h"
#include "tests/support/PtyDevice.h"
#include "tests/support/TestEnvironment.h"

#include <QTimer>

using namespace kdt;

namespace {

// A reply of either exchange around `code`, with its check byte.
QByteArray replyAround(const Antenna::Exchange& exchange, const QByteArray& code) {
    QByteArray reply(exchange.replyLength - 1, '\x11');
    reply.replace(exchange.codeOffset, code.size(), code);
    reply.append(char(Antenna::checkSum(reply)));
    return reply;
}

const Antenna::Exchange& exchangeNamed(const QString& name) {
    return name == QLatin1String("reading") ? Antenna::reading() : Antenna::reuse();
}

} // namespace

class TestExchanges : public QObject {
    Q_OBJECT
private slots:
    void init() { test::clearSettings(); }

    void requests() {
        QCOMPARE(Antenna::reading().writes,
                 (QList<QByteArray>{QByteArray(1, '\x1b'), QByteArray(1, '\x03')}));
        QCOMPARE(Antenna::reading().replyLength, 13);
        QCOMPARE(Antenna::reuse().writes, QList<QByteArray>{QByteArray("\x1b\x41\x45\xa1", 4)});
        QCOMPARE(Antenna::reuse().replyLength, 12);
    }

    // What each exchange takes from a reply with a good check byte: only a code of 8 hexadecimal
    // characters. NUL, control characters, quotes and other letters are dropped like a wrong
    // check byte.
    void codeOfGoodCheckByte_data() {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("taken");
        for (const QString& exchange : {QStringLiteral("reading"), QStringLiteral("reuse")}) {
            auto row = [&](const char* name, const QByteArray& code, bool taken) {
                QTest::newRow(qPrintable(exchange + QLatin1Char(' ') + QLatin1String(name)))
                    << exchange << code << taken;
            };
            row("digits and capitals", "0A1B2C3D", true);
            row("small letters, taken in capitals", "0a1b2c3d", true);
            row("NUL first",
                QByteArray("\x00"
                           "ABCDEFG",
                           8),
                false);
            row("escape, CR, LF, quotes, space, semicolon",
                QByteArray("\x1b\x0d\x0a\x27\x27\x20\x3b\x20", 8), false);
            row("letters beyond F", "0A1B2C3G", false);
            row("double quote", "0A1B\"C3D", false);
            row("high byte", QByteArray("0A1B2C3\xc4", 8), false);
            row("space inside", "0A1B 2C3", false);
        }
    }
    void codeOfGoodCheckByte() {
        QFETCH(QString, exchange);
        QFETCH(QByteArray, code);
        QFETCH(bool, taken);
        const Antenna::Exchange& ex = exchangeNamed(exchange);
        const QByteArray reply = replyAround(ex, code);
        QVERIFY(Antenna::checkByteMatches(reply));
        const std::optional<QString> got = Antenna::codeOf(ex, reply);
        QCOMPARE(got.has_value(), taken);
        if (taken)
            QCOMPARE(*got, QString::fromLatin1(code).toUpper());
        // Bytes after the whole reply do not change the outcome.
        QCOMPARE(Antenna::codeOf(ex, reply + QByteArray("\x00\xff", 2)).has_value(), taken);
    }

    // Changing any one byte of a good reply spoils its check byte; a short reply is no reply.
    void codeOfChangedOrShortReply() {
        for (const QString& name : {QStringLiteral("reading"), QStringLiteral("reuse")}) {
            const Antenna::Exchange& ex = exchangeNamed(name);
            const QByteArray good = replyAround(ex, "CAFE0123");
            QCOMPARE(Antenna::codeOf(ex, good), std::optional<QString>(QStringLiteral("CAFE0123")));
            for (int i = 0; i < good.size(); ++i) {
                QByteArray changed = good;
                changed[i] = char(quint8(changed[i]) ^ 0x04);
                QVERIFY2(!Antenna::codeOf(ex, changed),
                         qPrintable(name + QStringLiteral(" byte %1").arg(i + 1)));
            }
            QVERIFY(!Antenna::codeOf(ex, good.left(good.size() - 1)));
        }
        // The check byte is the sum modulo 256: bytes 9 to 12 of a reading reply count in it.
        QByteArray reading = QByteArray("12345678") + QByteArray("\xff\xfe\x00\x80", 4);
        reading.append(char(33)); // ("1" to "8" are 420, + 255 + 254 + 0 + 128) % 256
        QCOMPARE(Antenna::codeOf(Antenna::reading(), reading),
                 std::optional<QString>(QStringLiteral("12345678")));
    }

    void typedCodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("code");
        QTest::newRow("8 hex") << "0A1B2C3D" << true;
        QTest::newRow("small hex") << "deadbeef" << true;
        QTest::newRow("7 characters") << "0A1B2C3" << false;
        QTest::newRow("9 characters") << "0A1B2C3D4" << false;
        QTest::newRow("G") << "0A1B2C3G" << false;
        QTest::newRow("NUL") << QString(QChar(0)) + "ABCDEFG" << false;
    }
    void typedCodes() {
        QFETCH(QString, text);
        QFETCH(bool, code);
        QCOMPARE(Antenna::isTransponderCode(text), code);
    }

    // One request over the line: stale bytes dropped first, the request sent, a reply that
    // comes in parts waited for, and the bytes waiting then handed back (extra ones too).
    void askWaitsForTheWholeReply_data() {
        QTest::addColumn<QString>("exchange");
        QTest::newRow("reading") << "reading";
        QTest::newRow("reuse") << "reuse";
    }
    void askWaitsForTheWholeReply() {
        QFETCH(QString, exchange);
        const Antenna::Exchange& ex = exchangeNamed(exchange);
        test::PtyDevice device;
        QVERIFY(device.ok());
        SerialPort port;
        device.mapAsComPort(1);
        QCOMPARE(Antenna::openFromSettings(port), int(SerialPort::NoError));
        device.send("stale");
        QVERIFY(port.waitUntil([&] { return port.inBufferCount() >= 5; }, 10000));
        const QByteArray request = ex.writes.join();
        const QByteArray reply = replyAround(ex, "0A1B2C3D") + '\x55';
        device.answer(request, [&](int) {
            QTimer::singleShot(150, &device, [&] { device.send(reply.mid(5)); });
            return reply.left(5);
        });
        const QByteArray got = Antenna::ask(port, ex, [] { return false; });
        QCOMPARE(device.received(), request);
        QCOMPARE(got.left(ex.replyLength), reply.left(ex.replyLength));
        QCOMPARE(Antenna::codeOf(ex, got), std::optional<QString>(QStringLiteral("0A1B2C3D")));
    }

    // A wait with no reply ends when its stop condition holds once the port is woken (Escape,
    // Cancel, a typed code), or when the line is lost.
    void askEndsWithoutReply() {
        test::PtyDevice device;
        SerialPort port;
        device.mapAsComPort(1);
        QCOMPARE(Antenna::openFromSettings(port), int(SerialPort::NoError));
        bool stop = false;
        QTimer::singleShot(100, &port, [&] {
            stop = true;
            port.wake();
        });
        QCOMPARE(Antenna::ask(port, Antenna::reading(), [&] { return stop; }), QByteArray());
        QCOMPARE(device.received(), QByteArray("\x1b\x03"));

        QTimer::singleShot(100, &device, [&] { device.vanish(); });
        QCOMPARE(Antenna::ask(port, Antenna::reuse(), [] { return false; }), QByteArray());
        QVERIFY(port.lineLost());
    }

    void clockCheckBytes_data() {
        QTest::addColumn<QByteArray>("codeAndCr");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::newRow("sum 130") << QByteArray("\x75\0\0\0\0\0\0\0\r", 9) << 1 << 2;
        QTest::newRow("sum 127") << QByteArray("\x72\0\0\0\0\0\0\0\r", 9) << 0 << 127;
        QTest::newRow("sum 128") << QByteArray("\x73\0\0\0\0\0\0\0\r", 9) << 1 << 0;
        QTest::newRow("00000001") << QByteArray("00000001\r") << 1 << 14;
        QTest::newRow("sum 398+256 wraps") << QByteArray("\xff\xff\x83\0\0\0\0\0\r", 9) << 1 << 14;
    }
    void clockCheckBytes() {
        QFETCH(QByteArray, codeAndCr);
        QFETCH(int, high);
        QFETCH(int, low);
        QCOMPARE(Clock::checkBytes(codeAndCr), QByteArray(1, char(high)) + char(low));
        QCOMPARE(Clock::recordMessage(codeAndCr.left(8)), codeAndCr + char(high) + char(low));
    }

    void clockCountAndAnswers() {
        QCOMPARE(Clock::countMessage(3), QByteArray("0003\r"));
        QCOMPARE(Clock::countMessage(0), QByteArray("0000\r"));
        QCOMPARE(Clock::countMessage(4800), QByteArray("4800\r"));
        QVERIFY(Clock::accepted("J"));
        QVERIFY(Clock::accepted("JA-12\r"));
        QVERIFY(!Clock::accepted("N\r"));
        QVERIFY(!Clock::accepted(QByteArray()));
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestExchanges)
#include "tst_exchanges.moc"
