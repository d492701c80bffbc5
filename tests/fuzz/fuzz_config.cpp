// KDT.CNF: any bytes read as the configuration record, and the record written back reads the same.
#include "core/ConfigFile.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    const ConfigRecord record = ConfigRecord::fromBytes(fuzz::bytes(data, size));
    const QByteArray written = record.toBytes();
    fuzz::require(written.size() == ConfigRecord::kSize);
    const ConfigRecord again = ConfigRecord::fromBytes(written);
    for (int i = 0; i < ConfigRecord::kTextFields; ++i)
        fuzz::require(again.texts[i] == record.texts[i]);
    fuzz::require(std::memcmp(&again.DefaultPrice, &record.DefaultPrice, sizeof(float)) == 0);
    fuzz::require(again.DefaultVatId == record.DefaultVatId);
    return 0;
}
