#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace kdt {

// Style bits and button codes of the message box.
enum MessageStyle { MsgOkCancel = 1, MsgYesNo = 4, MsgCritical = 16, MsgQuestion = 32,
                    MsgExclamation = 48, MsgInformation = 64 };
enum MessageButton { MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

// Shows the program's modal message box and returns the code of the button pressed.
int ShowMessage(const QString& message, int style, const QString& title = QString(),
                QWidget* jump = nullptr);

// Test seam: a test queues the answers of the next boxes; each queued answer is returned without
// showing a box, and every call is recorded. With no answer queued the real box is shown.
namespace MessageSeam {
struct Asked {
    QString message;
    int style = 0;
    QString title;
};
void queueAnswers(const QList<int>& answers);
QList<Asked> asked();
int pendingAnswers();
void reset();
} // namespace MessageSeam

} // namespace kdt
