#include "clients/store/CardNumber.h"

#include "core/FieldValues.h"

namespace kdt {

namespace {
// Lays the digits into the pattern from the right ("&" takes one digit); digits the pattern has
// no place for stand in front of its first group.
QString layIntoPattern(const QString& digits, const QString& pattern) {
    QString result;
    qsizetype next = digits.size() - 1;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        if (pattern.at(i) != QLatin1Char('&')) {
            result.prepend(pattern.at(i));
            continue;
        }
        if (next >= 0)
            result.prepend(digits.at(next--));
    }
    if (next >= 0)
        result.prepend(digits.left(next + 1));
    return result;
}
} // namespace

QString RegroupCardNumber(const QString& typed) {
    const QString digits = DigitsOnly(typed);
    if (digits.size() == 15)
        return layIntoPattern(digits, QStringLiteral("&&&-&&&&&-&&&&&&"));
    if (digits.size() == 16)
        return layIntoPattern(digits, QStringLiteral("&&&&-&&&&-&&&&-&&&&"));
    return typed;
}

QString MaskCardNumber(const QString& stored) {
    QString masked = stored;
    int digitsSeen = 0;
    for (qsizetype i = masked.size() - 1; i >= 0; --i) {
        if (!masked.at(i).isDigit())
            continue;
        if (++digitsSeen > 4)
            masked[i] = QLatin1Char('*');
    }
    return masked;
}

} // namespace kdt
