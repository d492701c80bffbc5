// The port settings as the openers read them from a settings file written by hand or by the
// program: "Settings=9600,N,8,1" with or without quotes reads as the same text, opens the line
// with it, and reads the same again after the program has written the file.
#include "core/Settings.h"
#include "serial/AntennaExchange.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "tests/support/PtyDevice.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QSettings>

using namespace kdt;

namespace {
const QString Section = QStringLiteral("Dralen");

QByteArray settingsFile() {
    QFile file(Settings::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestPortSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { test::clearSettings(); }

    void handWrittenForms_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("unquoted") << QByteArray("Settings=9600,N,8,1") << "9600,N,8,1";
        QTest::newRow("quoted") << QByteArray("Settings=\"9600,N,8,1\"") << "9600,N,8,1";
        QTest::newRow("unquoted, other values")
            << QByteArray("Settings=19200,N,8,2") << "19200,N,8,2";
        QTest::newRow("spaces after the commas")
            << QByteArray("Settings=19200, N, 8, 2") << "19200,N,8,2";
        QTest::newRow("no comma") << QByteArray("Settings=19200") << "19200";
    }
    void handWrittenForms() {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        test::PtyDevice device;
        QVERIFY(device.ok());
        test::writeSettingsFile("[Dralen]\nPoort=0\n" + line +
                                "\nCOM1=" + device.path().toLocal8Bit() + "\n");
        QCOMPARE(Settings::value(Section, QStringLiteral("Settings")), text);
        QCOMPARE(PortSettings::forOpeners().settings, text);
        QCOMPARE(PortSettings::forDialog().settings, text);

        // The openers open the line with it (a lone speed is no usable line setting).
        SerialPort port;
        const int error = Antenna::openFromSettings(port);
        if (text.contains(QLatin1Char(','))) {
            QCOMPARE(error, int(SerialPort::NoError));
            QCOMPARE(device.lineSettings(), text);
        } else {
            QCOMPARE(error, int(SerialPort::BadSettings));
        }
        port.setPortOpen(false);

        // Once the program has written the file (the port settings dialog's Update), every form
        // still reads the same.
        PortSettings changed = PortSettings::forDialog();
        changed.timeOut = QStringLiteral("12");
        changed.save();
        QCOMPARE(PortSettings::forOpeners().settings, text);
        QCOMPARE(Settings::value(Section, QStringLiteral("TimeOut")), QStringLiteral("12"));
        QCOMPARE(Settings::value(Section, QStringLiteral("COM1")), device.path());
    }

    // The program writes a text with commas quoted, so that any INI reader, not only ours, takes
    // it as one text.
    void writtenQuoted() {
        Settings::setValue(Section, QStringLiteral("Settings"), QStringLiteral("4800,E,7,2"));
        QVERIFY2(settingsFile().contains("Settings=\"4800,E,7,2\""), settingsFile().constData());
        const QVariant plain = QSettings(Settings::filePath(), QSettings::IniFormat)
                                   .value(QStringLiteral("Dralen/Settings"));
        QCOMPARE(plain.typeId(), int(QMetaType::QString));
        QCOMPARE(plain.toString(), QStringLiteral("4800,E,7,2"));
        QCOMPARE(PortSettings::forOpeners().settings, QStringLiteral("4800,E,7,2"));
    }

    // Nothing stored: port 1 at 9600,N,8,1 for the openers; the dialog's presets differ.
    void defaults() {
        QCOMPARE(PortSettings::forOpeners().portNumber(), 1);
        QCOMPARE(PortSettings::forOpeners().settings, QStringLiteral("9600,N,8,1"));
        QCOMPARE(PortSettings::forDialog().portNumber(), 2);
        QCOMPARE(PortSettings::forDialog().timeOut, QStringLiteral("10"));
        QCOMPARE(PortSettings::forDialog().retry, QStringLiteral("3"));
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestPortSettings)
#include "tst_portsettings.moc"
