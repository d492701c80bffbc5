#include "ui/ScreenAction.h"

#include "core/Database.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace kdt {

namespace {

// "Subscribe [F10]" -> "Subscribe", "&Save" -> "Save".
QString captionOf(const QAbstractButton* button) {
    QString caption = button->text();
    // Only a bracketed part at the very end is removed, with the blanks around it: "Copy [all]
    // lines [F5]" becomes "Copy [all] lines".
    caption.remove(QRegularExpression(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$")));
    caption.remove(QLatin1Char('&'));
    return caption.simplified();
}

// Puts the keyboard back where it was before the action, when that control is still there.
void giveFocusBack(const QPointer<QWidget>& focus) {
    // The pointer turns null by itself when the action has destroyed the control. A hidden or
    // disabled control could not use the keyboard either.
    if (!focus || !focus->isVisible() || !focus->isEnabled())
        return;
    // While a modal dialog of another window is open, the keyboard belongs there and must not be
    // pulled away from it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != focus->window())
        return;
    // A closed message box can leave no window active, and a control receives keys only once its
    // window is active again.
    if (!QApplication::activeWindow())
        focus->window()->activateWindow();
    focus->setFocus();
}

// A connection that died while the desk stood idle (a server restart) is found by the action's
// first statement, which the database then sends once more on a new connection: nothing of the
// action has reached it yet, and nothing else of the action (a dialog it opened) is repeated.
void runOnLiveConnection(const std::function<void()>& action) {
    Database* database = Database::currentOrNull();
    if (!database) {
        action();
        return;
    }
    const Database::ActionGuard guard(*database);
    action();
}

} // namespace

QString ActionFailureMessage(const DbError& error, const ActionText& text) {
    const QString failed =
        text.failed.isEmpty()
            ? QCoreApplication::translate("ScreenAction", "The action was not completed")
            : text.failed;
    const QString kept =
        text.kept.isEmpty()
            ? QCoreApplication::translate("ScreenAction", "Nothing of it was saved.")
            : text.kept;
    const QString retry =
        text.retry.isEmpty()
            ? QCoreApplication::translate("ScreenAction", "Try again when the connection is back.")
            : text.retry;
    // The retry advice appears only when the connection was lost, as a refused action would not
    // succeed just by waiting. Passing the texts to one arg() call replaces them in a single pass,
    // so a "%1" inside a caption is not filled in again.
    const QString message =
        error.connectionLost()
            ? QCoreApplication::translate("ScreenAction",
                                          "%1: the database cannot be reached. %2 %3")
                  .arg(failed, kept, retry)
            : QCoreApplication::translate("ScreenAction", "%1: the database refused it. %2")
                  .arg(failed, kept);
    // The engine's own words, for whoever looks into the failure.
    return message + QStringLiteral("\r\r(") + error.message() + QLatin1Char(')');
}

void ShowActionFailure(const DbError& error, const ActionText& text) {
    if (Database* database = Database::currentOrNull())
        database->rollbackAll();
    ShowMessage(ActionFailureMessage(error, text), MsgExclamation, programMessageTitle());
}

bool RunScreenAction(const std::function<void()>& action, const ActionText& text) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    try {
        runOnLiveConnection(action);
        return true;
    } catch (const DbError& error) {
        ShowActionFailure(error, text);
        giveFocusBack(focus);
        return false;
    }
}

void ShowReadFailureLater(QWidget* screen, const DbError& error) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QTimer::singleShot(0, screen, [error, focus] {
        ShowActionFailure(
            error,
            {QCoreApplication::translate("ScreenAction", "The list was not read to its end"),
             QCoreApplication::translate("ScreenAction", "The list shows the rows read before."),
             QCoreApplication::translate("ScreenAction",
                                         "Open the list again when the connection is back.")});
        giveFocusBack(focus);
    });
}

void ConnectAction(QAbstractButton* button, QWidget* screen, std::function<void()> action,
                   ActionText text) {
    // Naming the screen as context ends the connection when the screen is destroyed, even if the
    // button lives on.
    QObject::connect(button, &QAbstractButton::clicked, screen,
                     [button, action = std::move(action), text = std::move(text)] {
                         // The stored text stays as it was given and a copy is completed at each
                         // click, so a caption changed since the last click is named correctly.
                         // The caption is read before the action runs, since the action may
                         // destroy the button.
                         ActionText named = text;
                         const QString caption = captionOf(button);
                         if (named.failed.isEmpty())
                             named.failed =
                                 QCoreApplication::translate("ScreenAction", "%1 was not completed")
                                     .arg(caption);
                         if (named.retry.isEmpty())
                             named.retry =
                                 QCoreApplication::translate(
                                     "ScreenAction", "Press %1 again when the connection is back.")
                                     .arg(caption);
                         RunScreenAction(action, named);
                     });
}

void ConnectTimerAction(QTimer* timer, QWidget* screen, std::function<void()> action,
                        ActionText text) {
    QObject::connect(
        timer, &QTimer::timeout, screen,
        [action = std::move(action), text = std::move(text)] { RunScreenAction(action, text); });
}

void ScreenActionLater(int milliseconds, QWidget* screen, std::function<void()> action,
                       ActionText text) {
    QTimer::singleShot(milliseconds, screen, [action = std::move(action), text = std::move(text)] {
        RunScreenAction(action, text);
    });
}

} // namespace kdt
