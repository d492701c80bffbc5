#pragma once

#include <QString>

namespace kdt {

// The per-user settings store of the application "KDT": text values by section and key
// ("Systeem", "Database", "Printers", "Dralen"). On Linux the file is
// ~/.config/KDT/KDT.ini (or $XDG_CONFIG_HOME/KDT/KDT.ini). Every setting of the programs is read
// and written here: a value is read as the text it is, quoted or not ("9600,N,8,1").
namespace Settings {
QString value(const QString& section, const QString& key, const QString& defaultValue = {});
bool contains(const QString& section, const QString& key);
void setValue(const QString& section, const QString& key, const QString& value);
QString filePath();
// The user's own data folder of the application, beside the settings: ~/.local/share/KDT (or
// $XDG_DATA_HOME/KDT). Not created here.
QString dataFolder();
} // namespace Settings

} // namespace kdt
