/*
 * Plays a serial device on the master side of a pseudo-terminal. A notifier calls readAvailable()
 * from the event loop when the program has written; the bytes go to the full record, to the chunk
 * handler and to a buffer searched for the request, whose reply returns through send(). vanish()
 * closes both ends.
 */
#include "tests/support/PtyDevice.h"

#include "serial/PortSettings.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kdt::test {

PtyDevice::PtyDevice() {
    char name[256] = {};
    // This object keeps the slave open too: the master then sees no hang-up when the program
    // closes its end, and lineSettings() has a descriptor to ask.
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    // Non-blocking, so that the read loop in readAvailable() ends when the line is drained instead
    // of stalling the event loop.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLocal8Bit(name);
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PtyDevice::readAvailable);
}

PtyDevice::~PtyDevice() {
    vanish();
}

void PtyDevice::mapAsComPort(int port) const {
    setComDevice(port, path_);
}

void PtyDevice::answer(const QByteArray& request, std::function<QByteArray(int)> reply) {
    request_ = request;
    reply_ = std::move(reply);
}

// A write may take only part of the bytes, so `done` marks where the next one continues. A full
// buffer or an interrupted call is retried; other errors drop the rest.
void PtyDevice::send(const QByteArray& bytes) {
    qsizetype done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
    }
}

void PtyDevice::vanish() {
    // The notifier goes before the descriptor it watches is closed.
    if (notifier_) {
        notifier_->setEnabled(false);
        delete notifier_;
        notifier_ = nullptr;
    }
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}

// Odd parity, CS7 and CSTOPB at B19200 give "19200,O,7,2". A speed outside the table gives 0, and
// no open line an empty string.
QString PtyDevice::lineSettings() const {
    termios line{};
    if (slave_ < 0 || tcgetattr(slave_, &line) != 0)
        return QString();
    struct Speed {
        speed_t code;
        int baud;
    };
    static const Speed speeds[] = {{B1200, 1200},   {B2400, 2400},    {B4800, 4800},
                                   {B9600, 9600},   {B19200, 19200},  {B38400, 38400},
                                   {B57600, 57600}, {B115200, 115200}};
    int baud = 0;
    for (const Speed& s : speeds)
        if (cfgetospeed(&line) == s.code)
            baud = s.baud;
    const char parity = !(line.c_cflag & PARENB) ? 'N' : (line.c_cflag & PARODD) ? 'O' : 'E';
    int bits = 8;
    switch (line.c_cflag & CSIZE) {
    case CS5:
        bits = 5;
        break;
    case CS6:
        bits = 6;
        break;
    case CS7:
        bits = 7;
        break;
    default:
        bits = 8;
    }
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud)
        .arg(QLatin1Char(parity))
        .arg(bits)
        .arg(line.c_cflag & CSTOPB ? 2 : 1);
}

void PtyDevice::readAvailable() {
    char buffer[4096];
    QByteArray chunk;
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        chunk.append(buffer, n);
    }
    received_ += chunk;
    pending_ += chunk;
    if (onBytes_ && !chunk.isEmpty())
        onBytes_(chunk);
    if (request_.isEmpty())
        return;
    qsizetype at;
    // Each match removes everything up to its end, and an incomplete request waits for the next
    // chunk. With the request "AB", pending "xABABA" gives replies 1 and 2 and leaves "A".
    while ((at = pending_.indexOf(request_)) >= 0) {
        pending_.remove(0, at + request_.size());
        ++requests_;
        if (reply_)
            send(reply_(requests_));
        emit requestSeen(requests_);
    }
}

} // namespace kdt::test
