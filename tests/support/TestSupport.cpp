#include "tests/support/TestSupport.h"

#include <QTimer>

namespace kdt::test {

void whenModal(std::function<void(QWidget*)> action, int timeoutMs) {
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
}

} // namespace kdt::test
