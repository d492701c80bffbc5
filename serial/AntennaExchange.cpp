/*
 * Carries out one request and reply with the antenna and gets the transponder code out of the
 * reply. An Exchange describes both halves: ask() takes the writes, the pause and the length to
 * wait for from it, and codeOf() takes the length and the place of the code. ask() returns
 * whatever arrived, even a short reply, so its result has to go through codeOf() before it counts
 * as a code.
 */
#include "serial/AntennaExchange.h"

#include "core/TransponderCode.h"

#include "serial/PortSettings.h"
#include "serial/SerialPort.h"

namespace kdt::Antenna {

const Exchange& reading() {
    static const Exchange exchange{{QByteArray(1, '\x1b'), QByteArray(1, '\x03')}, 13, 0, 100};
    return exchange;
}

const Exchange& reuse() {
    static const Exchange exchange = [] {
        // The literal is split because "\x1bAE" would be read as one long hexadecimal escape. The
        // check byte is 27 + 65 + 69 = 161.
        QByteArray request("\x1b"
                           "AE");
        request.append(char(checkSum(request)));
        return Exchange{{request}, 12, 3, 0};
    }();
    return exchange;
}

quint8 checkSum(const QByteArray& bytes) {
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return quint8(sum % 256);
}

bool checkByteMatches(const QByteArray& reply) {
    if (reply.isEmpty())
        return false;
    // The cast matters where char is signed: a check byte of 161 would otherwise compare as -95.
    return checkSum(reply.left(reply.size() - 1)) == quint8(reply.back());
}

bool isTransponderCode(const QString& text) {
    if (text.size() != CodeLength)
        return false;
    for (const QChar c : text)
        if (!QStringLiteral("0123456789ABCDEFabcdef").contains(c))
            return false;
    return true;
}

std::optional<QString> codeOf(const Exchange& exchange, const QByteArray& reply) {
    if (reply.size() < exchange.replyLength)
        return std::nullopt;
    const QByteArray whole = reply.left(exchange.replyLength);
    if (!checkByteMatches(whole))
        return std::nullopt;
    // Bytes as text, one character per byte value: a NUL, a control character or a quote stays
    // what it is and fails the form check below.
    const QString code = QString::fromLatin1(whole.mid(exchange.codeOffset, CodeLength));
    if (!isTransponderCode(code))
        return std::nullopt;
    return transponderSpelling(code);
}

int openFromSettings(SerialPort& port) {
    const PortSettings stored = PortSettings::forOpeners();
    return port.openWith(stored.portNumber(), stored.settings);
}

void discardInput(SerialPort& port) {
    port.setInputLen(1);
    // A closed port counts 0 bytes, so this loop ends there too. The input length stays at 1
    // afterwards.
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

QByteArray ask(SerialPort& port, const Exchange& exchange, const std::function<bool()>& stop) {
    // Emptying comes before sending, so that late bytes of an earlier reply are not taken for the
    // start of this one.
    discardInput(port);
    for (const QByteArray& write : exchange.writes)
        port.output(write);
    if (exchange.pauseMs > 0)
        port.waitUntil(stop, exchange.pauseMs);
    // There is no time limit here: with a reply that stays short, only `stop` or a lost line ends
    // the wait. Whoever makes `stop` true must also call wake(), or it may go unnoticed.
    port.waitUntil(
        [&] { return stop() || port.inBufferCount() >= exchange.replyLength || port.lineLost(); });
    return takeInput(port);
}

} // namespace kdt::Antenna
