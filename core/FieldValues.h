#pragma once

#include <QString>
#include <QVariant>

namespace kdt {

// The text of a database value, or the default when it is Null or blank.
QString TextOrDefault(const QVariant& value, const QString& defaultText = QString());
// The digits of a text, in order.
QString DigitsOnly(const QString& text);

} // namespace kdt
