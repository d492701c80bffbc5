// The clock's answers: any bytes are judged accepted or refused, and only a "J" first is taken.
// The record and count messages keep their layout for any code bytes and count.
#include "serial/ClockExchange.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    const QByteArray answer = fuzz::bytes(data, size);
    fuzz::require(Clock::accepted(answer) == (!answer.isEmpty() && answer.at(0) == 'J'));
    const QByteArray code = answer.left(8).leftJustified(8, '\0');
    const QByteArray record = Clock::recordMessage(code);
    fuzz::require(record.size() == 11 && record.at(8) == '\r');
    fuzz::require(quint8(record.at(9)) < 2 && quint8(record.at(10)) < 128);
    int count = 0;
    for (int i = 0; i < 4 && i < answer.size(); ++i)
        count = (count << 8) | quint8(answer.at(i));
    const QByteArray countText = Clock::countMessage(count % 100000);
    fuzz::require(countText.size() == 5 && countText.endsWith('\r'));
    return 0;
}
