// The basket file: any file is opened and read record by record as the upload does, never past
// the count to send nor past the records the file holds.
#include "loftsync/BasketFile.h"
#include "serial/ClockExchange.h"
#include "tests/fuzz/FuzzInput.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    static const QString path =
        QDir::temp().filePath(QStringLiteral("kdt-fuzz-basket-%1.bin").arg(::getpid()));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(fuzz::bytes(data, size));
    }
    BasketFile basket;
    if (basket.open(path) != BasketFile::Ok)
        return 0;
    fuzz::require(basket.sendCount() >= 0 && basket.sendCount() <= BasketFile::MaxRecords);
    int read = 0;
    for (int i = 0; i < basket.sendCount(); ++i) {
        const QByteArray code = basket.nextCode();
        if (code.isEmpty())
            break;
        fuzz::require(code.size() == 8);
        const QByteArray message = Clock::recordMessage(code);
        fuzz::require(message.size() == 11 && message.left(8) == code);
        ++read;
    }
    fuzz::require(read <= basket.recordsHeld());
    basket.close();
    return 0;
}
