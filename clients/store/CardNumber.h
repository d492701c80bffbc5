#pragma once

#include <QString>

namespace kdt {

// A credit card number as it is stored: 15 digits grouped 4-5-6, 16 digits grouped 4-4-4-4, both
// joined by "-" whatever the user typed between them; any other count of digits stays as typed.
QString RegroupCardNumber(const QString& typed);

// The card number as shown outside edit mode: every digit but the last four replaced by "*",
// separators kept.
QString MaskCardNumber(const QString& stored);

} // namespace kdt
