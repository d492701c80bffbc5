/*
 * Opens a serial line from a port number and a settings text, moves bytes over it and lets a
 * caller wait for them. openWith clears the old error, takes both values and opens; failures are
 * recorded through fail, and the first one stays until clearError. waitUntil runs an event loop
 * that arriving bytes, wake or a lost line interrupt, so that its condition is tested again.
 */
#include "serial/SerialPort.h"

#include "serial/PortSettings.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

namespace kdt {

// Stops at the first faulty part and hands back its trimmed text: "9600,N,9,1" returns
// Part::DataBits with "9". *settings is written only when the whole text passes, so a failed read
// leaves the caller's values alone. Either pointer may be null.
LineSettings::Part LineSettings::read(const QString& text, LineSettings* settings,
                                      QString* partText) {
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    auto faulty = [partText](Part part, const QString& value) {
        if (partText)
            *partText = value.trimmed();
        return part;
    };
    if (parts.size() != 4)
        return faulty(Part::Shape, text);
    bool ok = false;
    LineSettings s;
    s.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || s.baudRate <= 0)
        return faulty(Part::Speed, parts[0]);
    const QString parity = parts[1].trimmed().toUpper();
    if (parity == QLatin1String("N"))
        s.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("E"))
        s.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("O"))
        s.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("M"))
        s.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("S"))
        s.parity = QSerialPort::SpaceParity;
    else
        return faulty(Part::Parity, parts[1]);
    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return faulty(Part::DataBits, parts[2]);
    // The enum's values equal the number of bits, so the range check of 5 to 8 above makes this
    // cast valid.
    s.dataBits = QSerialPort::DataBits(bits);
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        s.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        s.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        s.stopBits = QSerialPort::TwoStop;
    else
        return faulty(Part::StopBits, parts[3]);
    if (settings)
        *settings = s;
    return Part::None;
}

bool LineSettings::parse(const QString& text, LineSettings* settings) {
    return read(text, settings) == Part::None;
}

SerialPort::SerialPort(QObject* parent) : QObject(parent), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

SerialPort::~SerialPort() {
    setPortOpen(false);
}

QString SerialPort::devicePath(int port) {
    return comDevice(port);
}

// Keeps the first error, so that a later step failing as a consequence does not hide the cause.
void SerialPort::fail(int error, const QString& text) {
    if (error_ == NoError) {
        error_ = error;
        errorText_ = text;
    }
}

void SerialPort::clearError() {
    error_ = NoError;
    errorText_.clear();
}

void SerialPort::setCommPort(int port) {
    // The number is kept even when it is out of range; setPortOpen checks it again and refuses to
    // open.
    commPort_ = port;
    if (port < 1 || port > ComPortCount)
        fail(BadPortNumber, tr("port number %1 is not 1 to %2").arg(port).arg(ComPortCount));
}

void SerialPort::setSettings(const QString& settings) {
    settings_ = settings;
    LineSettings parsed;
    if (!LineSettings::parse(settings, &parsed))
        fail(BadSettings, tr("the line settings \"%1\" cannot be used").arg(settings));
}

bool SerialPort::portOpen() const {
    return port_->isOpen();
}

void SerialPort::setPortOpen(bool open) {
    if (!open) {
        if (port_->isOpen())
            port_->close();
        return;
    }
    // An open port is left as it is, so a new number or new settings take effect after closing;
    // openWith closes first for this reason.
    if (port_->isOpen())
        return;
    LineSettings line;
    const QString path = devicePath(commPort_);
    if (path.isEmpty()) {
        fail(BadPortNumber, tr("port number %1 is not 1 to %2").arg(commPort_).arg(ComPortCount));
        return;
    }
    if (!LineSettings::parse(settings_, &line)) {
        fail(BadSettings, tr("the line settings \"%1\" cannot be used").arg(settings_));
        return;
    }
    if (!QFileInfo::exists(path)) {
        fail(DeviceMissing, tr("%1 does not exist").arg(path));
        return;
    }
    port_->setPortName(path);
    port_->setBaudRate(line.baudRate);
    port_->setParity(line.parity);
    port_->setDataBits(line.dataBits);
    port_->setStopBits(line.stopBits);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Reset for each opening, or onError would ignore the loss of the new line.
    lineLost_ = false;
    if (!port_->open(QIODevice::ReadWrite)) {
        // Cause and text are taken before clearError below resets them.
        const auto cause = port_->error();
        const QString text = QStringLiteral("%1: %2").arg(path, port_->errorString());
        if (cause == QSerialPort::DeviceNotFoundError)
            fail(DeviceMissing, text);
        else if (cause == QSerialPort::PermissionError)
            fail(DeviceBusy, text);
        else
            fail(OpenFailed, text);
        port_->close();
        port_->clearError();
    }
}

int SerialPort::openWith(int port, const QString& settings) {
    clearError();
    if (portOpen())
        setPortOpen(false);
    setCommPort(port);
    setSettings(settings);
    setPortOpen(true);
    if (error_ == NoError && !portOpen())
        fail(OpenFailed, tr("the port did not open"));
    // Whatever step failed, the port is closed when an error number is returned.
    if (error_ != NoError)
        setPortOpen(false);
    return error_;
}

int SerialPort::inBufferCount() const {
    return port_->isOpen() ? int(port_->bytesAvailable()) : 0;
}

void SerialPort::setInBufferCount(int count) {
    // 0 is the one count that has an effect; others are ignored.
    if (count != 0 || !port_->isOpen())
        return;
    port_->clear(QSerialPort::Input);
    port_->readAll();
}

QByteArray SerialPort::input() {
    if (!port_->isOpen())
        return QByteArray();
    // A positive inputLen_ limits one call: with 8 set and 13 bytes waiting, the first call gives
    // 8 and the next 5. Otherwise all waiting bytes are taken.
    return inputLen_ > 0 ? port_->read(inputLen_) : port_->readAll();
}

void SerialPort::output(const QByteArray& bytes) {
    if (!port_->isOpen()) {
        fail(NotOpen, tr("the port is not open"));
        return;
    }
    port_->write(bytes);
    port_->flush(); // hands the bytes to the system now; does not wait for the line
}

void SerialPort::onError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!port_->isOpen() || lineLost_)
        return;
    // A vanished device keeps reporting read errors while the port stays open: close it (after
    // this signal has returned) so that no wait spins on it, and let any wait look again.
    lineLost_ = true;
    // This second signal comes once the port is closed, so a wait that looks at portOpen() sees
    // the change. With `this` as context the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (port_->isOpen())
            port_->close();
        emit woken();
    });
    emit woken();
}

void SerialPort::wake() {
    emit woken();
}

// The condition is tested before any waiting, and a negative maxMs waits without limit. Other
// events of the thread are handled meanwhile, so the caller's own slots may run during the call.
bool SerialPort::waitUntil(const std::function<bool()>& done, int maxMs) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    connect(port_, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    connect(this, &SerialPort::woken, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!done()) {
        if (maxMs >= 0) {
            // The time left is counted from the start, so bytes trickling in do not extend the
            // limit: with 1000 ms and a wake at 300, the timer restarts with 700. After the
            // time-out the condition gets one last look before false is returned.
            const qint64 left = maxMs - clock.elapsed();
            if (left <= 0)
                return false;
            limit.start(int(left));
        }
        loop.exec();
    }
    return true;
}

} // namespace kdt
