#pragma once

// Helpers shared by the fuzz targets: the bytes libFuzzer hands over, taken apart in a fixed way.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kdt::fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A property every input must keep; a broken one stops the fuzzer with the input saved.
inline void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace kdt::fuzz
