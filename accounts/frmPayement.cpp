#include "accounts/frmPayement.h"
#include "ui_frmPayement.h"

#include "ui/AmountText.h"
#include "ui/ScreenKeys.h"
#include "ui/ScreenParts.h"
#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kdt {

frmPayement::frmPayement(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmPayement>()) {
    setModal(true);
    ui_->setupUi(this);
    txtAmount = ui_->txtAmount;
    ApplyCaptions(this);
    InstallFieldRules(this);
    new ScreenKeys(this, [this](QKeyEvent* event, QWidget*) { return keyPressed(event->key()); });
    offered_ = ScreenExchange.PassValue1.toFloat();
    txtAmount->setText(twoDecimals(offered_));
    txtAmount->setFocus();
}

frmPayement::~frmPayement() = default;

bool frmPayement::keyPressed(int key) {
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        confirm();
        return true;
    }
    return false;
}

void frmPayement::confirm() {
    const QString tag = txtAmount->property("tag").toString();
    txtAmount->setText(ZeroIfEmpty(txtAmount->text(), tag));
    const float amount = NumberFromText(txtAmount->text());
    ScreenExchange.PassValue2 = amount;
    if (amount > offered_) {
        const QString question =
            ResText(QStringLiteral("The amount entered is will increase the credit amount over "
                                   "then the debet amount !"),
                    2039) +
            QStringLiteral("\r\r") + ResText(QStringLiteral("Proceed with the amount ?"), 2040);
        if (ShowMessage(question, MsgYesNo | MsgQuestion, kMessageTitle) != MsgYes) {
            txtAmount->setFocus();
            txtAmount->selectAll();
            return;
        }
    }
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmPayement::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
