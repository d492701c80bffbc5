#include "subscriptions/Startup.h"

#include "core/ConfigFile.h"
#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "subscriptions/mdiBack.h"
#include "ui/DeskFolder.h"
#include "ui/ShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

namespace kdt {

// The program's handle lives until the application object goes; it is closed then, while the
// engine's drivers are still loaded.
Database& programDatabase() {
    static Database* database = nullptr;
    if (!database) {
        database = new Database;
        qAddPostRoutine([] {
            Database::setCurrent(nullptr);
            delete database;
            database = nullptr;
        });
    }
    return *database;
}

QChar systemDecimalSeparator() {
    const QString zero = QLocale().toString(0.0, 'f', 1);
    return zero.size() > 1 ? zero.at(1) : QLatin1Char('.');
}

std::unique_ptr<mdiBack> startSubscriptions(QString* failure, const QString& folder) {
    const QString programFolder =
        folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    DecimalSeparator = systemDecimalSeparator();
    LanguageSetting =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"))
            .trimmed()
            .toInt();
    QString defaultFolder;
    if (!prepareDeskFolder(programFolder, QStringLiteral("KDT Subscriptions"), &defaultFolder,
                           failure))
        return nullptr;
    DatabasePath = Settings::value(QStringLiteral("Database"), QStringLiteral("Database"),
                                   QDir(defaultFolder).filePath(QStringLiteral("KDT.MDB")));

    const QString root =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Root"), defaultFolder);
    QString error;
    if (!readConfigFile(root, &ProgramConfig, &error)) {
        *failure =
            QStringLiteral("The configuration file %1 cannot be read.\r%2")
                .arg(QDir::toNativeSeparators(QDir(root).filePath(QLatin1String(kConfigFileName))),
                     error);
        return nullptr;
    }
    DocumentPrinter = Settings::value(QStringLiteral("Printers"), QStringLiteral("Document"),
                                      QStringLiteral("(No Printer)"));

    Database& database = programDatabase();
    if (!database.open(DatabasePath, &error)) {
        *failure = QStringLiteral("The database %1 cannot be opened.\r%2").arg(DatabasePath, error);
        return nullptr;
    }
    Database::setCurrent(&database);
    // With a language switched on, the string table is reached as filed (entries 1000 higher).
    LanguageOffset = LanguageSetting != 0 ? 1000 : 0;

    auto window = std::make_unique<mdiBack>();
    window->showOnWorkArea();
    window->showMenu();
    return window;
}

int runSubscriptions(QApplication& app) {
    QString failure;
    std::unique_ptr<mdiBack> window;
    try { // only a failure at start-up ends the program
        window = startSubscriptions(&failure);
    } catch (const DbError& error) {
        failure = error.message();
    }
    if (!window) {
        ShowMessage(failure, MsgCritical, QStringLiteral("KDT Subscriptions"));
        return 1;
    }
    return app.exec();
}

} // namespace kdt
