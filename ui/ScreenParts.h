#pragma once

#include <QString>

namespace kdt {

// The title the account and subscription messages carry.
inline const QString kMessageTitle = QStringLiteral("KDT Subscriptions");

} // namespace kdt
