#pragma once

#include <QString>

namespace kdt {

// The title of every message box of Subscribing.
inline QString SubscribingTitle() {
    return QStringLiteral("Subscriptions");
}

} // namespace kdt
