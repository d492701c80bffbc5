/*
 * Asks for a number of copies, with ScreenExchange carrying the values both ways. The constructor
 * reads the explanation and the proposed count from it, so both must be set before the dialog is
 * built, as AskCopyCount() does. Enter writes the count back through take(), while Escape changes
 * only DialogResult.
 */
#include "ui/frmKopie.h"

#include "ui/ui_frmKopie.h"

#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/TextResources.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace kdt {

frmKopie::frmKopie(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmKopie>()) {
    ui_->setupUi(this);
    // A title bar without buttons; a dialog, so it has no place in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont tahoma = font();
    tahoma.setPointSizeF(9.75);
    setFont(tahoma);
    // Taken after the font is set, so that the fixed size fits the text in that font.
    setFixedSize(sizeHint());
    lblComment = ui_->lblComment;
    txtKopie = ui_->txtKopie;
    txtKopie->installEventFilter(this);

    ApplyCaptions(this);
    InstallFieldRules(this);
    lblComment->setText(ScreenExchange.PassValue1.toString());
    txtKopie->setText(QString::number(ScreenExchange.CopyCount));
    txtKopie->setFocus();
}

frmKopie::~frmKopie() = default;

void frmKopie::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    txtKopie->setFocus();
    // With the proposal selected, the first digit typed replaces it.
    txtKopie->selectAll();
}

bool frmKopie::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtKopie) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                take();
                return true;
            }
            if (key == Qt::Key_Escape) {
                reject();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // A popup or another window taking over is not leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                completeCount();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// As the box shows its number when it loses the focus: empty becomes 0, and 0 becomes 1.
void frmKopie::completeCount() {
    QString text = ZeroIfEmpty(txtKopie->text(), txtKopie->property("tag").toString());
    // Text that is not a number also converts to 0: "abc" becomes "1", while "5" stays as it is.
    if (text.trimmed().toInt() == 0)
        text = QStringLiteral("1");
    if (text != txtKopie->text())
        txtKopie->setText(text);
}

void frmKopie::take() {
    // Enter does not take the focus out of the box, so the FocusOut step has not run yet and the
    // count is completed here.
    completeCount();
    ScreenExchange.CopyCount = qint16(txtKopie->text().trimmed().toInt());
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmKopie::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

bool AskCopyCount(const QString& explanation, qint16 proposed, QWidget* parent) {
    ScreenExchange.PassValue1 = explanation;
    ScreenExchange.CopyCount = proposed;
    frmKopie dialog(parent);
    dialog.exec();
    // After Escape CopyCount still holds the proposed number, so the caller must go by this result
    // and not by the count alone.
    return ScreenExchange.DialogResult != -1 && ScreenExchange.CopyCount > 0;
}

} // namespace kdt
