/*
 * Reads and writes the port settings, the device paths and the basket file's path in section
 * "Dralen". A port number is checked against 1 to ComPortCount before a device key is formed from
 * it, and a wrong one gives an empty path.
 */
#include "serial/PortSettings.h"

#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>

namespace kdt {

namespace {
const QString Section = QStringLiteral("Dralen");

// " 2 " gives 2; an empty text or "COM2" gives -1, which makes portNumber() 0, a number comDevice
// answers with an empty path.
int listPosition(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

PortSettings read(const QString& poort, const QString& timeOut, const QString& retry) {
    PortSettings s;
    s.poort = listPosition(Settings::value(Section, QStringLiteral("Poort"), poort));
    s.settings = Settings::value(Section, QStringLiteral("Settings"), QStringLiteral("9600,N,8,1"));
    s.timeOut = Settings::value(Section, QStringLiteral("TimeOut"), timeOut);
    s.retry = Settings::value(Section, QStringLiteral("Retry"), retry);
    return s;
}
} // namespace

PortSettings PortSettings::forOpeners() {
    return read(QStringLiteral("0"), QString(), QString());
}

PortSettings PortSettings::forDialog() {
    return read(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("3"));
}

// Empty, "abc", "0" and "-5" all give 10. forOpeners passes an empty preset and so relies on this
// fallback.
int PortSettings::timeOutSeconds() const {
    bool ok = false;
    const int seconds = timeOut.trimmed().toInt(&ok);
    return ok && seconds > 0 ? seconds : DefaultTimeOutSeconds;
}

void PortSettings::save() const {
    Settings::setValue(Section, QStringLiteral("Poort"), QString::number(poort));
    Settings::setValue(Section, QStringLiteral("Settings"), settings);
    Settings::setValue(Section, QStringLiteral("TimeOut"), timeOut);
    Settings::setValue(Section, QStringLiteral("Retry"), retry);
}

QString defaultComDevice(int port) {
    if (port < 1 || port > ComPortCount)
        return QString();
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

QString comDevice(int port) {
    if (port < 1 || port > ComPortCount)
        return QString();
    return Settings::value(Section, QStringLiteral("COM%1").arg(port), defaultComDevice(port));
}

QString comPortName(int port) {
    const QString device = comDevice(port);
    return device.isEmpty() ? QCoreApplication::translate("PortSettings", "port %1").arg(port)
                            : QStringLiteral("COM%1: (%2)").arg(port).arg(device);
}

void setComDevice(int port, const QString& path) {
    if (port >= 1 && port <= ComPortCount)
        Settings::setValue(Section, QStringLiteral("COM%1").arg(port), path);
}

QString basketPath() {
    QString path = Settings::value(Section, QStringLiteral("Basket"),
                                   QStringLiteral("c:\\kdt\\lossing\\basket.bin"));
    // Must come before the slashes are turned, as the prefix holds a backslash.
    // "c:\kdt\lossing\basket.bin" loses its first three characters and becomes
    // kdt/lossing/basket.bin under the home folder.
    if (path.startsWith(QLatin1String("c:\\"), Qt::CaseInsensitive))
        path = QDir::homePath() + QLatin1Char('/') + path.mid(3);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace kdt
