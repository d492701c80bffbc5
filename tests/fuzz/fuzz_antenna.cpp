// The antenna's replies: any bytes as the reading reply (13 bytes) and the reuse reply (12), as
// the dialogs take them apart. A code comes out only with its check byte and only as 8
// hexadecimal characters.
#include "serial/AntennaExchange.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    const QByteArray reply = fuzz::bytes(data, size);
    for (const Antenna::Exchange* exchange : {&Antenna::reading(), &Antenna::reuse()}) {
        const std::optional<QString> code = Antenna::codeOf(*exchange, reply);
        if (!code)
            continue;
        fuzz::require(reply.size() >= exchange->replyLength);
        fuzz::require(Antenna::checkByteMatches(reply.left(exchange->replyLength)));
        fuzz::require(Antenna::isTransponderCode(*code));
    }
    return 0;
}
