#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kdt {

// A transponder code has one spelling wherever it is read from the antenna, typed, compared or
// stored: upper case, without surrounding blanks. (The antenna may send the hexadecimal digits
// in either case; stored twice in two spellings, one transponder would belong to two pigeons.)
inline QString transponderSpelling(const QString& code) {
    return code.trimmed().toUpper();
}

// The pigeon that holds a transponder code already, as a refusal of the code names it.
struct TransponderHolder {
    QString band;  // its full band number
    QString owner; // its owner's name; empty when it has none
};

// Who holds a code already (a stored pigeon, or one listed on a screen), or nothing.
using TransponderHolderLookup =
    std::function<std::optional<TransponderHolder>(const QString& code)>;

} // namespace kdt
