#pragma once

#include <QByteArray>
#include <QString>

namespace kdt {

class Database;
class SerialPort;

// The registration antenna's side of the line, shared by the antenna dialogs.
namespace Antenna {

// The reading request: ESC and 3, written as two separate writes. Reply: 13 bytes, the code in
// bytes 1 to 8, four further bytes, and a check byte summing bytes 1 to 12.
inline constexpr int ReadReplyLength = 13;
// The reuse request: ESC, "A", "E" and its check byte 161, in one write. Reply: 12 bytes, three
// leading bytes, the code in bytes 4 to 11 and a check byte summing bytes 1 to 11.
inline constexpr int ScanReplyLength = 12;
QByteArray scanRequest();

// The sum of the byte values, modulo 256.
quint8 checkSum(const QByteArray& bytes);
// Whether the last byte of `reply` is the check byte of the bytes before it.
bool checkByteMatches(const QByteArray& reply);
// Bytes as text, one character per byte value.
QString codeText(const QByteArray& bytes);
// Whether a typed code has the form of a transponder code: 8 hexadecimal characters.
bool isTypedCode(const QString& text);

// Opens the port from the stored port settings (port 1 at "9600,N,8,1" when none are stored).
// Returns 0 on success, else the first failed step's error number.
int openFromSettings(SerialPort& port);
// Takes and drops every byte waiting, then empties the receive buffer.
void discardInput(SerialPort& port);
// Takes every byte waiting, one at a time, in order of arrival.
QByteArray takeInput(SerialPort& port);

// Whether at least one pigeon carries the transponder code.
bool codeStored(Database& db, const QString& code);

} // namespace Antenna
} // namespace kdt
