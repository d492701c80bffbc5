#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace kdt {

class DbError;

// The application object of every program. The screens handle a database failure at the action
// (ui/ScreenAction); one that still escapes from a key, click or timer is caught here as a last
// net: whatever transaction was open is rolled back, the engine's message is shown in the
// program's box, and the program goes on (a lost connection is opened again at the next action).
class DeskApplication : public QApplication {
    Q_OBJECT
public:
    DeskApplication(int& argc, char** argv,
                    const QString& messageTitle = QStringLiteral("KDT Subscriptions"));

    bool notify(QObject* receiver, QEvent* event) override;

    // How many failures were reported here since the program started.
    int failuresReported() const { return failures_; }
    // The title of the program's message boxes.
    QString messageTitle() const { return title_; }

private:
    QString title_;
    int failures_ = 0;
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
