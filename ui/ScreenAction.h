#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QTimer;
class QWidget;

namespace kdt {

class DbError;

// What the clerk reads when the database fails an action: what was not done, what is kept and,
// when the connection is gone, what to do once it is back. Each may be left empty: a button's
// action is then named after its caption, the rollback of its writes is what is said to be kept,
// and the clerk is told to press the button again.
struct ActionText {
    ActionText() = default;
    ActionText(QString failedText, QString keptText = {}, QString retryText = {})
        : failed(std::move(failedText)), kept(std::move(keptText)), retry(std::move(retryText)) {}

    QString failed; // "The pigeons were not stored"
    QString kept;   // "The list is kept."
    QString retry;  // "Press Subscribe again when the connection is back."
};

// The one place where a database failure of an action is handled. The action runs; when a
// store throws, whatever transaction is open is rolled back, ONE message in the program's box
// says in plain words what failed and what was kept (the engine's text below it as detail), and
// the keyboard goes back to the control that had it. Returns false when the action failed.
// Every key, button and timer action of the screens goes through here, so no exception reaches
// Qt's event handling.
bool RunScreenAction(const std::function<void()>& action, const ActionText& text = {});

// The text of that message.
QString ActionFailureMessage(const DbError& error, const ActionText& text);

// What RunScreenAction does with a failure it caught: rolls back, shows the one message.
void ShowActionFailure(const DbError& error, const ActionText& text = {});

// A model cannot throw into the view that asks it for rows (a read as the grid scrolls): it
// signals the failure (readFailure), and the screen hands it here. The message is shown as a
// failed action's, once the view has done its work, while the screen lives.
void ShowReadFailureLater(QWidget* screen, const DbError& error);

// Connects a model's readFailure(const DbError&) signal to ShowReadFailureLater on the screen.
template <class Model> void ShowReadFailuresOf(Model* model, QWidget* screen) {
    QObject::connect(model, &Model::readFailure, screen,
                     [screen](const DbError& error) { ShowReadFailureLater(screen, error); });
}

// Connects a button's click to an action of the screen, run by RunScreenAction. Without a text
// a failure is named after the button's caption ("Subscribe was not completed").
void ConnectAction(QAbstractButton* button, QWidget* screen, std::function<void()> action,
                   ActionText text = {});

// Runs the action at each timeout of the timer through RunScreenAction.
void ConnectTimerAction(QTimer* timer, QWidget* screen, std::function<void()> action,
                        ActionText text = {});

// Runs the action once after `milliseconds`, through RunScreenAction, while the screen lives.
void ScreenActionLater(int milliseconds, QWidget* screen, std::function<void()> action,
                       ActionText text = {});

} // namespace kdt
