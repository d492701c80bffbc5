/*
 * Lets the user confirm or change an offered amount. The constructor reads the offer from
 * ScreenExchange.PassValue1, so the caller has to set that before creating the dialog. confirm and
 * reject both answer through the same shared record.
 */
#include "accounts/frmPayement.h"
#include "ui_frmPayement.h"

#include "core/AmountText.h"
#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenKeys.h"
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
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_Escape, ScreenKeys::OnPress, [this] { reject(); });
    keys->bind(Qt::Key_Return, ScreenKeys::OnPress, [this] { confirm(); });
    keys->bind(Qt::Key_Enter, ScreenKeys::OnPress, [this] { confirm(); });
    offered_ = ScreenExchange.PassValue1.toFloat();
    txtAmount->setText(twoDecimals(offered_));
    txtAmount->setFocus();
}

frmPayement::~frmPayement() = default;

void frmPayement::confirm() {
    const QString tag = txtAmount->property("tag").toString();
    txtAmount->setText(ZeroIfEmpty(txtAmount->text(), tag));
    const float amount = NumberFromText(txtAmount->text());
    // Written before the question is asked, so PassValue2 can hold an amount the user then takes
    // back; DialogResult tells whether it counts.
    ScreenExchange.PassValue2 = amount;
    // With 50 offered, 60 brings up the question while 50 or 40 is accepted at once. Any answer
    // but Yes keeps the dialog open with the amount selected for retyping.
    if (amount > offered_) {
        const QString question =
            ResText(tr("The amount entered is will increase the credit amount over then the "
                       "debet amount !"),
                    2039) +
            QStringLiteral("\r\r") + ResText(tr("Proceed with the amount ?"), 2040);
        if (ShowMessage(question, MsgYesNo | MsgQuestion, Titles::kDesk) != MsgYes) {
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
