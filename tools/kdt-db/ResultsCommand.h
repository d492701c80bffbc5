#pragma once

#include <QString>
#include <QStringList>

namespace kdt {

// kdt-db results import TARGET FILE [--dry-run], and kdt-db results-role TARGET ROLE. Returns
// the program's exit code.
int resultsCommand(const QString& command, const QStringList& arguments);

} // namespace kdt
