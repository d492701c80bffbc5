#include "core/Settings.h"

#include <QSettings>

namespace kdt::Settings {

namespace {
QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KDT"),
                     QStringLiteral("KDT"));
}
QString fullKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}
} // namespace

QString value(const QString& section, const QString& key, const QString& defaultValue) {
    return store().value(fullKey(section, key), defaultValue).toString();
}

bool contains(const QString& section, const QString& key) {
    return store().contains(fullKey(section, key));
}

void setValue(const QString& section, const QString& key, const QString& value) {
    QSettings settings = store();
    settings.setValue(fullKey(section, key), value);
    settings.sync();
}

QString filePath() {
    return store().fileName();
}

} // namespace kdt::Settings
