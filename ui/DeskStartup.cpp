/*
 * Takes a program from launch to its event loop. RunDesk calls the start function it is given and
 * enters the loop only when that succeeds. StartDesk fills the shared DecimalSeparator and
 * DatabasePath first, lets the program do its own steps, then opens the one handle DeskDatabase
 * keeps. Each step relies on the ones before it, and the first failure ends the sequence.
 */
#include "ui/DeskStartup.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "ui/DeskFolder.h"
#include "ui/ShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

namespace kdt {

// The handle lives until the application object goes; it is closed then, while the engine's
// drivers are still loaded.
Database& DeskDatabase() {
    static Database* database = nullptr;
    if (!database) {
        database = new Database;
        qAddPostRoutine([] {
            // Cleared before the delete, so the current database never points at a destroyed
            // handle.
            Database::setCurrent(nullptr);
            delete database;
            database = nullptr;
        });
    }
    return *database;
}

QChar systemDecimalSeparator() {
    // Zero with one decimal reads "0.0" or "0,0", so the second character is the separator.
    const QString zero = QLocale().toString(0.0, 'f', 1);
    return zero.size() > 1 ? zero.at(1) : QLatin1Char('.');
}

bool StartDesk(const DeskStartup& startup, QString* failure) {
    const QString programFolder = startup.programFolder.isEmpty()
                                      ? QCoreApplication::applicationDirPath()
                                      : startup.programFolder;
    DecimalSeparator = systemDecimalSeparator();
    QString deskFolder;
    if (!prepareDeskFolder(programFolder, startup.messageTitle, &deskFolder, failure))
        return false;
    DatabasePath = Settings::value(QStringLiteral("Database"), QStringLiteral("Database"),
                                   QDir(deskFolder).filePath(QStringLiteral("KDT.MDB")));
    if (startup.beforeDatabase && !startup.beforeDatabase(deskFolder, failure))
        return false;

    Database& database = DeskDatabase();
    QString error;
    if (!database.open(DatabasePath, &error)) {
        *failure =
            QCoreApplication::translate("DeskStartup", "The database %1 cannot be opened.\r%2")
                .arg(DatabasePath, error);
        return false;
    }
    // Made current only after a successful open; a failed one returns before this.
    Database::setCurrent(&database);
    return true;
}

int RunDesk(QApplication& app, const QString& messageTitle,
            const std::function<bool(QString* failure)>& start) {
    QString failure;
    bool started = false;
    try { // only a failure at start-up ends the program
        started = start(&failure);
    } catch (const DbError& error) {
        failure = error.message();
    }
    if (!started) {
        ShowMessage(failure, MsgCritical, messageTitle);
        return 1;
    }
    // Outside the try block, so a DbError raised in the event loop is not caught here.
    return app.exec();
}

} // namespace kdt
