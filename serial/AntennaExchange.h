#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kdt {

class SerialPort;

// The registration antenna's side of the line, shared by the antenna dialogs.
namespace Antenna {

// One request of the antenna and the shape of its reply.
struct Exchange {
    QList<QByteArray> writes; // the request, one element per write
    int replyLength = 0;      // the whole reply, its check byte last
    int codeOffset = 0;       // where the transponder code starts in the reply
    int pauseMs = 0;          // a pause after the request before the reply is looked for
};

// The reading request: ESC and 3, written as two separate writes, then a pause of 0.1 s. Reply:
// 13 bytes, the code in bytes 1 to 8, four further bytes, and a check byte summing bytes 1 to 12.
const Exchange& reading();
// The reuse request: ESC, "A", "E" and its check byte 161, in one write. Reply: 12 bytes, three
// leading bytes, the code in bytes 4 to 11 and a check byte summing bytes 1 to 11.
const Exchange& reuse();

inline constexpr int CodeLength = 8;

// The sum of the byte values, modulo 256.
quint8 checkSum(const QByteArray& bytes);
// Whether the last byte of `reply` is the check byte of the bytes before it.
bool checkByteMatches(const QByteArray& reply);
// Whether the text has the form of a transponder code: 8 hexadecimal characters.
bool isTransponderCode(const QString& text);
// The transponder code of a reply: its first replyLength bytes (any further bytes are dropped)
// with a matching check byte and a code of 8 hexadecimal characters, in upper case. Nothing
// when the reply is short or fails either check: such a reply is dropped.
std::optional<QString> codeOf(const Exchange& exchange, const QByteArray& reply);

// Opens the port from the stored port settings (port 1 at "9600,N,8,1" when none are stored).
// Returns 0 on success, else the first failed step's error number.
int openFromSettings(SerialPort& port);
// Takes and drops every byte waiting, then empties the receive buffer.
void discardInput(SerialPort& port);
// Takes every byte waiting, one at a time, in order of arrival.
QByteArray takeInput(SerialPort& port);

// One request: empties the receive buffer, sends the request, and waits without burning CPU
// until a whole reply waits, `stop` holds (looked at again whenever the port is woken) or the
// line is lost. Returns every byte waiting then, in order of arrival.
QByteArray ask(SerialPort& port, const Exchange& exchange, const std::function<bool()>& stop);

} // namespace Antenna
} // namespace kdt
