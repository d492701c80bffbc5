#pragma once

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <functional>

namespace kdt::test {

// Calls `action` with the next modal widget that becomes active, from a short repeating timer
// (modal dialogs block the caller's stack, so the test acts from the event loop).
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 10000);

} // namespace kdt::test

#define KDT_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char* argv[]) {                                                             \
        kdt::test::prepareEnvironment();                                                           \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
