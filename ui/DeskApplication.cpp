#include "ui/DeskApplication.h"

#include "core/Database.h"
#include "ui/ShowMessage.h"

namespace kdt {

DeskApplication::DeskApplication(int& argc, char** argv, const QString& messageTitle)
    : QApplication(argc, argv), title_(messageTitle) {}

bool DeskApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        ++failures_;
        reportUnhandledFailure(error, title_);
        return true;
    }
}

void reportUnhandledFailure(const DbError& error, const QString& title) {
    if (Database* database = Database::currentOrNull())
        database->rollbackAll();
    ShowMessage(error.message(), MsgExclamation, title);
}

} // namespace kdt
