#include "ui/ShowMessage.h"

#include <QMessageBox>

namespace kdt {

namespace {
QList<int> g_answers;
QList<MessageSeam::Asked> g_asked;
} // namespace

namespace MessageSeam {
void queueAnswers(const QList<int>& answers) { g_answers += answers; }
QList<Asked> asked() { return g_asked; }
int pendingAnswers() { return int(g_answers.size()); }
void reset() {
    g_answers.clear();
    g_asked.clear();
}
} // namespace MessageSeam

// Temporary box until the program's own FrmMsgBox arrives.
int ShowMessage(const QString& message, int style, const QString& title, QWidget* jump) {
    Q_UNUSED(jump);
    g_asked.append({message, style, title});
    if (!g_answers.isEmpty())
        return g_answers.takeFirst();
    QMessageBox box;
    box.setText(message);
    box.setWindowTitle(title);
    if (style & MsgYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgYes : MsgNo;
    }
    if (style & MsgOkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? MsgOk : MsgCancel;
    }
    box.exec();
    return MsgOk;
}

} // namespace kdt
