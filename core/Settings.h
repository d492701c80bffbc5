#pragma once

#include <QString>

namespace kdt {

// The per-user settings store of the application "KDT": text values by section and key
// ("Systeem", "Database", "Printers", "Dralen"). On Linux the file is
// ~/.config/KDT/KDT.ini (or $XDG_CONFIG_HOME/KDT/KDT.ini).
namespace Settings {
QString value(const QString& section, const QString& key, const QString& defaultValue = {});
bool contains(const QString& section, const QString& key);
void setValue(const QString& section, const QString& key, const QString& value);
QString filePath();
} // namespace Settings

} // namespace kdt
