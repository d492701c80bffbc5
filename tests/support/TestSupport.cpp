#include "tests/support/TestSupport.h"

#include "ui/ShowMessage.h"

#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace kdt::test {

namespace {
int g_lastNetOutsideTests = 0;
int g_lastNetReaches = 0;
} // namespace

void failTestsReachingTheLastNet(DeskApplication& app) {
    app.setLastNetWatcher([](const DbError& error) {
        ++g_lastNetReaches;
        const QByteArray text =
            "A database failure reached the application's last net instead of the action's "
            "wrapper: " +
            error.message().toUtf8();
        // The box that follows is answered: the run goes on to tell the other failures.
        MessageSeam::queueAnswers({MsgOk});
        if (QTest::currentTestFunction()) {
            QTest::qFail(text.constData(), __FILE__, __LINE__);
            return;
        }
        ++g_lastNetOutsideTests;
        std::fprintf(stderr, "FAIL (between the tests): %s\n", text.constData());
    });
}

int lastNetReaches() {
    return g_lastNetReaches;
}

int screenTestsResult(int qtestResult) {
    if (qtestResult != 0)
        return qtestResult;
    return g_lastNetOutsideTests > 0 ? 1 : 0;
}

QPointer<QObject> whenModal(std::function<void(QWidget*)> action, int timeoutMs) {
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    auto seenAt = std::make_shared<int>(-1);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, before, action, elapsed, seenAt, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        *elapsed += 10;
        const bool appeared = modal && modal != before && modal->isVisible();
        if (appeared && *seenAt < 0)
            *seenAt = *elapsed;
        // Act once the dialog is the active window (its focus and keys then behave as for a
        // user); a busy machine may be slow to activate it, so give up waiting after a second.
        if (appeared && (QApplication::activeWindow() == modal || *elapsed - *seenAt > 1000)) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            qWarning("whenModal: no modal dialog appeared");
        }
    });
    timer->start();
    return timer;
}

namespace {
QWindow* keyboardWindow() {
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    // A dialog has closed and no window is active: as an X server without a window manager
    // does, the keys go to the window beneath, which stays inactive.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() &&
            !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip))
            return window->windowHandle();
    }
    return nullptr;
}
} // namespace

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = keyboardWindow();
    QVERIFY2(window, "no window has the keyboard");
    QTest::keyPress(window, key, modifiers);
}

void releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // What the press left behind (a screen closed, the focus moved on) happens before a finger
    // comes up.
    QTest::qWait(30);
    // With no window left (the last one closed), the release goes nowhere.
    if (QWindow* window = keyboardWindow())
        QTest::keyRelease(window, key, modifiers);
    QCoreApplication::processEvents();
}

void strikeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    pressKey(key, modifiers);
    releaseKey(key, modifiers);
}

} // namespace kdt::test
