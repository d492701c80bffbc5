#pragma once

#include <QString>

namespace kdt {

// A transponder code has one spelling wherever it is read from the antenna, typed, compared or
// stored: upper case, without surrounding blanks. (The antenna may send the hexadecimal digits
// in either case; stored twice in two spellings, one transponder would belong to two pigeons.)
inline QString transponderSpelling(const QString& code) {
    return code.trimmed().toUpper();
}

} // namespace kdt
