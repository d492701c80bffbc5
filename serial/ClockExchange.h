#pragma once

#include <QByteArray>

namespace kdt::Clock {

// The call: ESC, then ENQ, written separately.
inline const QByteArray CallStart(1, '\x1b');
inline const QByteArray CallCode(1, '\x05');
// The count: 4 decimal digits with leading zeros (the rightmost four of "0000" and the count),
// then CR.
QByteArray countMessage(int count);
// One record: the 8 code bytes, CR, then H and L of S, the sum of those 9 bytes modulo 256:
// H = S / 128, L = S % 128.
QByteArray recordMessage(const QByteArray& code);
QByteArray checkBytes(const QByteArray& codeAndCr);
// An answer is accepted when its first byte is "J".
inline bool accepted(const QByteArray& answer) {
    return !answer.isEmpty() && answer.at(0) == 'J';
}

} // namespace kdt::Clock
