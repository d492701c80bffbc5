/*
 * Turns database values and typed text into plain strings.
 */
#include "core/FieldValues.h"

namespace kdt {

QString TextOrDefault(const QVariant& value, const QString& defaultText) {
    // Only the test trims: " 3 " comes back with its blanks.
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return defaultText;
    return value.toString();
}

QString DigitsOnly(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

} // namespace kdt
