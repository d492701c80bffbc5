/*
 * Builds the scan request, checks replies and typed codes, and drains the serial port byte by byte
 * until its count of waiting bytes is 0. Requests and replies share one checksum rule; only
 * codeStored touches the database.
 */
#include "ui/AntennaExchange.h"

#include "core/Database.h"
#include "ui/PortSettings.h"
#include "ui/SerialPort.h"

namespace kdt::Antenna {

QByteArray scanRequest() {
    // Written as two literals because a hex escape takes in every hex digit that follows, and A
    // and E are hex digits.
    QByteArray request("\x1b"
                       "AE");
    // 27 + 65 + 69 = 161, the sum of the three bytes before it.
    request.append(char(checkSum(request)));
    return request;
}

quint8 checkSum(const QByteArray& bytes) {
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return quint8(sum % 256);
}

bool checkByteMatches(const QByteArray& reply) {
    // An empty reply has no last byte to compare, so it fails here.
    if (reply.isEmpty())
        return false;
    return checkSum(reply.left(reply.size() - 1)) == quint8(reply.back());
}

QString codeText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

bool isTypedCode(const QString& text) {
    if (text.size() != 8)
        return false;
    for (const QChar c : text)
        if (!QStringLiteral("0123456789ABCDEFabcdef").contains(c))
            return false;
    return true;
}

int openFromSettings(SerialPort& port) {
    const PortSettings stored = PortSettings::forOpeners();
    return port.openWith(stored.portNumber(), stored.settings);
}

void discardInput(SerialPort& port) {
    port.setInputLen(1);
    while (port.inBufferCount() != 0)
        port.input();
    port.setInBufferCount(0);
}

QByteArray takeInput(SerialPort& port) {
    port.setInputLen(1);
    QByteArray reply;
    while (port.inBufferCount() != 0)
        reply += port.input();
    return reply;
}

bool codeStored(Database& db, const QString& code) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE ELCode = ?"), {code})
               .toInt() > 0;
}

} // namespace kdt::Antenna
