// The antenna's replies: any bytes as the reading reply (13 bytes) and the reuse reply (12), as
// the dialogs take them apart; a reply is taken only with its check byte.
#include "tests/fuzz/FuzzInput.h"
#include "ui/AntennaExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    const QByteArray reply = fuzz::bytes(data, size);
    if (reply.size() >= Antenna::ReadReplyLength) {
        const QByteArray read = reply.left(Antenna::ReadReplyLength);
        const bool good = Antenna::checkByteMatches(read);
        fuzz::require(good == (Antenna::checkSum(read.left(Antenna::ReadReplyLength - 1)) ==
                               quint8(read.back())));
        const QString code = Antenna::codeText(read.left(8));
        fuzz::require(code.size() == 8);
        Antenna::isTypedCode(code);
    }
    if (reply.size() >= Antenna::ScanReplyLength) {
        const QByteArray scan = reply.left(Antenna::ScanReplyLength);
        Antenna::checkByteMatches(scan);
        const QString code = Antenna::codeText(scan.mid(3, 8));
        fuzz::require(code.size() == 8);
        Antenna::isTypedCode(code);
    }
    return 0;
}
