#pragma once

#include "tests/support/TestEnvironment.h"
#include "ui/DeskApplication.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace kdt::test {

// Calls `action` with the next modal widget that becomes active, from a short repeating timer
// (modal dialogs block the caller's stack, so the test acts from the event loop). Deleting the
// returned object (while it lives) stops the waiting.
QPointer<QObject> whenModal(std::function<void(QWidget*)> action, int timeoutMs = 10000);

// Keys as a keyboard sends them: the press to the window that has the keyboard focus, delivered
// by the window to its focused control; the release, once the press has been handled, to the
// window that has the focus then. A press that closes a screen or a dialog so sends its release
// to whatever is beneath it, as on a real keyboard.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A press and its release a moment later.
void strikeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The screens run under the programs' own application object. A database failure that no
// action's wrapper caught and that reached its last net (DeskApplication::notify) is a fault of
// the screen: the test in which it happens fails, and one between the tests fails the run.
void failTestsReachingTheLastNet(DeskApplication& app);
// How many database failures reached the last net since the run started.
int lastNetReaches();
// The exit code of the run: QTest's, or a failure when the last net was reached between tests.
int screenTestsResult(int qtestResult);

} // namespace kdt::test

#define KDT_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char* argv[]) {                                                             \
        kdt::test::prepareEnvironment();                                                           \
        kdt::DeskApplication app(argc, argv);                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        kdt::test::failTestsReachingTheLastNet(app);                                               \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return kdt::test::screenTestsResult(QTest::qExec(&test, argc, argv));                      \
    }
