// kdt-exit-probe menu|close: opens the program's database handle, the
// main window with its menu and one screen that would ask a question of its own when closed,
// answers the exit question (F12 on the menu, or closing the main window) with Yes, and runs the
// event loop. Exit code 0: the program ended with exactly one question of the expected title; 3: it
// did not end; 4/5: wrong questions.
#include "core/Database.h"
#include "subscriptions/Startup.h"
#include "subscriptions/frmMenu.h"
#include "subscriptions/mdiBack.h"
#include "ui/ShowMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
using kdt::programDatabase;

class QuestioningScreen : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        kdt::ShowMessage(
            QStringLiteral("Are you sure you want to cancel the current subscription ?"), 36);
        event->ignore();
    }
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("menu");
    QTemporaryDir folder;
    kdt::DatabaseTarget target;
    target.path = folder.filePath(QStringLiteral("KDT.MDB"));
    QString error;
    if (!programDatabase().openRaw(target, &error)) {
        std::printf("database: %s\n", qPrintable(error));
        return 6;
    }
    kdt::Database::setCurrent(&programDatabase());
    kdt::mdiBack window;
    window.showOnWorkArea();
    window.showMenu();
    window.openScreen(new QuestioningScreen);
    kdt::MessageSeam::queueAnswers({kdt::MsgYes});
    QTimer::singleShot(0, &window, [&] {
        if (mode == QLatin1String("close")) {
            window.close();
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
        QCoreApplication::sendEvent(window.menu(), &press);
        QCoreApplication::sendEvent(window.menu(), &release);
    });
    // A further (real) question or a program that does not end shows here.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    const int result = app.exec();
    const auto asked = kdt::MessageSeam::asked();
    std::printf("exit %d, questions %d\n", result, int(asked.size()));
    if (result != 0)
        return result;
    if (asked.size() != 1)
        return 4;
    const QString title = mode == QLatin1String("close") ? QStringLiteral("KDT Subscriptions")
                                                         : QStringLiteral("Subscriptions");
    return asked[0].title == title ? 0 : 5;
}
