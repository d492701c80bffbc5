#pragma once

#include <QApplication>
#include <QString>

namespace kdt {

class DbError;

// The application object of every program. A database failure that no screen handled reaches
// the user here, from whatever key, click or timer it came: whatever transaction was open is
// rolled back, the engine's message is shown in the program's box, and the program goes on (a
// lost connection is opened again at the next action).
class DeskApplication : public QApplication {
    Q_OBJECT
public:
    DeskApplication(int& argc, char** argv,
                    const QString& messageTitle = QStringLiteral("KDT Subscriptions"));

    bool notify(QObject* receiver, QEvent* event) override;

    // How many failures were reported here since the program started.
    int failuresReported() const { return failures_; }

private:
    QString title_;
    int failures_ = 0;
};

// The same for a test or program that makes its own QApplication: rolls back and shows the
// failure in the program's box.
void reportUnhandledFailure(const DbError& error, const QString& title);

} // namespace kdt
