/*
 * Screen tests drive widgets here as a user would: a window is shown and activated, then keys go
 * to a named box or to whatever holds the focus. Around each test the settings and message seam
 * are reset. A process-wide failure counter is compared before and after.
 */
#include "tests/support/GuiTestBase.h"

#include "ui/ShowMessage.h"

#include <QApplication>
#include <QWindow>

namespace kdt::test {

bool showActive(QWidget* widget, QSize size) {
    if (size.isValid())
        widget->resize(size);
    widget->show();
    QWidget* window = widget->window();
    QApplication::setActiveWindow(window);
    // The native window exists only once the widget has been shown.
    if (window->windowHandle())
        window->windowHandle()->requestActivate();
    return QTest::qWaitFor([window] {
        return window->isActiveWindow() && window->windowHandle() &&
               QGuiApplication::focusWindow() == window->windowHandle();
    });
}

void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

void typeKeys(const QString& text) {
    // The key codes of digits, capitals and punctuation are their characters.
    for (const QChar c : text)
        strikeKey(static_cast<Qt::Key>(c.toUpper().unicode()));
}

void GuiTestBase::init() {
    clearSettings();
    MessageSeam::reset();
    lastNetReachesAtStart_ = lastNetReaches();
}

void GuiTestBase::cleanup() {
    // Disarming comes first because a failing QVERIFY2 returns from the function at once.
    MessageSeam::disarm();
    QVERIFY2(lastNetReaches() == lastNetReachesAtStart_,
             "a database failure reached the application's last net during the test");
}

} // namespace kdt::test
