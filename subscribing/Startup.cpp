#include "subscribing/Startup.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "subscribing/frmsubscribing.h"
#include "ui/DeskFolder.h"
#include "ui/ShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

namespace kdt {

Database& bandProgramDatabase() {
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

namespace {
QChar decimalSeparatorOfSystem() {
    const QString zero = QLocale().toString(0.0, 'f', 1);
    return zero.size() > 1 ? zero.at(1) : QLatin1Char('.');
}
} // namespace

std::unique_ptr<frmsubscribing> startSubscribing(QString* failure, const QString& folder) {
    const QString programFolder =
        folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    DecimalSeparator = decimalSeparatorOfSystem();
    QString defaultFolder;
    if (!prepareDeskFolder(programFolder, QStringLiteral("Subscriptions"), &defaultFolder, failure))
        return nullptr;
    DatabasePath = Settings::value(QStringLiteral("Database"), QStringLiteral("Database"),
                                   QDir(defaultFolder).filePath(QStringLiteral("KDT.MDB")));

    Database& database = bandProgramDatabase();
    QString error;
    if (!database.open(DatabasePath, &error)) {
        *failure = QStringLiteral("The database %1 cannot be opened.\r%2").arg(DatabasePath, error);
        return nullptr;
    }
    Database::setCurrent(&database);

    auto window = std::make_unique<frmsubscribing>(database);
    window->show();
    return window;
}

int runSubscribing(QApplication& app) {
    QString failure;
    std::unique_ptr<frmsubscribing> window = startSubscribing(&failure);
    if (!window) {
        ShowMessage(failure, MsgCritical, QStringLiteral("Subscriptions"));
        return 1;
    }
    return app.exec();
}

} // namespace kdt
