#pragma once

#include "ui/MessageTitles.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kdt {

class DbError;

// The application object of every program, and of every screen test. The screens handle a
// database failure at the action (ui/ScreenAction); one that still escapes from a key, click or
// timer is caught here as a last net: whatever transaction was open is rolled back, the engine's
// message is shown in the program's box, and the program goes on (a lost connection is opened
// again at the next action). Reaching this net is a fault of the screen: the test support fails
// the test in which it happens.
class DeskApplication : public QApplication {
    Q_OBJECT
public:
    // `messageTitle` becomes the program's own title (programMessageTitle()).
    DeskApplication(int& argc, char** argv, const QString& messageTitle = Titles::kDesk);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many failures reached the last net since the program started.
    int failuresReported() const { return failures_; }
    // Called each time a failure reaches the last net, before its message (the test support
    // fails the running test from here).
    void setLastNetWatcher(std::function<void(const DbError&)> watcher) {
        lastNetWatcher_ = std::move(watcher);
    }

private:
    int failures_ = 0;
    std::function<void(const DbError&)> lastNetWatcher_;
};

// What a program is called on the command line and in its boxes.
struct DeskProgram {
    QString name;         // "Subscriptions": the --version line and the application name
    QString messageTitle; // the title of its message boxes
    QString purpose;      // one line for --help
};

// The version of the programs, as the build names it ("1.0").
QString deskVersion();

// Answers --version (-v) and --help (-h) without opening a window or the database: the text to
// print before ending with exit code 0. Nothing for any other command line, which goes on to
// the program (Qt takes its own options such as -platform).
std::optional<QString> answerCommandLine(const DeskProgram& program, const QStringList& arguments);

// The whole of a program's main(): answers --version and --help, or makes the application
// object and runs the program on it.
int runDeskProgram(int& argc, char** argv, const DeskProgram& program,
                   int (*run)(QApplication& app));

// The same for a test or program that makes its own QApplication: rolls back and shows the
// failure in the program's box.
void reportUnhandledFailure(const DbError& error, const QString& title);

} // namespace kdt
