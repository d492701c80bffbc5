#include "core/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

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
    const QVariant stored = store().value(fullKey(section, key), defaultValue);
    // An unquoted value with commas, as a person writes "Settings=9600,N,8,1", comes back from
    // the INI reader as a list of its parts: it is the text with the commas put back.
    if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QVariantList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

bool contains(const QString& section, const QString& key) {
    return store().contains(fullKey(section, key));
}

// A text with commas is written quoted ("9600,N,8,1"), so any INI reader takes it as one text;
// values the file held as lists are written back as lists, which value() reads as their text.
void setValue(const QString& section, const QString& key, const QString& value) {
    QSettings settings = store();
    settings.setValue(fullKey(section, key), value);
    settings.sync();
}

QString filePath() {
    return store().fileName();
}

// Named like the settings' folder, whichever program asks: every program of the desk shares it.
QString dataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("KDT"));
}

} // namespace kdt::Settings
