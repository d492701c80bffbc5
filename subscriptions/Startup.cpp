/*
 * Brings the program from its settings to a visible menu. runSubscriptions hands RunDesk a start
 * function, which calls startSubscriptions; that passes readProgramSettings to StartDesk as its
 * beforeDatabase step. The settings travel in the program-wide LanguageSetting, ProgramConfig and
 * DocumentPrinter, and a failed start comes back as a null window with the reason in failure.
 */
#include "subscriptions/Startup.h"

#include "core/ConfigFile.h"
#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "subscriptions/mdiBack.h"
#include "ui/MessageTitles.h"

#include <QApplication>
#include <QDir>

namespace kdt {

namespace {

// This program's steps of the start-up: language, configuration file and document printer.
bool readProgramSettings(const QString& deskFolder, QString* failure) {
    // Text that is not a number becomes 0, the same as a missing setting, so no language is
    // switched on.
    LanguageSetting =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"))
            .trimmed()
            .toInt();
    const QString root =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Root"), deskFolder);
    QString error;
    // Both texts go in through one arg call, so a "%2" inside the path is not mistaken for a
    // placeholder.
    if (!readConfigFile(root, &ProgramConfig, &error)) {
        *failure =
            QCoreApplication::translate("Startup", "The configuration file %1 cannot be read.\r%2")
                .arg(QDir::toNativeSeparators(QDir(root).filePath(QLatin1String(kConfigFileName))),
                     error);
        return false;
    }
    DocumentPrinter = Settings::value(QStringLiteral("Printers"), QStringLiteral("Document"),
                                      QStringLiteral("(No Printer)"));
    return true;
}
} // namespace

Database& programDatabase() {
    return DeskDatabase();
}

std::unique_ptr<mdiBack> startSubscriptions(QString* failure, const QString& folder) {
    DeskStartup startup;
    startup.programFolder = folder;
    startup.messageTitle = Titles::kDesk;
    startup.beforeDatabase = readProgramSettings;
    if (!StartDesk(startup, failure))
        return nullptr;
    // With a language switched on, the string table is reached as filed (entries 1000 higher).
    LanguageOffset = LanguageSetting != 0 ? 1000 : 0;

    auto window = std::make_unique<mdiBack>();
    // The window is shown before the menu because focusTopScreen skips invisible widgets, and a
    // child of a hidden window counts as invisible.
    window->showOnWorkArea();
    window->showMenu();
    return window;
}

int runSubscriptions(QApplication& app) {
    // Declared outside the lambda so that the window lives until RunDesk returns.
    std::unique_ptr<mdiBack> window;
    return RunDesk(app, Titles::kDesk, [&window](QString* failure) {
        window = startSubscriptions(failure);
        return window != nullptr;
    });
}

} // namespace kdt
