#include "ui/ShowMessage.h"

#include "ui/FrmMsgBox.h"
#include "ui/MessageTitles.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>

namespace kdt {

namespace {
bool g_armed = false;
QList<int> g_answers;
QList<MessageSeam::Asked> g_asked;
} // namespace

namespace MessageSeam {
void queueAnswers(const QList<int>& answers) {
    g_armed = true;
    g_answers += answers;
}
void arm() {
    g_armed = true;
}
bool armed() {
    return g_armed;
}
QList<Asked> asked() {
    return g_asked;
}
int pendingAnswers() {
    return int(g_answers.size());
}
void reset() {
    g_armed = true;
    g_answers.clear();
    g_asked.clear();
}
void disarm() {
    reset();
    g_armed = false;
}
} // namespace MessageSeam

int ShowMessage(const QString& message, int style, const QString& asWritten, QWidget* jump) {
    const QString title = shownTitle(asWritten);
    if (g_armed) {
        g_asked.append({message, style, title});
        if (!g_answers.isEmpty())
            return g_answers.takeFirst();
    }

    // Without a parent: the box centres itself on the screen and cannot be taken down with a
    // screen that closes while it is open.
    const QPointer<QWidget> before = QApplication::activeWindow();
    FrmMsgBox box;
    if (before && before->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(before->windowHandle());
    }
    box.label->setText(message);
    box.Knop = style;
    box.setWindowTitle(title);
    box.Jump = jump;
    QApplication::beep();
    box.exec();
    // The keys go back to the window that had them, also where no window manager hands the
    // activation back.
    if (before && before->isVisible())
        before->activateWindow();
    return box.Pressed;
}

} // namespace kdt
