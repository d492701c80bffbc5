/*
 * Starts the desk, then creates the main window on its database. The order matters: the window's
 * constructor already reads the colours and sexes.
 */
#include "subscribing/Startup.h"

#include "core/Database.h"
#include "subscribing/frmsubscribing.h"
#include "ui/DeskStartup.h"
#include "ui/MessageTitles.h"

#include <QApplication>

namespace kdt {

std::unique_ptr<frmsubscribing> startSubscribing(QString* failure, const QString& folder) {
    DeskStartup startup;
    startup.programFolder = folder;
    startup.messageTitle = Titles::kShort;
    if (!StartDesk(startup, failure))
        return nullptr;
    auto window = std::make_unique<frmsubscribing>(DeskDatabase());
    window->show();
    return window;
}

int runSubscribing(QApplication& app) {
    // Held outside the callback, so the window outlives start-up and stays until RunDesk returns.
    std::unique_ptr<frmsubscribing> window;
    return RunDesk(app, Titles::kShort, [&window](QString* failure) {
        window = startSubscribing(failure);
        return window != nullptr;
    });
}

} // namespace kdt
