#include "pigeons/store/RingNumber.h"

namespace kdt {

QString RingNumber::compose(const QVariant& country, const QVariant& year, const QVariant& ring) {
    const auto text = [](const QVariant& value) {
        return value.isNull() ? QString() : value.toString();
    };
    return text(country) + text(year) + QLatin1Char('-') + text(ring);
}

QString RingNumber::storedYear(const QString& typed) {
    // Read as a number: leading blanks and a sign are passed over, the digits up to the first
    // other character count.
    const QString text = typed.trimmed();
    int at = 0;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
        ++at;
    QString digits;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
        digits += text[at++];
    return digits.rightJustified(2, QLatin1Char('0')).right(2);
}

} // namespace kdt
