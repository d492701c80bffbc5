#pragma once

#include <QString>

class QPushButton;

namespace kdt {

// A button's key works only while the button is enabled; true when it was pressed.
bool pressIfEnabled(QPushButton* button);

// The title the account and subscription messages carry.
inline const QString kMessageTitle = QStringLiteral("KDT Subscriptions");

} // namespace kdt
