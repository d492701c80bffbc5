/*
 * Builds the messages sent to the clock as raw bytes.
 */
#include "serial/ClockExchange.h"

namespace kdt::Clock {

QByteArray countMessage(int count) {
    const QByteArray digits = QByteArray("0000") + QByteArray::number(count);
    // A count of 12 gives "000012", of which "0012" is kept.
    return digits.right(4) + '\r';
}

QByteArray checkBytes(const QByteArray& codeAndCr) {
    unsigned sum = 0;
    for (const char byte : codeAndCr)
        sum += quint8(byte);
    sum %= 256;
    // Both bytes stay below 128: a sum of 200 gives 1 and 72.
    return QByteArray(1, char(sum / 128)) + char(sum % 128);
}

QByteArray recordMessage(const QByteArray& code) {
    const QByteArray message = code.left(8) + '\r';
    return message + checkBytes(message);
}

} // namespace kdt::Clock
