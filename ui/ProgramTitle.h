#pragma once

#include <QString>

namespace kdt {

// The title of the program's messages where a shared screen service speaks for the program (a
// grid's failed read, the port settings' checks): set once as the program starts; "KDT
// Subscriptions" until then.
void setProgramMessageTitle(const QString& title);
QString programMessageTitle();

} // namespace kdt
