#include "ui/DeskFolder.h"

#include "core/ConfigFile.h"
#include "core/Database.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "ui/ShowMessage.h"
#include "ui/frmDatabase.h"
#include "ui/frmTaal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kdt {

namespace {

const QString kDatabaseFile = QStringLiteral("KDT.MDB");

bool holdsDeskFiles(const QString& folder) {
    const QDir dir(folder);
    return QFileInfo::exists(dir.filePath(kDatabaseFile)) ||
           QFileInfo::exists(dir.filePath(QLatin1String(kConfigFileName)));
}

bool isSet(const char* section, const char* key) {
    return Settings::contains(QLatin1String(section), QLatin1String(key));
}

QString cannotCreate(const QString& path, const QString& error) {
    return QCoreApplication::translate("DeskFolder", "The database %1 cannot be created.\r%2")
        .arg(path, error);
}

// The delivered empty database is built under a passing name and then given its own, so a
// start-up that is cut short never leaves a half-made KDT.MDB behind; when another program of
// the desk made one meanwhile, that one is kept.
bool createDeliveredDatabase(const QString& path, QString* failure) {
    const QString building =
        QStringLiteral("%1.%2.new").arg(path).arg(QCoreApplication::applicationPid());
    QString error;
    {
        Database database;
        DatabaseTarget target;
        target.path = building;
        if (!database.openRaw(target, &error)) {
            *failure = cannotCreate(path, error);
            return false;
        }
        try {
            installSchema(database);
        } catch (const DbError& e) {
            error = e.message();
        }
        database.close();
    }
    if (error.isEmpty() && !QFile::rename(building, path) && !QFileInfo::exists(path))
        error = QCoreApplication::translate("DeskFolder", "%1 cannot be renamed.").arg(building);
    QFile::remove(building);
    if (!error.isEmpty()) {
        *failure = cannotCreate(path, error);
        return false;
    }
    return true;
}

void tellWhereTheFilesAre(const QString& folder, const QString& database, const QString& title) {
    const QDir dir(folder);
    const QString config = QDir::toNativeSeparators(dir.filePath(QLatin1String(kConfigFileName)));
    const QString later = QCoreApplication::translate(
        "DeskFolder", "The database can be changed later in the port settings (F11 of the menu "
                      "in Subscriptions, Settings in Subscribing).");
    if (!database.isEmpty()) {
        ShowMessage(QCoreApplication::translate(
                        "DeskFolder", "Welcome. This workstation works on the database %1.\r"
                                      "\rConfiguration file: %2\r\r%3")
                        .arg(database, config, later),
                    MsgInformation, title);
        return;
    }
    ShowMessage(
        QCoreApplication::translate(
            "DeskFolder",
            "Welcome. This workstation had no database yet: an empty one was created for you.\r"
            "\rDatabase: %1\rConfiguration file: %2\r\r%3")
            .arg(QDir::toNativeSeparators(dir.filePath(kDatabaseFile)), config, later),
        MsgInformation, title);
}

} // namespace

QString defaultDeskFolder(const QString& programFolder) {
    return holdsDeskFiles(programFolder) ? programFolder : Settings::dataFolder();
}

bool prepareDeskFolder(const QString& programFolder, const QString& title, QString* folder,
                       QString* failure) {
    *folder = defaultDeskFolder(programFolder);
    if (*folder == programFolder)
        return true;
    const bool databaseSet = isSet("Database", "Database");
    const bool rootSet = isSet("Systeem", "Root");
    if (rootSet)
        return true;
    // KDT.CNF is made empty where it is missing, so the user's folder must exist even when only
    // the database is set (a workstation on the shared database).
    if (!QDir().mkpath(*folder)) {
        *failure = QCoreApplication::translate("DeskFolder", "The folder %1 cannot be created.")
                       .arg(QDir::toNativeSeparators(*folder));
        return false;
    }
    if (databaseSet || holdsDeskFiles(*folder))
        return true;
    if (!createDeliveredDatabase(QDir(*folder).filePath(kDatabaseFile), failure))
        return false;
    QString error;
    if (!writeConfigFile(*folder, ConfigRecord(), &error)) {
        QFile::remove(QDir(*folder).filePath(kDatabaseFile));
        *failure = QCoreApplication::translate("DeskFolder",
                                               "The configuration file cannot be created.\r%1")
                       .arg(error);
        return false;
    }
    // A new workstation: its language first, so that what follows speaks it; then where its data
    // are. A server chosen leaves no unused empty database behind.
    ChooseFirstLanguage();
    const QString database = ChooseFirstDatabase(QDir(*folder).filePath(kDatabaseFile));
    if (!database.isEmpty())
        QFile::remove(QDir(*folder).filePath(kDatabaseFile));
    tellWhereTheFilesAre(*folder, database, title);
    return true;
}

} // namespace kdt
