#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace kdt {

// Style bits and button codes of the message box.
enum MessageStyle {
    MsgOkCancel = 1,
    MsgYesNo = 4,
    MsgCritical = 16,
    MsgQuestion = 32,
    MsgExclamation = 48,
    MsgInformation = 64
};
enum MessageButton { MsgNone = 0, MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

// Shows the program's modal message box and returns the code of the button pressed.
int ShowMessage(const QString& message, int style, const QString& title = QString(),
                QWidget* jump = nullptr);

// Test seam, idle until a test arms it (a program never does): while armed, every box is
// recorded, and the next boxes take the answers armed for them without being shown; a box with no
// answer left is shown and answered for real (and recorded).
namespace MessageSeam {
struct Asked {
    QString message;
    int style = 0;
    QString title;
};
// Arms the seam, with the answers of the next boxes (added to those not taken yet).
void queueAnswers(const QList<int>& answers);
void arm();
bool armed();
QList<Asked> asked();
int pendingAnswers();
// Forgets what was recorded and the answers not taken; the seam stays armed for the test.
void reset();
// Forgets everything and stops recording: boxes are shown for real, as in the program.
void disarm();
} // namespace MessageSeam

} // namespace kdt
